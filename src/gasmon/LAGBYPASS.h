#pragma once

// The lag bypass valve, while it is switched on.
class LAGBYPASS {
public:
    // Timer 11 service: pumps stopped open the bypass, pumps running close it.
    void Update();
    // Switches the coil off and closes the connection; the owner then deletes the object.
    void Close();
};

#pragma once

// The WITS link of the main window, while it is open.
class Wits {
public:
    int relayPort = 0;                    // serial port number of the lag bypass relay; 0 none

    // Timer 4 service: result files, TCP poll or exchange, or the serial block.
    void Tick();
    // Stops the link: timer 4, the connection and its threads; the owner then deletes it.
    void Close();
    // Takes up the alarm manager's records again after the alarm setup has changed them.
    void RefreshAlarmLink();

    bool newData = false;                 // a block arrived since the last completed foot
    float footMaximumTorque = 0;          // the highest torque of the foot being drilled
};

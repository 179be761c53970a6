#pragma once

// The total-gas analyser link on WITS, while it is open.
class TGAWITS {
public:
    // Timer 12 service: TCP client poll, TCP server exchange or the serial lag-depth request.
    void Tick();
    // Stops timer 12 and closes the connection; the owner then deletes it.
    void Close();
};

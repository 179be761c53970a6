#pragma once

// The custom WITS link of the main window, while it runs.
class CUSTWITS {
public:
    // Timer 8 service: TCP client poll, TCP server exchange or the serial request block.
    void Tick();
};

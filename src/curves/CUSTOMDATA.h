#pragma once

class LogWindow;

// The drawing state of the custom tracks of a main window, on screen or for a printer.
class CUSTOMDATA {
public:
    // printing: 1 for the state a printout draws with, 0 for the screen's.
    CUSTOMDATA(LogWindow& window, int printing);

    // Reloads what the custom tracks draw from (XRF data, the track layout, the lag settings).
    void Refresh();
};

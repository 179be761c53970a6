#pragma once

// The WITS chart window.
class WitsChartDlg {
public:
    // Saves the rectangle, kills timer 6 and frees the drawing objects; the owner then destroys
    // the window.
    void CloseChart();
};

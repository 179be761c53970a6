#pragma once

// The gas chart window.
class ChartDlg {
public:
    // Frees the drawing objects, saves position and settings, journals the closing; the owner then
    // destroys the window.
    void CloseChart();
};

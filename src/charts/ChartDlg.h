#pragma once

#include <array>

#include "platform/gfx/Geometry.h"

class LogWindow;
struct CHARTSAMPLE;

// The gas chart window.
class ChartDlg {
public:
    ChartDlg() = default;
    ChartDlg(LogWindow& owner, int resourceId);

    // Creates the chart's modeless window.
    void Create();
    // The saved display setting and placement of the chart; false when none was read.
    bool ReadSettings(int& display, gfx::Rect& place);
    void SetDisplay(int display);
    void Hide();
    void Show();
    void MoveTo(const gfx::Rect& place);
    // Draws the chart from the day's samples; false when there is nothing to draw.
    bool Redraw();
    // Adds new samples to the chart at their slots.
    void AppendSamples(const CHARTSAMPLE* samples, int count);
    // Shows the retention times of the components ([1..7] C1 .. NC5, seconds).
    void ShowRetentionTimes(const std::array<float, 8>& peakTimes);
    // Frees the drawing objects, saves position and settings, journals the closing; the owner then
    // destroys the window.
    void CloseChart();
};

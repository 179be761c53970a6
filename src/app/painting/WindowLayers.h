#pragma once

#include <array>
#include <span>

#include "curves/custom/CustomTrackLayer.h"
#include "curves/elog/ElogCurveLayer.h"
#include "entry/memos/MemoLayer.h"
#include "paint/view/LogLayer.h"
#include "reports/shortreports/ShortReportLayer.h"

class LogWindow;

// What the window's other subsystems draw over the log's rows, each as one layer of the page the
// subsystem implements: the e-log curve tracks, the custom tracks, the memos and the short
// reports.
class WindowLayers {
public:
    explicit WindowLayers(LogWindow& window);
    WindowLayers(const WindowLayers&) = delete;
    WindowLayers& operator=(const WindowLayers&) = delete;

    std::span<paint::LogLayer* const> All() const { return all_; }

private:
    ElogCurveLayer elogCurves_;
    CustomTrackLayer customTracks_;
    MemoLayer memos_;
    ShortReportLayer shortReports_;
    std::array<paint::LogLayer*, 4> all_;
};

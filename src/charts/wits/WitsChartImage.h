#pragma once

#include <cstdint>
#include <span>

#include "charts/PrintedChartScale.h"
#include "charts/wits/WitsChartDlg.h"
#include "platform/gfx/Font.h"
#include "platform/gfx/Geometry.h"
#include "platform/gfx/Pen.h"

namespace gfx {
class Canvas;
}

// Where the WITS chart's image lands on a canvas. The image is laid out in pixels: x across the
// charts, y one row a six-second slot. The window's image takes them one for one; a printed page
// spreads the rows of the hours printed over its rectangle and draws lines and text for the
// device, so they stay sharp at its resolution.
class WitsPlotFrame {
public:
    // The window's image.
    WitsPlotFrame() = default;
    // rows image rows from firstRow, imageWidth pixels across, onto target in the page's layout
    // units; a pixel of the window's text is textScale layout units.
    WitsPlotFrame(const PrintedChartScale& page, const gfx::Rect& target, int32_t imageWidth,
                  int32_t firstRow, int32_t rows, double textScale);

    int32_t X(double imageX) const;
    int32_t Y(double imageY) const;
    // The device y of the first row drawn.
    int32_t Top() const { return Y(firstRow_); }
    // A length in the window's text pixels (a label's offset from its line).
    int32_t TextLength(double pixels) const;
    gfx::Font Font(gfx::Font font) const;
    gfx::Pen Pen(const gfx::Pen& pen) const { return page_.Pen(pen); }
    // True when image row y lies within reach rows of the rows drawn.
    bool Reaches(double imageY, int32_t reach) const;

private:
    PrintedChartScale page_{gfx::Size{}, PrintedChartScale::kLayoutDotsPerInch, gfx::Size{}};
    double left_ = 0;
    double top_ = 0;
    double xScale_ = 1;
    double yScale_ = 1;
    double textScale_ = 1;
    int32_t firstRow_ = 0;
    int32_t rows_ = WitsChartDlg::kDaySlots;
};

// The day a plot draws: the charts as laid out, their curve pens, the records (with the spare
// one after them; the curves write the fills of gaps back into them), the slots drawn and the
// block width the labels stand by.
struct WitsPlotDay {
    const WitsChartEntries& charts;
    const WitsCurvePens& pens;
    std::span<WITSSAMPLE> records;
    int32_t lastSlot = 0;
    int32_t blockWidth = 10;
};

// The depths the labels named last, beside chart 1 and in chart 4.
struct WitsPlotLabels {
    int32_t lastDepth = 0;
    int32_t lastLagDepth = 0;
};

// The minute grid of every chart with its block ticks.
void DrawWitsGrid(gfx::Canvas& dc, const WitsChartEntries& charts, const WitsPlotFrame& frame);
// The curves of every chart, the half-hour times, the hole depths beside chart 1 and the lag
// depths and lag times in chart 4.
WitsPlotLabels DrawWitsCurves(gfx::Canvas& dc, const WitsPlotDay& day, const WitsPlotFrame& frame);

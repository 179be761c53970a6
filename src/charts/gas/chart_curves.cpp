// The gas chart's drawing: grid, curves, marks, labels and notes of the rows in view.
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "charts/ChartFrame.h"
#include "charts/ChartHost.h"
#include "charts/ChartPens.h"
#include "charts/gas/ChartDlg.h"
#include "platform/gfx/Canvas.h"
#include "wellfile/WellStore.h"
#include "wellfile/records/FormatText.h"

namespace {

constexpr int kGridDivisions = 50;
constexpr int kMostGridLines = 61;
// The logarithmic scale spans four decades, 1 to 10,000, whatever full scale is chosen for the
// linear one.
const double kLogSpan = std::log(10000.0);

constexpr int32_t kNoteXLimit = 100000;

// The bounds are tested before the conversion, since converting a double that does not fit an
// int32_t is undefined. The first test is negated because not-a-number fails every comparison and
// so takes the lowest edge.
int32_t ClampedX(double x, int32_t lowest, int32_t highest)
{
    // Not-a-number and huge readings land on an edge instead of overflowing.
    if (!(x > lowest))
        return lowest;
    if (x > highest)
        return highest;
    return static_cast<int32_t>(x);
}

// A note in its white box, which is as wide as the text and the given spare.
gfx::Rect DrawNoteBox(gfx::Canvas& dc, std::string_view note, int32_t left, int32_t y, int32_t spare)
{
    const std::string text(note);
    // The measured box is handed back so that DrawCurves can record it with the note's slot.
    const gfx::Rect box{left, y, left + dc.TextExtent(text).cx + spare, y + 20};
    dc.SetPen(gfx::Pen{});
    dc.SetBrush(gfx::Brush::Solid(gfx::kWhite));
    dc.Rectangle(box);
    dc.SetTextColor(gfx::kBlack);
    dc.TextOut(box.left + 2, y + 2, text);
    return box;
}

} // namespace

int32_t ChartDlg::FullScale() const
{
    // Clamped because an index outside the seven steps would read past the table.
    return kFullScaleSteps[static_cast<std::size_t>(std::clamp(scaleIndex, 0, 6))];
}

int32_t ChartDlg::ValueX(float value) const
{
    const int32_t width = plotRight - plotLeft;
    // Zero and negative values keep this left edge on the logarithmic scale, and values between 0
    // and 1, whose logarithm is negative, are clamped to it. There 100 falls halfway across, as ln
    // 100 is half of ln 10,000. On the linear scale with 2 pixels per unit, 30 lies 60 pixels from
    // the left edge.
    double x = plotLeft;
    if (!logarithmic)
        x = plotLeft + static_cast<double>(value) * pixelsPerUnit;
    else if (value > 0)
        x = plotLeft + std::log(static_cast<double>(value)) / kLogSpan * width;
    return ClampedX(x, plotLeft, plotRight - 2);
}

int32_t ChartDlg::SlotAt(int32_t y) const
{
    // The inverse of the row placement in DrawCurves. With firstVisible 0 and rows 2 pixels high,
    // y 120 gives slot 800 and y 130 gives 795. The result is not limited to the slots of the day,
    // so a caller has to check it before using it as an index.
    return firstVisible + kVisibleRows - (y - (kPlotTop + 20)) / rowHeight;
}

bool ChartDlg::Redraw()
{
    ShowDepthInterval();
    if (dc_) {
        // Starts 16 pixels over the plot to take in the strip of scale labels, which DrawCurves
        // does not clear itself.
        dc_->FillRect({0, kPlotTop - 16, plotRight, client.bottom},
                      gfx::Brush::Solid(gfx::kWhite));
    }
    // The curves come first because they work out plotRight, which places the scale labels.
    DrawCurves();
    DrawScaleLabels();
    return dayReadable;
}

void ChartDlg::ShowDepthInterval()
{
    const int32_t start = host.Store().startDepth;
    int32_t first = 0;
    int32_t largest = 0;
    // The last 100 records read are left out, so with 100 or fewer both depths stay 0. The first
    // depth is the earliest one past the well's start depth; the largest is taken over the whole
    // range looked at.
    for (int32_t i = 0; i <= samplesRead - 101 && i < kBufferSlots; ++i) {
        const int32_t depth = day[static_cast<std::size_t>(i)].depth;
        if (first == 0 && depth > start)
            first = depth;
        largest = std::max(largest, depth);
    }
    SetText(kDepthInterval, FormatText("From %d To %d ", first, largest));
}

void ChartDlg::DrawScaleLabels()
{
    // On the logarithmic scale DrawLogGrid writes the decade labels into this strip, and they must
    // not be painted over.
    if (logarithmic || !dc_)
        return;
    static constexpr const char* kLabels[] = {"100 >",  "250 >",  "500 >",  "1000 >",
                                              "2000 >", "5000 >", "10000 >"};
    gfx::Canvas& dc = *dc_;
    // The labels are drawn with a transparent background, so the old ones have to be cleared
    // first.
    dc.FillRect({1, kPlotTop - 16, plotRight + 20, kPlotTop + 1},
                gfx::Brush::Solid(chart_pens::kButtonFace));
    dc.SetBkMode(gfx::BkMode::Transparent);
    dc.SetTextColor(gfx::kBlack);
    dc.SetTextAlign({});
    dc.TextOut(client.left, kPlotTop - 15, " <0 ");
    dc.TextOut(plotRight - 20, kPlotTop - 15, kLabels[std::clamp(scaleIndex, 0, 6)]);
    Window()->update();
}

void ChartDlg::DrawLogGrid()
{
    // Relies on its caller for a canvas and a current plotRight; DrawCurves sees to both before
    // calling.
    gfx::Canvas& dc = *dc_;
    const int32_t width = plotRight - plotLeft;
    for (int decade = 0; decade < 4; ++decade) {
        const int32_t start = plotLeft + decade * width / 4;
        // Starts at 2 because a decade's first line is the previous decade's tenth; the leftmost
        // one is drawn after the loops. In a plot 800 pixels wide the line for 2 is 60 pixels in
        // and the line for 20 is at 260.
        for (int k = 2; k <= 10; ++k) {
            const auto x = start + static_cast<int32_t>(std::log(static_cast<double>(k)) / kLogSpan * width);
            dc.SetPen(k == 10 ? chart_pens::kHeavyGrid : chart_pens::kDottedGrid);
            dc.MoveTo(x, kPlotTop);
            dc.LineTo(x, client.bottom);
        }
    }
    dc.SetPen(chart_pens::kHeavyGrid);
    dc.MoveTo(plotLeft, kPlotTop);
    dc.LineTo(plotLeft, client.bottom);
    static constexpr const char* kDecades[] = {"1", "10", "100", "1000", "10000"};
    dc.SetBkMode(gfx::BkMode::Transparent);
    dc.SetTextColor(gfx::kBlack);
    dc.SetTextAlign({gfx::HAlign::Center, gfx::VAlign::Top});
    for (int decade = 0; decade <= 4; ++decade)
        dc.TextOut(plotLeft + decade * width / 4, kPlotTop - 15, kDecades[decade]);
    dc.SetTextAlign({});
}

void ChartDlg::DrawCurves()
{
    if (!dc_)
        return;
    gfx::Canvas& dc = *dc_;
    // The order matters: the window's size gives plotRight, plotRight gives the plot's width, and
    // the width gives pixelsPerUnit, which ValueX needs for each curve point.
    client = {0, 0, Window()->width(), Window()->height()};
    ComputePlotRight();
    dc.FillRect({0, kPlotTop, plotRight, client.bottom}, gfx::Brush::Solid(gfx::kWhite));
    const int32_t plotWidth = plotRight - plotLeft;
    pixelsPerUnit = static_cast<float>(plotWidth) / static_cast<float>(FullScale());
    Window()->update();
    // With no samples the plot stays plain white, without a grid.
    if (samplesRead <= 0)
        return;

    // The editor, the selection and the recorded boxes belong to the picture being replaced. The
    // boxes are collected again as the rows are drawn.
    DeleteNoteEditor();
    noteBoxCount = 0;
    boxSelected = false;

    if (logarithmic) {
        DrawLogGrid();
    } else {
        // The spacing is rounded down, so the leftover width may take more than 50 steps: 1,049
        // pixels give a spacing of 20 and lines as far as 1,040. In a plot narrower than 50 pixels
        // the spacing is 0, and the line limit is what ends the loop.
        const int32_t spacing = plotWidth / kGridDivisions;
        for (int line = 0; line < kMostGridLines; ++line) {
            const int32_t x = plotLeft + line * spacing;
            if (x > plotRight - 2)
                break;
            dc.SetPen(line % 10 == 0 ? chart_pens::kHeavyGrid : chart_pens::kDottedGrid);
            dc.MoveTo(x, kPlotTop);
            dc.LineTo(x, client.bottom);
        }
    }
    // At the limit of 42,390 the top row is slot 43,190, which leaves a newer neighbour to read.
    firstVisible = std::min(firstVisible, kHighestFirstVisible);

    const int32_t top = firstVisible + kVisibleRows;
    // Runs on for 99 slots before firstVisible, 900 rows in all when the day reaches back that
    // far. It stops at slot 1 so that the older neighbour is at least slot 0.
    const int32_t bottom = std::max(firstVisible - 99, 1);
    const auto at = [this](int32_t i) -> const CHARTSAMPLE& { return day[static_cast<std::size_t>(i)]; };
    const sys::SystemTime now = sys::LocalTime();
    dc.SetBkMode(gfx::BkMode::Transparent);
    dc.SetTextAlign({});
    bool auxiliary = false;
    int32_t y = kPlotTop + 20;
    for (int32_t i = top; i >= bottom; --i, y += rowHeight) {
        const CHARTSAMPLE& s = at(i);
        const CHARTSAMPLE& below = at(i - 1);
        const CHARTSAMPLE& above = at(i + 1);
        // Once set, this stays on for the older rows. The thermal conductivity curve thus starts
        // at the newest row in view with a reading and then follows later zeros down to the left
        // edge.
        if (s.thermalConductivity != 0)
            auxiliary = true;
        if (i == top) {
            SetText(kTopRowTime, FormatText("%d:%02d:%02d %d/%d/%02d", s.hour, s.minute, s.second,
                                            s.month, s.day, now.year - 2000));
            SetText(kTopRowHotWire, FormatText("%5.2f", static_cast<double>(s.hotWire)));
            SetText(kTopRowChromatograph, FormatText("%5.2f", static_cast<double>(s.chromatograph)));
            topRowSlot = i;
        }
        const std::string_view note = ChartNoteText(s);
        if (!note.empty()) {
            // The limit only keeps the conversion in range; it does not hold the box inside the
            // plot.
            const int32_t left = ClampedX(s.noteX * static_cast<double>(pixelsPerUnit), -kNoteXLimit, kNoteXLimit);
            const gfx::Rect box = DrawNoteBox(dc, note, left, y, host.Frame().LogCharWidth() / 2);
            // Notes past the hundredth are drawn but cannot be picked.
            if (noteBoxCount < kMostNoteBoxes)
                noteBoxes[static_cast<std::size_t>(noteBoxCount++)] = {box, i};
        }

        dc.SetPen(curvePens[0]);
        // Reused by the thermal conductivity curve, so the lag depth label further down sits at
        // the end of whichever curve was drawn last.
        int32_t lastX = ValueX(below.hotWire);
        dc.MoveTo(ValueX(s.hotWire), y);
        dc.LineTo(lastX, y + rowHeight);
        if (auxiliary) {
            dc.SetPen(curvePens[6]);
            lastX = ValueX(static_cast<float>(below.thermalConductivity));
            dc.MoveTo(ValueX(static_cast<float>(s.thermalConductivity)), y);
            dc.LineTo(lastX, y + rowHeight);
        }

        // Remembered because the depth label shares this corner of the row and moves down 12
        // pixels when a time is written there.
        const bool timeLabel = s.second == 0 && s.minute % 5 == 0 && y > kPlotTop + 14;
        if (timeLabel) {
            dc.SetTextColor(chart_pens::kHeavyBlue);
            dc.TextOut(plotRight - 100, y - 14, FormatText("%d:%02d", s.hour, s.minute));
        }
        // Rows run back in time, so this is where the newer depth took over from the older one.
        // Zeros are skipped, as they stand for no depth.
        if (s.depth != 0 && above.depth != 0 && s.depth != above.depth) {
            dc.SetPen(gfx::Pen{});
            dc.MoveTo(plotRight, y - 5);
            // Multiples of ten get a level tick 30 pixels long, other depths a shorter slanted
            // one.
            if (above.depth % 10 == 0)
                dc.LineTo(plotRight - 30, y - 5);
            else
                dc.LineTo(plotRight - 20, y + 10);
            dc.SetTextColor(gfx::kBlack);
            dc.TextOut(plotRight - 50, timeLabel ? y : y - 12, FormatText("%d", above.depth));
        }
        if (s.lagDepth != 0 && above.lagDepth != 0 && s.lagDepth != above.lagDepth) {
            dc.SetTextColor(gfx::kRed);
            // Held 50 pixels inside the right edge to leave room for the number.
            dc.TextOut(std::min(lastX, plotRight - 50), y, FormatText("%d", above.lagDepth));
        }
        if (s.second == 0) {
            dc.SetPen(s.minute % 5 == 0 ? chart_pens::kHeavyGrid : chart_pens::kSolidGrid);
            dc.MoveTo(plotLeft, y);
            dc.LineTo(plotRight, y);
        }
    }

    // A second pass from the same top row, so that the chromatograph covers what the first one
    // drew.
    y = kPlotTop + 20;
    dc.SetTextColor(gfx::kBlack);
    for (int32_t i = top; i >= bottom; --i) {
        const CHARTSAMPLE& s = at(i);
        const CHARTSAMPLE& below = at(i - 1);
        // The pen follows the component eluting at the row's sample, so the curve changes colour
        // along its length. Steps past the last pen share it.
        const gfx::Pen& pen = curvePens[std::min<std::size_t>(s.step, curvePens.size() - 1)];
        dc.SetPen(pen);
        const int32_t lastX = ValueX(below.chromatograph);
        dc.MoveTo(ValueX(s.chromatograph), y);
        dc.LineTo(lastX, y + rowHeight);
        // Advanced before the marks, so that their ticks start at the point where the curve
        // segment just ended.
        y += rowHeight;
        // The older neighbour is still 0, so the mark appears once per analysis, at the sample
        // where it was completed.
        if (s.analysisDone == 1 && below.analysisDone == 0) {
            dc.MoveTo(lastX, y);
            dc.LineTo(lastX + 10, y);
            dc.TextOut(0, y - 4 * rowHeight, ">>");
        }
        // A return to the first component straight from a later one marks a new cycle. A step of 0
        // in between gives no mark here.
        if (s.step == 1 && below.step >= 2) {
            dc.MoveTo(lastX, y);
            dc.LineTo(lastX + 15, y);
            dc.TextOut(1, y - 4 * rowHeight, "Inj>");
        }
    }
}

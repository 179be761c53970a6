// What hangs on the well path of the horizontal view: the survey station labels and the
// lithology painted along the traced path.
#include <algorithm>

#include "app/LogWindow.h"
#include "platform/gfx/Trunc.h"
#include "horizontal/HorzDlg.h"
#include "horizontal/header/SurveyLabelText.h"
#include "platform/gfx/Canvas.h"
#include "calc/TvdInterpolation.h"
#include "wellfile/records/FormatText.h"

namespace {

constexpr int32_t kLabelColumnRise = 105;        // the labels' top above the section plot bottom
constexpr int32_t kLabelLineStep = 15;
constexpr int32_t kLabelLeastMarginGap = 36;     // stations nearer the margin get no label
constexpr int32_t kPathLithologyRise = 25;       // the lithology rows sit this far above the path
constexpr int32_t kCoarsePathFeet = 10;

} // namespace

std::array<std::string, 7> SurveyLabelLines(const RECORD& station, float elevation)
{
    const auto d = [](float v) { return static_cast<double>(v); };
    return {StationMdText(station) + "' MD",
            FormatText("%.2f' TVD ", d(station.surveyTvd)),
            FormatText("( %.1f' SS)", d(elevation - station.surveyTvd)),
            FormatText("AZM %3.2f\xB0 ", d(station.surveyAzimuth)),
            FormatText("INCL %3.2f\xB0 ", d(station.surveyInclination)),
            FormatText("VS %4.2f' ", d(station.verticalSection)),
            FormatText("DLS %4.2f' ", d(station.dogLegSeverity))};
}

std::span<const RECORD> HorzDlg::LoadedViewRecords() const
{
    const std::size_t first =
        std::min(static_cast<std::size_t>(std::max(firstRow, 0)), depthRecords.size());
    const std::size_t count =
        std::min(static_cast<std::size_t>(std::max(rowCount, 0)), depthRecords.size() - first);
    return std::span<const RECORD>(depthRecords).subspan(first, count);
}

void HorzDlg::DrawSurveyLabels()
{
    const LogWindow& w = owner;
    const COLORITEM& item = w.colourTable[colour_item::kSurveyData];
    gfx::Canvas& dc = ImageDc();
    dc.Save();
    dc.SetTextColor(item.colour);
    dc.SetPen({gfx::PenStyle::Solid, 1, item.colour});
    dc.SetBrush(gfx::Brush::Null());
    dc.SetFont(boldFont);
    if (item.textTransparent != 0)
        dc.SetBkMode(gfx::BkMode::Transparent);
    dc.SetRop2(gfx::Rop2::Mask);
    dc.SetTextAlign({gfx::HAlign::Left, gfx::VAlign::Top});
    const int32_t y0 = layout.sectionPlotBottom - kLabelColumnRise;
    for (const RECORD& r : LoadedViewRecords()) {
        if (r.surveyTvd <= 0)
            continue;
        const int32_t x = leftMargin + (r.depth - firstMd) * scale;
        if (x <= leftMargin + kLabelLeastMarginGap)
            continue;
        if (item.rectangleAroundText != 0)
            dc.Rectangle({x - 10, y0 - 2, x + 80, y0 + 95});
        int32_t y = y0;
        for (const std::string& line : SurveyLabelLines(r, w.kbElevation)) {
            dc.TextOut(x, y, line);
            y += kLabelLineStep;
        }
    }
    dc.Restore();
}

void HorzDlg::DrawLithologyOnPath()
{
    LogWindow& w = owner;
    const std::span<const RECORD> rows = LoadedViewRecords();
    const auto n = static_cast<std::size_t>(std::max(curveRecordSpan, 0));
    // The walk paints rows far from the range for the painter's state alone: their pixels miss
    // the range wherever they stand, so the path is not followed out to them.
    const auto traceY = [&](const LithologyRowWalk::Place& at, std::size_t step) {
        const bool reaches = RangeReaches(at.x, at.x + static_cast<int32_t>(step));
        return reaches ? path.trace.At(at.index).y : 0;
    };
    gfx::Canvas& dc = ImageDc();
    dc.Save();
    dc.SetRop2(gfx::Rop2::Mask);
    // The row, its x, and its column of the trace.
    LithologyRowWalk::Place at = pathLithologyWalk_.Start(
        {1, leftMargin, 0}, DrawnColumns(), w.Printing(), [this] { return KeepLithologyRows(); });
    if (scale == 5) {
        const auto step = static_cast<std::size_t>(2 * scale);
        for (; at.row <= n / 2 && at.row < rows.size() && pathLithologyWalk_.WalkOn(at);
             ++at.row) {
            const RECORD& r = rows[at.row];
            if (r.depth == w.currentDepth)
                break;
            if (r.depth < lastMd - 2)
                (void)w.PaintLithologyRow(dc, r, at.x, traceY(at, step) - kPathLithologyRise,
                                          true, false);
            at.x += static_cast<int32_t>(step);
            at.index += step;
        }
    } else {
        // A coarse row averages the records of its 10 ft, which must all be loaded.
        const int32_t lastRowDepth =
            w.currentDepth - w.currentDepth % kCoarsePathFeet - kCoarsePathFeet;
        const auto step = static_cast<std::size_t>(kCoarsePathFeet * scale);
        for (; at.row < n && at.row + kCoarsePathFeet / 2 <= rows.size() &&
               pathLithologyWalk_.WalkOn(at);
             ++at.row) {
            const RECORD& r = rows[at.row];
            if (r.depth == lastRowDepth)
                break;
            if (r.depth % kCoarsePathFeet != 0 || r.depth > lastMd - kCoarsePathFeet)
                continue;
            w.PaintLithologyRowCoarse(dc, r, at.x, traceY(at, step) - kPathLithologyRise, true);
            at.x += static_cast<int32_t>(step);
            at.index += step;
        }
    }
    pathLithologyWalk_.Finish();
    dc.Restore();
}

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
// Far more than a lithology row and its pattern reach right of its x.
constexpr int32_t kPathLithologyReach = 300;
constexpr std::size_t kPathLithologyKeepEvery = 64;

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
    const auto traceY = [&](std::size_t column) {
        return column < path.trace.size() ? path.trace[column].y : 0;
    };
    gfx::Canvas& dc = ImageDc();
    dc.Save();
    dc.SetRop2(gfx::Rop2::Mask);
    int32_t x = leftMargin;
    std::size_t column = 0;
    std::size_t k = 1;
    // The render's first walk paints every row and keeps the painter's row state now and then;
    // a later range starts from the last keep left of its columns and stops past them, leaving
    // the state the whole walk left. A printed walk paints every row from the render's state.
    const bool printing = w.Printing();
    const bool keeping = !printing && !pathLithologyEnd_;
    const std::pair<int32_t, int32_t> drawn = DrawnColumns();
    const int32_t drawnFirst = drawn.first;
    const int32_t drawnEnd = drawn.second;
    if (keeping)
        pathLithologyKeeps_.clear();
    if (!keeping && !printing) {
        const LithologyRowKeep* from = nullptr;
        for (const LithologyRowKeep& keep : pathLithologyKeeps_) {
            if (keep.x + kPathLithologyReach >= drawnFirst)
                break;
            from = &keep;
        }
        if (from) {
            from->put();
            k = from->row;
            x = from->x;
            column = from->column;
        }
    }
    // False once the walk has passed the range (the whole walk's end state then put back).
    const auto walkOn = [&] {
        if (keeping && k % kPathLithologyKeepEvery == 0)
            pathLithologyKeeps_.push_back({k, x, column, KeepLithologyRows()});
        if (keeping || printing || x <= drawnEnd + kPathLithologyReach)
            return true;
        pathLithologyEnd_();
        return false;
    };
    if (scale == 5) {
        const auto step = static_cast<std::size_t>(2 * scale);
        for (; k <= n / 2 && k < rows.size() && walkOn(); ++k) {
            const RECORD& r = rows[k];
            if (r.depth == w.currentDepth)
                break;
            if (r.depth < lastMd - 2)
                (void)w.PaintLithologyRow(dc, r, x, traceY(column) - kPathLithologyRise, true,
                                          false);
            x += static_cast<int32_t>(step);
            column += step;
        }
    } else {
        // A coarse row averages the records of its 10 ft, which must all be loaded.
        const int32_t lastRowDepth =
            w.currentDepth - w.currentDepth % kCoarsePathFeet - kCoarsePathFeet;
        const auto step = static_cast<std::size_t>(kCoarsePathFeet * scale);
        for (; k < n && k + kCoarsePathFeet / 2 <= rows.size() && walkOn(); ++k) {
            const RECORD& r = rows[k];
            if (r.depth == lastRowDepth)
                break;
            if (r.depth % kCoarsePathFeet != 0 || r.depth > lastMd - kCoarsePathFeet)
                continue;
            w.PaintLithologyRowCoarse(dc, r, x, traceY(column) - kPathLithologyRise, true);
            x += static_cast<int32_t>(step);
            column += step;
        }
    }
    if (keeping)
        pathLithologyEnd_ = KeepLithologyRows();
    dc.Restore();
}

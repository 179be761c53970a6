// One log row of the eight gas curves (or of the "Gas As Percent of Total" curves), each
// continuing from where the row above left it, with the name tags the label marks ask for.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <span>

#include "paint/LogRenderer.h"
#include "paint/layout/ItemPenStyle.h"
#include "wellfile/settings/ProfileSet.h"
#include "paint/tracks/GasCurveIndex.h"

namespace {

// The zoom image draws the total curve alone, except under this profile, which keeps all the
// curves.
constexpr uint16_t kZoomAllCurvesProfile = 2;
constexpr uint16_t kWideGasScaleProfile = 16;

// Values between 0 and 1 are lifted so that a trace of gas still leaves the track's edge.
float DrawnValue(float stored)
{
    // A value of 0.4 becomes 1.1, whose logarithm is just above zero, so on the scale that starts
    // at 1 the trace stands off the edge. An exact 0 is left at 0.
    if (stored > 0 && stored < 1)
        return 1.1f;
    // A minus sign in storage is a label mark and not part of the reading, so it is dropped before
    // drawing.
    return std::fabs(stored);
}

} // namespace

// Signs are kept because callers read the label marks from them. The last entry is the CO2 slot,
// which the gas rows leave at 0.
LogPainter::GasValues LogPainter::StoredGasValues(const RECORD& r)
{
    return {r.totalGas, r.c1, r.c2, r.c3, r.ic4, r.nc4, r.ic5, r.nc5, 0};
}

// Marks are only ever set here, so the caller must pass them in cleared. A return of 0 means that
// the group reaches into the last ten feet; marks found on earlier records of the group stay set.
// NC5 is left to the caller.
int LogPainter::CollectGasLabelMarks(const RECORD* first, GasLabelMarks& marks) const
{
    const int32_t size = CoarseGroupSize(first);
    for (const RECORD& r : std::span(first, static_cast<std::size_t>(size))) {
        // Marks on the last ten feet wait until the row is complete.
        if (r.depth > View().CurrentDepth() - 10)
            return 0;
        const GasValues stored = StoredGasValues(r);
        for (int k = 0; k < gas_curve::kNc5; ++k)
            if (stored[k] < 0)
                marks[k] = true;
    }
    return 1;
}

int LogPainter::DrawGasCurvesRow(gfx::Canvas& dc, const RECORD& record, int32_t y, int composition,
                                 int continueFromPrevious, int /*unused*/)
{
    // A row without total gas and C1 draws nothing and leaves the remembered ends alone, so the
    // next drawn row continues from the last one that had gas.
    if (record.totalGas == 0 && record.c1 == 0)
        return 0;
    const uint16_t profile = View().SiteProfile();
    const int32_t h = rowHeight;

    int32_t left = gasTrackX;
    int32_t right = gasTrackRight;
    if (composition) {
        left = descriptionTrackX + charWidth;
        right = left + compositionCellCount * gasCellWidth;
    } else if (profile == kWideGasScaleProfile && record.gasScaleCode >= 9) {
        right += gasCellWidth;
    }
    const int32_t labelLeft = gasTrackX;
    // A tag is written rightwards from its curve, so two character widths are kept free at the
    // right edge.
    const int32_t labelRight = gasTrackRight - 2 * charWidth;
    // Each track remembers its own ends. This is a reference, so the copy at the end of the method
    // updates the member for the next row.
    std::array<int32_t, kGasCurveCount>& ends = composition ? compositionCurveEnds : gasCurveEnds;

    GasPositions prev{};
    // The first row, or an end left of the track, starts from the track's left edge.
    for (int k = 0; k < kGasCurveCount; ++k)
        prev[k] = rowsDrawn == 0 || ends[k] < left ? left : ends[k];
    // The caller may ask for this only when a record precedes this one in memory, because index -1
    // is read.
    if (continueFromPrevious) {
        // The row above is mapped on the gas track's scale even for the composition curves.
        GasValues before = StoredGasValues((&record)[-1]);
        MapGasValuesToX((&record)[-1], before, prev, gasCellWidth, false);
    }

    const bool coarse = Request().scaleMode == 3 || Request().scaleMode == 4;
    const GasValues stored = StoredGasValues(record);
    GasValues values{};
    GasLabelMarks marks{};
    // In the coarse scale modes one row stands for a group of records, so it shows the group's
    // maxima and gathers marks from the whole group.
    if (coarse) {
        std::array<float, 8> maxima{};
        GasGroupMax(&record, maxima);
        for (int k = 0; k < gas_curve::kNc5; ++k)
            values[k] = std::fabs(maxima[k]);
        CollectGasLabelMarks(&record, marks);
    } else {
        for (int k = 0; k < gas_curve::kNc5; ++k) {
            values[k] = DrawnValue(stored[k]);
            marks[k] = stored[k] < 0;
        }
    }
    values[gas_curve::kNc5] = DrawnValue(stored[gas_curve::kNc5]);
    marks[gas_curve::kNc5] = stored[gas_curve::kNc5] < 0;

    GasPositions cur{};
    // The mapping also rewrites the values, which is why the marks were taken from the stored
    // signs first.
    MapGasValuesToX(record, values, cur, gasCellWidth, composition != 0);
    // With no row above, each curve starts at its own position instead of running in from the
    // edge.
    if (rowsDrawn == 0)
        prev = cur;

    // The zoom image is too small for more than the total gas.
    const int drawn = zoomRender && profile != kZoomAllCurvesProfile ? 1 : kGasCurveCount;
    const bool pointToPoint = Request().gasLineStyle == 1;
    const gfx::Pen before = dc.SetPen(colourPens[0]);
    for (int k = 0; k < drawn; ++k) {
        int32_t to = std::max(cur[k], left);
        int32_t from = std::max(prev[k], left);
        // A curve lying on the left edge at both ends is not drawn, so empty components do not
        // thicken the track border.
        if (to == left && from == left) {
            cur[k] = left;
            prev[k] = left;
            continue;
        }
        to = std::min(to, right);
        from = std::min(from, right);
        cur[k] = to;
        const COLORITEM item = colourTable[static_cast<std::size_t>(k)];
        const int32_t lines = PatternedLineCount(item.width);
        dc.SetPen(colourPens[static_cast<std::size_t>(k)]);
        // These curves take one pen stroke: down to the new position directly, or first across at
        // the row's top and then straight down.
        if (item.style == 0 || k == gas_curve::kNc5) {
            dc.MoveTo(from + 1, y);
            if (!pointToPoint)
                dc.LineTo(to + 1, y);
            dc.LineTo(to + 1, y + h);
        } else if (pointToPoint) {
            // A thick line of one-pixel lines, side by side across a steep line, else stacked.
            const bool steep = std::abs(to - from) < charWidth;
            for (int32_t i = 0; i < lines; ++i) {
                const int32_t dx = steep ? i : 0;
                const int32_t dy = steep ? 0 : i;
                dc.MoveTo(from + dx, y + dy);
                dc.LineTo(to + dx, y + h + dy);
            }
        } else {
            for (int32_t i = 0; i < lines; ++i) {
                dc.MoveTo(from, y + i);
                dc.LineTo(to, y + i);
                dc.LineTo(to + i, y + h);
            }
        }
        prev[k] = to;
    }
    // Tags come after the curves so that no later curve of this row crosses them.
    for (int k = 0; k < drawn; ++k)
        if (marks[k] && cur[k] > labelLeft && cur[k] < labelRight)
            DrawGasCurveLabel(dc, cur[k], y, k);

    std::copy_n(prev.begin(), kGasCurveCount, ends.begin());
    dc.SetPen(before);
    return 1;
}

void LogPainter::DrawGasCurveLabel(gfx::Canvas& dc, int32_t x, int32_t y, int k)
{
    // The order must follow the curve indices, as k picks the tag.
    static constexpr std::array<const char*, kGasCurveCount> kTags = {
        "_TOT", "_C1", "_C2", "_C3", "_IC4", "_NC4", "_C5", "_NC5"};
    constexpr ProfileSet kChromatographTags{{2}, {23}, {92}, {110}, {17}, {136}};
    if (k < 0 || k >= kGasCurveCount)
        return;
    const char* tag = kTags[static_cast<std::size_t>(k)];
    // The tests run from general to specific and the last match wins: with a hot wire total, curve
    // 0 reads _HW even where the profile chose _TG.
    if (kChromatographTags.Contains(View().SiteProfile())) {
        if (k == 6)
            tag = "_IC5";
        if (k == 0)
            tag = "_TG";
    }
    if (k == 0 && hotWireTotal)
        tag = "_HW";
    // With the butanes combined, slot 4 carries the sum of both, so its tag names neither isomer.
    if (k == 4 && View().Settings().combineIc4Nc4 != 0)
        tag = "_C4";

    dc.Save();
    if (Printing()) {
        dc.SetFont(printLabelFont);
        y -= printRowHeight / 2;
    } else {
        dc.SetFont(labelFont);
    }
    // A print without colour keeps the text colour already set on the canvas.
    if (!Printing() || PrintInColour())
        dc.SetTextColor(colourTable[static_cast<std::size_t>(k)].colour);
    dc.SetBkMode(gfx::BkMode::Transparent);
    dc.SetTextAlign({gfx::HAlign::Left, gfx::VAlign::Top});
    dc.TextOut(x, y, tag);
    dc.Restore();
}

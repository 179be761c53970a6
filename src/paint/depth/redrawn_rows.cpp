// Rows the window draws again over its page between paints, as the next paint draws them: a row
// logged while drilling and a row whose rates are typed in. The depth column goes over them
// first, and the rate curve passes under its labels.
#include <algorithm>
#include <new>
#include <vector>

#include "paint/LogRenderer.h"
#include "paint/layout/ClearPlacement.h"

namespace {

// How far above its own row a row's texts reach: a station line stands a row and a half higher,
// a number's box a row, a label's box a few pixels.
constexpr int32_t kRowsReachedAbove = 3;

gfx::Rect Meet(const gfx::Rect& a, const gfx::Rect& b)
{
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

} // namespace

void LogPainter::RedrawPageColumn(gfx::Canvas& dc, const RECORD* first, const gfx::Rect& area)
{
    dc.Save();
    dc.IntersectClipRect(area);
    (void)PaintDepthColumn(dc, first, pageColumnRows, rowHeight, charWidth, logTopY);
    dc.Restore();
}

void LogPainter::DrawLoggedRow(gfx::Canvas& dc, int32_t depth)
{
    const paint::WellView& well = View();
    const int32_t step = well.DepthStep();
    const int32_t top = Request().topDepth;
    const int32_t row = step > 0 ? (depth - 2 - top) / step : -1;
    if (row < 0 || !SwitchOn(kSwitchRop))
        return;
    // The records the next paint reads: the page's window from its top down to this row.
    std::vector<RECORD> window;
    try {
        window.assign(PageWindowCount(), RECORD{});
    } catch (const std::bad_alloc&) {
        return;
    }
    (void)well.ReadDepthRecords(window, (top - well.StartDepth()) / step, kPageRecordBudget);
    if (static_cast<std::size_t>(row) + 2 >= window.size())
        return;
    const RECORD* first = &window[1];
    const int32_t rows = row + 1 + AddFutureRows(window, top);
    const int32_t h = rowHeight;
    const int32_t y = logTopY + row * h;
    const int32_t right = std::max(logWidth, Request().clientSize.cx) + charWidth;
    const int32_t bottom = std::max(visibleBottomY, y + 2 * h);

    // Where the page's column wrote before this row and where it writes now, nothing drawn.
    // The labels' white boxes count too: the curve runs over them.
    pageColumnRows = rows - 1;
    RedrawPageColumn(dc, first, {});
    std::vector<gfx::Rect> spots = columnTexts;
    spots.insert(spots.end(), columnLabelBoxes.begin(), columnLabelBoxes.end());
    pageColumnRows = rows;
    RedrawPageColumn(dc, first, {});
    spots.insert(spots.end(), columnTexts.begin(), columnTexts.end());
    spots.insert(spots.end(), columnLabelBoxes.begin(), columnLabelBoxes.end());

    // A label the page moves down as rows come leaves its old place, and the rows above hold
    // curves drawn before the texts now written over them: under every text, the rate track
    // gets its grid back first.
    const gfx::Rect reach{0, std::max(y - kRowsReachedAbove * h, logTopY), right, bottom};
    for (gfx::Rect& spot : spots)
        spot = Meet(WithAir(spot), reach);
    std::erase_if(spots, [](const gfx::Rect& spot) { return spot.IsEmpty(); });
    const gfx::Rect rateTrack{rateTrackX, reach.top, depthTrackX, reach.bottom};
    for (const gfx::Rect& spot : spots) {
        const gfx::Rect grid = Meet(spot, rateTrack);
        if (grid.IsEmpty())
            continue;
        dc.Save();
        dc.IntersectClipRect(grid);
        for (int32_t r = (grid.top - logTopY) / h; logTopY + r * h < grid.bottom; ++r)
            BlitRateRowGrid(dc, first[std::min(r, row)], logTopY + r * h);
        dc.Restore();
    }

    const auto columnAndCurve = [&](const gfx::Rect& area) {
        RedrawPageColumn(dc, first, area);
        dc.Save();
        dc.IntersectClipRect(area);
        (void)DrawRateCurveUnderLabels(dc, first, row + 1, h, logTopY);
        dc.Restore();
    };
    // The rows above get the column and the curve again where their grid came back. The row and
    // those below it hold no curve yet and get them whole, from half a row higher: the curve's
    // step into the row runs along its top edge, as wide as the pen.
    const int32_t whole = y - h / 2;
    for (const gfx::Rect& spot : spots)
        if (spot.top < whole)
            columnAndCurve(Meet(spot, {0, reach.top, right, whole}));
    columnAndCurve({0, whole, right, bottom});
}

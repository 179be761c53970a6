// The rate curve of the printed one-inch and two-inch logs drawn one point per foot instead of
// one mean per row, over the printed rate grid.
#include <algorithm>
#include <vector>

#include "paint/LogRenderer.h"
#include "paint/tracks/RateCurveRun.h"
#include "paint/tracks/RateTrackSpan.h"

namespace {

constexpr uint16_t kPrintedPenReversedProfile = 136;
// Room the point arrays keep past the points of a call.
constexpr int32_t kFootPointMargin = 100;

// Foot points of count rows: five per two-inch row (one fewer in all), ten per one-inch row or
// five per half row of the five-foot option.
int32_t FootPointCount(const LogPainter& w, int32_t count)
{
    if (w.Request().scaleMode == 4)
        return 5 * count - 1;
    return w.View().Settings().fiveFootRatesOnOneInch != 0 ? 5 * count : 10 * count;
}

} // namespace

int LogPainter::DrawRateCurveFootByFootPrint(gfx::Canvas& dc, const RECORD* first, int32_t count,
                                             int32_t h, int32_t y0)
{
    if (options_.customTracksOn && !SwitchOn(kSwitchRop))
        return 0;
    const bool reversed = View().Settings().reverseRop != 0;
    rateRightLimit = printDepthTrackX + 1;
    rateLeftLimit = printRateTrackX;
    count = std::max(count, 0);

    dc.Save();
    DrawPrintedRateGrid(dc, first, count, h, y0);
    if (rateColumnCount == 0) {
        dc.Restore();
        return 0;
    }
    EndCurveAtWellDepth(*this, dc, first, count, h, y0);
    if (reversed && View().SiteProfile() != kPrintedPenReversedProfile)
        dc.SetPen(gfx::Pen{gfx::PenStyle::Solid, 1,
                           colourTable[colour_item::kReverseRop].colour});
    else
        dc.SetPen(printPens[kPrintRatePen]);

    const int32_t points = FootPointCount(*this, count);
    const auto room = static_cast<std::size_t>(points) + kFootPointMargin;
    std::vector<gfx::Point> curve;
    std::vector<gfx::Point> highlight;
    if (!AllocateRatePoints(*this, room, curve, highlight)) {
        dc.Restore();
        return 0;
    }

    const RateTrackSpan track = RateTrackOf(*this);
    ComputeFootRatePointsPrint(first, curve, highlight, track.unit, points, h, y0);
    RateCurveRun run{curve,       highlight, points,
                     track.unit,  h,         track.left,
                     track.right, reversed,  Request().rateLineStyle == 0};
    run.downwardOnly = true;
    DrawRateCurveRun(*this, dc, run);
    dc.Restore();
    return 1;
}

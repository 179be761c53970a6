// The left button on the custom track headers and on the zoom box.
#include <algorithm>

#include "app/LogWindow.h"
#include "app/view/LeftButtonSteps.h"
#include "curves/custom/CUSTOMDATA.h"
#include "platform/gfx/Canvas.h"

namespace left_button {

bool MoveCustomTrackAtHeader(LogWindow& w, const Press& press)
{
    // Without Ctrl held and the custom tracks switched on the press is left unhandled, so false
    // comes back and nothing moves.
    if (!press.control || !w.Options().customTracksOn)
        return false;
    const int32_t count = std::min(w.customTrackCount, CurveHost::kCustomTrackHeaders);
    for (int32_t i = 0; i < count; ++i) {
        // The headers are kept in log coordinates; the log may be scrolled sideways.
        gfx::Rect header = w.customTrackHeaders[static_cast<std::size_t>(i)];
        header.left -= w.horizontalOffset;
        header.right -= w.horizontalOffset;
        if (!RectContains(header, press.point))
            continue;
        // The left half of the header gives direction 1 and the right half 2: in a header from 100
        // to 140, x 119 gives 1 and x 120 gives 2.
        const int direction = press.point.x < (header.left + header.right) / 2 ? 1 : 2;
        if (w.screenCustomData)
            w.screenCustomData->MoveTrack(i, direction);
        return true;
    }
    return false;
}

bool JumpThroughZoomBox(LogWindow& w, const Press& press)
{
    const gfx::Rect& box = w.zoomBox;
    if (!w.zoomViewShown || !RectContains(box, press.point) || box.bottom <= 0)
        return false;
    // The guard above keeps the divisor positive. With depths 1000 to 3000, y 150 and a bottom of
    // 600, the share is 0.25 and top 1500.
    const double share = static_cast<double>(press.point.y) / box.bottom;
    const auto top = static_cast<int32_t>(w.startDepth + (w.currentDepth - w.startDepth) * share);
    // The start depth is applied last, so it wins when less than 100 has been drilled: 1000 to
    // 1050 gives 1000, not 950.
    w.windowTopDepth = std::max(w.startDepth, std::min(top, w.currentDepth - 100));
    w.InvalidateWindow(false);
    w.DrawZoomOnClient();
    return true;
}

} // namespace left_button

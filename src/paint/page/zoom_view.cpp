// The zoom view's box beside the log and the drawing of the whole-well image into it.
#include <algorithm>
#include <cmath>

#include "paint/LogRenderer.h"
#include "paint/LogPainter.h"
#include "wellfile/settings/ProfileSet.h"

namespace {

// Profiles whose layout widens the box and places it right of the log itself.
constexpr ProfileSet kWideBoxProfiles{17, 136, 88, 78, 4, 64, 11};

int32_t ZoomBoxWidth(uint16_t profile, int32_t u)
{
    return profile == 26 || kWideBoxProfiles.Contains(profile) ? 17 * u : 16 * u;
}

} // namespace

gfx::Rect LogPainter::ZoomBoxRect() const
{
    const int32_t u = charWidth;
    const int32_t width = ZoomBoxWidth(View().SiteProfile(), u);
    int32_t left = customAreaX + ScrollBarSize() + u;
    // A window narrower than the screen keeps the box inside its own client area.
    const int32_t rightEdge = Request().clientSize.cx > 0
                                  ? std::min(Request().screenSize.cx, Request().clientSize.cx)
                                  : Request().screenSize.cx;
    if (left > rightEdge - width)
        left = rightEdge - width;
    if (kWideBoxProfiles.Contains(View().SiteProfile()))
        left = logWidth + ScrollBarSize() + u;
    return gfx::Rect{left, 0, left + width, Request().clientSize.cy};
}

std::optional<paint::PaintNotice> LogPainter::DrawZoomImage(gfx::Canvas& dc,
                                                                     const gfx::Rect* rows)
{
    if (!zoomImage || zoomImage->IsNull())
        return std::nullopt;
    const gfx::Rect source{0, 0, zoomImage->Width(), zoomImage->Height()};
    if (rows) {
        // A partial repaint refreshes only the rows it covers and leaves the cursor lines alone.
        const gfx::Rect band{zoomBox.left, rows->top, zoomBox.right, rows->bottom};
        dc.StretchBlt(band, *zoomImage, source, gfx::BlitOp::SrcCopy);
        return std::nullopt;
    }
    if (!dc.StretchBlt(zoomBox, *zoomImage, source, gfx::BlitOp::SrcCopy))
        return paint::PaintNotice{"Zoom Image Failed ", ""};
    // The two lines bracket the rows now on screen.
    const double reach = 0.75 * rowHeight;
    const auto above = static_cast<int32_t>(zoomBoxY - reach);
    const auto below = static_cast<int32_t>(zoomBoxY + reach);
    const gfx::Pen before = dc.SetPen(gfx::Pen{gfx::PenStyle::DashDot, 1, gfx::Rgb(0, 0, 255)});
    dc.MoveTo(zoomBox.left, above);
    dc.LineTo(zoomBox.right, above);
    dc.MoveTo(zoomBox.left, below);
    dc.LineTo(zoomBox.right, below);
    dc.SetPen(before);
    return std::nullopt;
}

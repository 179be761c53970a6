#pragma once

#include <cstdint>
#include <span>

#include "litho/LithoPainter.h"
#include "paint/LogPainter.h"
#include "paint/view/LogGeometry.h"
#include "paint/view/PaintResult.h"

// The painter object: the track layout, fonts, pens, colours and grid bitmaps (LogPainter) and
// the lithology and heading painters (LithoPainter). It draws a page from its well view and a
// request, and answers the geometry of that page to the parts that place or hit-test a row. The
// window is one, for the screen; one of its own over a well store draws a page with no window at
// all.
class LogRenderer : public LogPainter, public LithoPainter, public paint::LogGeometry {
public:
    // screen: what the painters draw for when called on their own, outside a page; none for a
    // renderer that only draws pages. listener: told what the owner keeps of a drawing.
    explicit LogRenderer(const paint::WellView& view, paint::ScreenSource* screen = nullptr,
                         paint::PaintListener* listener = nullptr);

    // Forgets where the gas curves of what was drawn before ended: a page, or the zoom view's
    // miniature, starts its curves afresh, also when its first rows have no gas.
    void StartCurves();

    // Takes the display options a well's settings record keeps: the layout's formats and the
    // rate, gas and gamma scales, and the e-log lithology windows.
    void TakeDisplaySettings(const WELLSETTINGS& settings);

    // Draws the page the request asks for into dc: the grid, the rows, the page's painters with
    // each layer at its slot and, on the screen, the overlay's extras.
    paint::PaintResult DrawLogPage(gfx::Canvas& dc, const paint::PageRequest& request,
                                   std::span<paint::LogLayer* const> layers,
                                   paint::ScreenOverlay* overlay);

    // ---- The page's geometry, as the layout and the last page left it.
    const paint::PageRequest& Request() const final { return LogPainter::Request(); }
    int32_t RowHeight() const final { return rowHeight; }
    int32_t CharWidth() const final { return charWidth; }
    int32_t LogTopY() const final { return logTopY; }
    int32_t VisibleBottomY() const final { return visibleBottomY; }
    int32_t VisibleRows() const final { return visibleRows; }
    gfx::Rect LogRect() const final { return logRect; }
    paint::TrackColumns Tracks() const final;
    bool AltLayout() const final { return altLayout; }
    bool SwitchOn(int number) const final { return LogPainter::SwitchOn(number); }
    int32_t DepthRowY(int32_t depth) const final;
    int32_t DepthFromY(int32_t y) const final { return LogPainter::DepthFromY(y); }
};

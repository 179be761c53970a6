#pragma once

#include <cstdint>
#include <span>

#include "litho/LithoPainter.h"
#include "paint/LogPainter.h"
#include "paint/view/PaintResult.h"

// The painter object: the track layout, fonts, pens, colours and grid bitmaps (LogPainter) and
// the lithology and heading painters (LithoPainter). It draws a page from its well view and a
// request. The window is one, for the screen; one of its own over a well store draws a page with
// no window at all.
class LogRenderer : public LogPainter, public LithoPainter {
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
};

/*
 * Draws text downwards, one char every step units, each centred on x, then gives the canvas back
 * its earlier alignment and background mode.
 */
#include "curves/custom/VerticalText.h"

#include "platform/gfx/Canvas.h"

void DrawVerticalText(gfx::Canvas& dc, std::string_view text, int32_t x, int32_t y, int32_t step)
{
    const gfx::TextAlign entryAlign = dc.SetTextAlign({gfx::HAlign::Center, gfx::VAlign::Top});
    const gfx::BkMode entryMode = dc.SetBkMode(gfx::BkMode::Transparent);
    for (std::size_t i = 0; i < text.size(); ++i, y += step)
        dc.TextOut(x, y, text.substr(i, 1));
    dc.SetTextAlign(entryAlign);
    dc.SetBkMode(entryMode);
}

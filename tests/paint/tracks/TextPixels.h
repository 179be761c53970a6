#pragma once

#include <string>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"

// True when the page shows `text` as the scale-label painters write it: centred at x with its
// top at y, transparent, in the font and colour given. Only the text's own cell is compared, so
// a box drawn around it does not matter.
inline bool ShowsText(const gfx::Bitmap& page, const std::string& text, const gfx::Font& font,
                      int32_t x, int32_t y, gfx::Color colour = gfx::kBlack)
{
    gfx::Bitmap expected(page.Width(), page.Height(), gfx::kWhite);
    gfx::Canvas dc(expected);
    dc.SetFont(font);
    dc.SetTextColor(colour);
    dc.SetBkMode(gfx::BkMode::Transparent);
    dc.SetTextAlign({gfx::HAlign::Center, gfx::VAlign::Top});
    dc.TextOut(x, y, text);
    const gfx::Size size = dc.TextExtent(text);
    bool inked = false;
    for (int32_t j = y - 1; j < y + size.cy - 2; ++j) {
        for (int32_t i = x - size.cx / 2 - 1; i <= x + size.cx / 2 + 1; ++i) {
            if (page.Pixel(i, j) != expected.Pixel(i, j))
                return false;
            inked = inked || expected.Pixel(i, j) != gfx::kWhite;
        }
    }
    return inked;
}

#pragma once

#include <algorithm>
#include <string>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"

// True when the page shows `text` as the scale-label painters write it: centred at x with its
// top at y, transparent, in the font and colour given. Only the text's own cell is compared, so
// a box drawn around it does not matter.
inline bool ShowsText(const gfx::Bitmap& page, const std::string& text, const gfx::Font& font,
                      int32_t x, int32_t y, gfx::Color colour = gfx::kBlack,
                      gfx::HAlign align = gfx::HAlign::Center)
{
    gfx::Bitmap expected(page.Width(), page.Height(), gfx::kWhite);
    gfx::Canvas dc(expected);
    dc.SetFont(font);
    dc.SetTextColor(colour);
    dc.SetBkMode(gfx::BkMode::Transparent);
    dc.SetTextAlign({align, gfx::VAlign::Top});
    dc.TextOut(x, y, text);
    const gfx::Size size = dc.TextExtent(text);
    const int32_t left = align == gfx::HAlign::Center ? x - size.cx / 2
                         : align == gfx::HAlign::Right ? x - size.cx
                                                        : x;
    bool inked = false;
    for (int32_t j = y - 1; j < y + size.cy - 2; ++j) {
        for (int32_t i = left - 1; i <= left + size.cx + 1 && i < page.Width(); ++i) {
            if (page.Pixel(i, j) != expected.Pixel(i, j))
                return false;
            inked = inked || expected.Pixel(i, j) != gfx::kWhite;
        }
    }
    return inked;
}

// True when every pixel that `text` inks fully in `colour` (written at x, top y) has that colour
// on the page: the text lies over whatever the page drew beneath it.
inline bool ContainsText(const gfx::Bitmap& page, const std::string& text, const gfx::Font& font,
                         int32_t x, int32_t y, gfx::Color colour = gfx::kBlack,
                         gfx::HAlign align = gfx::HAlign::Center)
{
    gfx::Bitmap expected(page.Width(), page.Height(), gfx::kWhite);
    gfx::Canvas dc(expected);
    dc.SetFont(font);
    dc.SetTextColor(colour);
    dc.SetBkMode(gfx::BkMode::Transparent);
    dc.SetTextAlign({align, gfx::VAlign::Top});
    dc.TextOut(x, y, text);
    const gfx::Size size = dc.TextExtent(text);
    const int32_t left = align == gfx::HAlign::Center ? x - size.cx / 2
                         : align == gfx::HAlign::Right ? x - size.cx
                                                        : x;
    int32_t inked = 0;
    for (int32_t j = std::max(0, y - 1); j < std::min(page.Height(), y + size.cy); ++j) {
        for (int32_t i = std::max(0, left - 1); i <= std::min(page.Width() - 1, left + size.cx + 1);
             ++i) {
            if (expected.Pixel(i, j) != colour)
                continue;
            if (page.Pixel(i, j) != colour)
                return false;
            ++inked;
        }
    }
    return inked > 0;
}

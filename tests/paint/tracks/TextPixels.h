#pragma once

#include <algorithm>
#include <string>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"

// `text` written alone on a white page of the same size, as the label painters write it: at x
// with its top at y, transparent, in the font, colour and alignment given; with the left edge and
// the size of its cell.
struct TextAlone {
    gfx::Bitmap pixels;
    int32_t left = 0;
    gfx::Size size;
};

inline TextAlone WriteAlone(const gfx::Bitmap& page, const std::string& text,
                            const gfx::Font& font, int32_t x, int32_t y, gfx::Color colour,
                            gfx::HAlign align)
{
    TextAlone alone{gfx::Bitmap(page.Width(), page.Height(), gfx::kWhite), 0, {}};
    gfx::Canvas dc(alone.pixels);
    dc.SetFont(font);
    dc.SetTextColor(colour);
    dc.SetBkMode(gfx::BkMode::Transparent);
    dc.SetTextAlign({align, gfx::VAlign::Top});
    dc.TextOut(x, y, text);
    alone.size = dc.TextExtent(text);
    alone.left = align == gfx::HAlign::Center ? x - alone.size.cx / 2
                 : align == gfx::HAlign::Right ? x - alone.size.cx
                                                : x;
    return alone;
}

// True when the page shows `text` centred (or as aligned) at x with its top at y, and nothing
// else in the text's own cell, so a box drawn around it does not matter.
inline bool ShowsText(const gfx::Bitmap& page, const std::string& text, const gfx::Font& font,
                      int32_t x, int32_t y, gfx::Color colour = gfx::kBlack,
                      gfx::HAlign align = gfx::HAlign::Center)
{
    const TextAlone alone = WriteAlone(page, text, font, x, y, colour, align);
    bool inked = false;
    for (int32_t j = y - 1; j < y + alone.size.cy - 2; ++j) {
        for (int32_t i = alone.left - 1; i <= alone.left + alone.size.cx + 1 && i < page.Width();
             ++i) {
            if (page.Pixel(i, j) != alone.pixels.Pixel(i, j))
                return false;
            inked = inked || alone.pixels.Pixel(i, j) != gfx::kWhite;
        }
    }
    return inked;
}

// True when every pixel that `text` inks fully in `colour` has that colour on the page: the text
// lies over whatever the page drew beneath it.
inline bool ContainsText(const gfx::Bitmap& page, const std::string& text, const gfx::Font& font,
                         int32_t x, int32_t y, gfx::Color colour = gfx::kBlack,
                         gfx::HAlign align = gfx::HAlign::Center)
{
    const TextAlone alone = WriteAlone(page, text, font, x, y, colour, align);
    int32_t inked = 0;
    const int32_t right = std::min(page.Width() - 1, alone.left + alone.size.cx + 1);
    for (int32_t j = std::max(0, y - 1); j < std::min(page.Height(), y + alone.size.cy); ++j) {
        for (int32_t i = std::max(0, alone.left - 1); i <= right; ++i) {
            if (alone.pixels.Pixel(i, j) != colour)
                continue;
            if (page.Pixel(i, j) != colour)
                return false;
            ++inked;
        }
    }
    return inked > 0;
}

/*
 * Measures text and font metrics without needing a window, by selecting the font into a canvas
 * over a throwaway one-pixel bitmap.
 */
#include "entry/EditorText.h"

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"

gfx::Size EditorTextExtent(const gfx::Font& font, std::string_view text)
{
    gfx::Bitmap probe(1, 1);
    gfx::Canvas dc(probe);
    dc.SetFont(font);
    return dc.TextExtent(text);
}

gfx::TextMetrics EditorFontMetrics(const gfx::Font& font)
{
    gfx::Bitmap probe(1, 1);
    gfx::Canvas dc(probe);
    dc.SetFont(font);
    return dc.GetTextMetrics();
}

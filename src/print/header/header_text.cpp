// The text primitive of the printed headers: a text in a font, underlined when asked.
#include "app/LogWindow.h"
#include "platform/gfx/Trunc.h"
#include "platform/gfx/Canvas.h"

int PrintHost::DrawHeaderText(gfx::Canvas& dc, std::string_view text, const gfx::Font& font,
                              int32_t x, int32_t y, bool underline, int32_t endX)
{
    dc.SetFont(font);
    dc.TextOut(x, y, text);
    if (!underline)
        return 1;
    const gfx::Size extent = dc.TextExtent(text);
    // An empty value keeps its underline where a text of the well block would have it.
    const int32_t below = text.empty() ? Trunc(1.6 * win().printRowHeight) : extent.cy;
    dc.MoveTo(x, y + below);
    dc.LineTo(endX < 1 ? x + extent.cx : endX, y + below);
    return 1;
}

void PrintHost::DrawHeaderUnderline(gfx::Canvas& dc, int32_t x1, int32_t x2, int32_t y)
{
    const gfx::Pen entryPen = dc.SetPen({gfx::PenStyle::Solid, 3, gfx::kBlack});
    dc.MoveTo(x1, y);
    dc.LineTo(x2, y);
    dc.SetPen(entryPen);
}

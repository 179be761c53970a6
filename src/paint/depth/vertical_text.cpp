// Text written character under character, for the narrow depth columns and headings.
#include "paint/depth/VerticalText.h"

#include "platform/gfx/Canvas.h"

void DrawVerticalText(gfx::Canvas& dc, std::string_view text, int32_t x, int32_t y, int32_t step)
{
    const gfx::TextAlign align = dc.SetTextAlign({gfx::HAlign::Center, gfx::VAlign::Top});
    const gfx::BkMode mode = dc.SetBkMode(gfx::BkMode::Transparent);
    for (std::size_t k = 0; k < text.size(); ++k, y += step)
        dc.TextOut(x, y, text.substr(k, 1));
    dc.SetTextAlign(align);
    dc.SetBkMode(mode);
}

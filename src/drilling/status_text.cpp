/*
 * Draws one line of black text on opaque white, so new figures cover old ones; x and y mark its
 * bottom left corner.
 */
#include "drilling/StatusText.h"

#include "app/LogWindow.h"

void DrawStatusText(LogWindow& w, int32_t x, int32_t y, std::string_view text)
{
    w.DrawOnClient([&](gfx::Canvas& dc) {
        dc.Save();
        dc.SetTextColor(gfx::kBlack);
        dc.SetBkColor(gfx::kWhite);
        dc.SetBkMode(gfx::BkMode::Opaque);
        dc.SetTextAlign(gfx::TextAlign{gfx::HAlign::Left, gfx::VAlign::Bottom});
        dc.TextOut(x, y, text);
        dc.Restore();
    });
}

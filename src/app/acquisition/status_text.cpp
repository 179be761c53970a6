// The drilling status panel's lines and its drilling box, drawn into the panel's paint or live
// onto the window.
#include "app/acquisition/StatusText.h"

#include "app/LogWindow.h"
#include "app/acquisition/WindowAcquisitionPeers.h"
#include "paint/page/GuardScope.h"

namespace {

constexpr gfx::Color kDrillingBoxColour = gfx::Rgb(0, 255, 0);

} // namespace

void DrawOnPanel(LogWindow& w, const std::function<void(gfx::Canvas&)>& draw)
{
    if (w.acquisitionPeers->statusPanelCanvas) {
        draw(*w.acquisitionPeers->statusPanelCanvas);
        return;
    }
    // Showing a live drawing may make the window paint itself first; that paint's panel then
    // knows that it runs inside a drawing.
    const GuardScope live(w.acquisitionPeers->liveStatusDrawing);
    w.DrawOnClient(draw);
}

const gfx::Font& StatusFont(const LogWindow& w)
{
    return w.largeTitleFont;
}

void DrawStatusText(LogWindow& w, int32_t x, int32_t y, std::string_view text, gfx::VAlign align)
{
    DrawOnPanel(w, [&](gfx::Canvas& dc) {
        dc.Save();
        dc.SetFont(StatusFont(w));
        dc.SetTextColor(gfx::kBlack);
        dc.SetBkColor(gfx::kWhite);
        dc.SetBkMode(gfx::BkMode::Opaque);
        dc.SetTextAlign(gfx::TextAlign{gfx::HAlign::Left, align});
        dc.TextOut(x, y, text);
        dc.Restore();
    });
}

void DrawDrillingBox(gfx::Canvas& dc, const LogWindow& w, const paint::LogGeometry& geometry, int32_t centre)
{
    const int32_t cw = geometry.CharWidth();
    gfx::Rect box{centre - 9 * cw, 4 * cw, centre + 9 * cw, 6 * cw};
    dc.Save();
    dc.SetFont(StatusFont(w));
    dc.FillRect(box, gfx::Brush::Solid(kDrillingBoxColour));
    dc.SetBkMode(gfx::BkMode::Transparent);
    dc.DrawText(box, "          DRILLING          ",
                gfx::kDtCenter | gfx::kDtVCenter | gfx::kDtSingleLine);
    dc.Restore();
}

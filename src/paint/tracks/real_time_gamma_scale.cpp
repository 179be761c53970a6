// The real-time gamma curve's scale, written across the rate track under the log.
#include <algorithm>
#include <array>

#include "paint/LogRenderer.h"
#include "paint/layout/PrintChains.h"

namespace {

// Labels the gamma curve's axis: 0 at the rate track's left edge, the chosen full scale near the
// right, the title centred above and a black rule across the track.
constexpr std::array<const char*, 9> kFullScales = {"25",  "50",  "100", "150", "200",
                                                    "300", "500", "800", "1500"};

} // namespace

int LogPainter::DrawRealTimeGammaScale(gfx::Canvas& dc, int32_t y, int32_t h)
{
    const int32_t left = Printing() ? printRateTrackX : rateTrackX;
    const int32_t right = Printing() ? printDepthTrackX : depthTrackX;
    // On paper the caller's y places the scale; on screen y is not used and the scale hangs from
    // the bottom of the visible rows.
    const int32_t lineY = Printing() ? y : visibleBottomY + h;
    // The codes count from 1, so a code of 0 is held at 1 and reads "25", and one of 12 is held at
    // 9 and reads "1500".
    const auto code = static_cast<std::size_t>(std::clamp(rtGammaScaleCode, 1, 9));
    const gfx::Color colour = colourTable[colour_item::kTotalGas + 1].colour;

    dc.Save();
    dc.SetFont(Printing() ? printLabelFont : labelFont);
    dc.SetTextColor(Printing() ? PrintTextColour(colour) : colour);
    dc.SetBkMode(gfx::BkMode::Transparent);
    dc.SetTextAlign({gfx::HAlign::Center, gfx::VAlign::Top});
    // The middle of the scale has no number.
    dc.TextOut(left, lineY + h, "0");
    dc.TextOut(right - h, lineY + h, kFullScales[code - 1]);
    dc.TextOut((left + right) / 2, Trunc(lineY - 0.5 * h), "GAMMA  API");
    dc.SetPen(gfx::Pen{gfx::PenStyle::Solid, 1, gfx::kBlack});
    dc.MoveTo(left, lineY + h);
    dc.LineTo(right, lineY + h);
    dc.Restore();
    return 1;
}

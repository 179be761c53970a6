// The key of the gas curves in the heading strip: each curve's name in its colour, followed by
// a short sample of the line it is drawn with.
#include <algorithm>
#include <array>
#include <string>

#include "app/LogWindow.h"
#include "paint/layout/ItemPenStyle.h"
#include "platform/gfx/Canvas.h"
#include "wellfile/records/FixedText.h"

namespace {

constexpr int kIsoPentane = 6;
// The isopentane item carries this name whatever an older colour file called it.
constexpr const char* kIsoPentaneName = " IC5";

// Site profiles whose heading keys the temperature curve.
bool TemperatureKeyed(uint16_t profile)
{
    return profile == 4 || profile == 11 || profile == 64;
}

} // namespace

int LithoPainter::PaintCurveLegend(gfx::Canvas& dc)
{
    LogWindow& w = win();
    const int32_t U = w.charWidth;
    const int32_t R = w.rowHeight;
    int32_t x = w.gasTrackX - 5 * U - R;
    int32_t y = 2 * R + 2;
    if (w.drillingMode) {
        // The status panel takes the heading's place and leaves the key this corner.
        x += 100;
        y += 200;
    }
    if (w.imageComposition)
        x = w.gasTrackX + 2 * U;
    const int32_t spacing = R + 5;
    const int32_t sampleLength = 4 * U;

    SetFixedText(w.colourTable[kIsoPentane].name, kIsoPentaneName);
    std::array<int, 10> items{};
    int count = 0;
    for (int k = colour_item::kTotalGas; k < colour_item::kTotalGas + LogPainter::kGasCurveCount; ++k)
        items[static_cast<std::size_t>(count++)] = k;
    if (w.SwitchOn(LogPainter::kSwitchCo2))
        items[static_cast<std::size_t>(count++)] = colour_item::kCo2;
    if (w.SwitchOn(LogPainter::kSwitchTemperature) && TemperatureKeyed(w.siteProfile))
        items[static_cast<std::size_t>(count++)] = colour_item::kTemperature;
    // The key belongs to the heading: moved down for the status panel, it stops short of the
    // log rows rather than lying over the gas curves.
    if (w.drillingMode && !w.imageComposition)
        y = std::max(2 * R + 2, std::min(y, w.logTopY - count * spacing - 2));

    const gfx::Pen entryPen = dc.CurrentPen();
    const gfx::BkMode entryMode = dc.SetBkMode(gfx::BkMode::Transparent);
    const gfx::Color entryText = dc.SetTextColor(gfx::kBlack); // each entry sets its own
    dc.SetTextAlign({gfx::HAlign::Left, gfx::VAlign::Bottom});
    for (int i = 0; i < count; ++i) {
        const auto k = static_cast<std::size_t>(items[static_cast<std::size_t>(i)]);
        const COLORITEM& item = w.colourTable[k];
        const gfx::Color colour = item.colour;
        const int32_t lineWidth = item.width;
        const int32_t style = item.style;
        const std::string label(FixedText(item.name));
        dc.SetTextColor(colour);
        dc.TextOut(x, static_cast<int32_t>(y + 1.5 * R), label);
        dc.SetPen(w.colourPens[k]);
        const int32_t left = x + dc.TextExtent(label).cx + 4;
        const int32_t lineY = y + spacing;
        if (style != 0) {
            // A styled pen of any width draws solid, so a wide styled item is keyed as that many
            // styled 1-px lines.
            dc.SetPen({PenStyleOf(style), 1, colour});
            for (int32_t line = 0; line < lineWidth; ++line) {
                dc.MoveTo(left, lineY + line);
                dc.LineTo(left + sampleLength, lineY + line);
            }
        } else {
            dc.MoveTo(left, lineY);
            dc.LineTo(left + sampleLength, lineY);
        }
        dc.SetPen(entryPen);
        y += spacing;
    }
    dc.SetPen(entryPen);
    dc.SetBkMode(entryMode);
    dc.SetTextColor(entryText);
    return 1;
}

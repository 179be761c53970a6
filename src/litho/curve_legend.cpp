// The key of the gas curves in the heading strip: each curve's name in its colour, followed by
// a short sample of the line it is drawn with.
#include <algorithm>
#include <string>
#include <vector>

#include "paint/LogRenderer.h"
#include "litho/ImageLegends.h"
#include "paint/layout/ItemPenStyle.h"
#include "platform/gfx/Canvas.h"
#include "wellfile/records/FixedText.h"

namespace {

constexpr std::size_t kIsoPentane = 6;
// The isopentane item carries this name whatever an older colour file called it.
constexpr const char* kIsoPentaneName = " IC5";

// Site profiles whose heading keys the temperature curve.
bool TemperatureKeyed(uint16_t profile)
{
    return profile == 4 || profile == 11 || profile == 64;
}

// The colour items the legend keys, top to bottom.
std::vector<std::size_t> KeyedItems(const LogRenderer& w)
{
    std::vector<std::size_t> items;
    const int gasItemsEnd = colour_item::kTotalGas + LogPainter::kGasCurveCount;
    for (int k = colour_item::kTotalGas; k < gasItemsEnd; ++k)
        items.push_back(static_cast<std::size_t>(k));
    if (w.SwitchOn(LogPainter::kSwitchCo2))
        items.push_back(colour_item::kCo2);
    if (w.SwitchOn(LogPainter::kSwitchTemperature) && TemperatureKeyed(w.View().SiteProfile()))
        items.push_back(colour_item::kTemperature);
    return items;
}

std::string LabelOf(const LogRenderer& w, std::size_t item)
{
    return item == kIsoPentane ? kIsoPentaneName : std::string(FixedText(w.colourTable[item].name));
}

int32_t SampleLength(const LogRenderer& w) { return 4 * w.charWidth; }

} // namespace

int32_t CurveLegendWidth(LogRenderer& w, gfx::Canvas& dc)
{
    int32_t widest = 0;
    for (const std::size_t item : KeyedItems(w))
        widest = std::max(widest, dc.TextExtent(LabelOf(w, item)).cx);
    return widest + 4 + SampleLength(w);
}

int LithoPainter::PaintCurveLegend(gfx::Canvas& dc)
{
    LogRenderer& w = renderer();
    const int32_t U = w.charWidth;
    const int32_t R = w.rowHeight;
    int32_t x = w.gasTrackX - 5 * U - R;
    int32_t y = 2 * R + 2;
    const int32_t spacing = R + 5;
    const int32_t sampleLength = SampleLength(w);

    SetFixedText(w.colourTable[kIsoPentane].name, kIsoPentaneName);
    const std::vector<std::size_t> items = KeyedItems(w);
    const auto count = static_cast<int32_t>(items.size());
    const gfx::Font entryFont = dc.CurrentFont();
    if (w.Request().ForImage()) {
        // The image's heading has no status panel; its labels take the image's own label font,
        // which grows with the rows of a 300-dpi image.
        x = PlaceImageLegends(w, dc).curveX;
        dc.SetFont(w.labelFont);
    } else if (w.View().DrillingMode()) {
        // The status panel takes the heading's place and leaves the key this corner. The key
        // belongs to the heading: moved down, it stops short of the log rows rather than lying
        // over the gas curves.
        x += 100;
        y = std::max(2 * R + 2, std::min(y + 200, w.logTopY - count * spacing - 2));
    }

    const gfx::Pen entryPen = dc.CurrentPen();
    const gfx::BkMode entryMode = dc.SetBkMode(gfx::BkMode::Transparent);
    const gfx::Color entryText = dc.SetTextColor(gfx::kBlack); // each entry sets its own
    dc.SetTextAlign({gfx::HAlign::Left, gfx::VAlign::Bottom});
    for (const std::size_t k : items) {
        const COLORITEM& item = w.colourTable[k];
        const gfx::Color colour = item.colour;
        const int32_t lineWidth = item.width;
        const int32_t style = item.style;
        const std::string label = LabelOf(w, k);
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
    dc.SetFont(entryFont);
    dc.SetBkMode(entryMode);
    dc.SetTextColor(entryText);
    return 1;
}

// The mud weight in and out of one record as bars with their values, at the gas track's left
// edge or inside a custom track.
#include <cstdio>

#include "paint/LogRenderer.h"
#include "paint/tracks/RateTrackSpan.h"

namespace {

// Weights at or below this are no reading.
constexpr float kLowestWeight = 2.0f;

} // namespace

void LogPainter::DrawMudWeightBars(gfx::Canvas& dc, const RECORD& record, int32_t trackWidth,
                                   int32_t h, int32_t y, int32_t x0)
{
    const bool customTrack = trackWidth > 0;
    double pixelsPerPound = 0;
    int32_t left = x0;
    if (customTrack) {
        // 30 pounds per gallon across the custom track.
        pixelsPerPound = trackWidth / 30.0;
    } else {
        // 40 pounds per gallon across the gas track.
        left = Printing() ? printGasTrackX : gasTrackX;
        const int32_t cell = Printing() ? printGasUnitWidth : gasCellWidth;
        pixelsPerPound = gasCellCount * cell * 0.025;
    }
    const float weightIn = record.mudWeightIn;
    const float weightOut = record.mudWeightOut;

    dc.Save();
    dc.SetPen(Printing() ? printPens[kPrintRatePen] : colourPens[colour_item::kRates]);
    dc.SetFont(Printing() ? printLabelFont : dataFont);
    if (customTrack)
        dc.SetBkMode(gfx::BkMode::Opaque);
    const auto drawBar = [&](float weight, int32_t barY, int32_t textY, const char* label) {
        if (weight <= kLowestWeight)
            return;
        const int32_t end = PixelFromPosition(left + weight * pixelsPerPound);
        dc.MoveTo(left, barY);
        dc.LineTo(end, barY);
        char text[32];
        std::snprintf(text, sizeof text, " %2.1f %s", static_cast<double>(weight), label);
        dc.TextOut(PixelFromPosition(left + weight * pixelsPerPound + h), textY, text);
    };
    const int32_t inY = PixelFromPosition(y - 0.5 * h);
    const int32_t outY = PixelFromPosition(y + 0.5 * h);
    if (customTrack) {
        drawBar(weightIn, inY, y, "IN");
        drawBar(weightOut, outY, y + h, "OUT");
    } else {
        drawBar(weightIn, inY, y - h, "IN");
        drawBar(weightOut, outY, y, "OUT");
    }
    dc.Restore();
}

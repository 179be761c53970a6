// The mud-temperature curve: a linear scale per record, one line segment per row.
#include <algorithm>

#include "paint/LogRenderer.h"
#include "paint/tracks/RateTrackSpan.h"

namespace {

// Draws mud temperature as joined segments across the gas track and fills in temperatures between
// two known values. A record's scale type picks the origin and spacing that TemperatureToX turns
// into a pixel held within the track. DrawTemperatureCurve starts from the record before its
// first, so that record must exist; InterpolateTemperatureRows relies on this to join the rows it
// draws one at a time.
struct TemperatureScale {
    float origin;                         // degrees at the track's left edge
    double unitsPerDegree;                // second gas units per degree
};

TemperatureScale ScaleOfType(int32_t scaleType)
{
    switch (scaleType) {
    case 1:
        return {100, 0.5};
    case 2:
        return {120, 0.5};
    case 3:
        return {120, 0.25};
    default:
        return {140, 0.25};
    }
}

} // namespace

int32_t LogPainter::TemperatureToX(float temperature, int32_t scaleType) const
{
    const int32_t left = Printing() ? printGasTrackAltX : gasTrackAltX;
    const int32_t right = Printing() ? printGasTrackRight : gasTrackRight;
    const int32_t unit = Printing() ? printSecondGasUnitWidth : secondGasCellWidth;
    const TemperatureScale scale = ScaleOfType(scaleType);
    // With scale type 1 and a unit of 4 pixels a degree takes 2 pixels, so 130 degrees stands 60
    // pixels right of the track's left edge.
    const double perDegree = unit * scale.unitsPerDegree;
    const int32_t x = PixelFromPosition(left + perDegree * (temperature - scale.origin));
    if (x < left)
        return left;
    return std::min(x, right);
}

void LogPainter::DrawTemperatureCurve(gfx::Canvas& dc, const RECORD* first, int32_t h,
                                      int32_t y0, int32_t rows)
{
    const int mode = Request().scaleMode;
    const bool coarse = mode == 3 || mode == 4;
    dc.Save();
    dc.SetPen(Printing() ? printPens[kPrintTemperaturePen]
                       : colourPens[colour_item::kTemperature]);
    int32_t previousX = TemperatureToX(first[-1].temperature, first[-1].temperatureScaleType);
    const RECORD* record = first;
    int32_t y = y0;
    for (int32_t row = 0; row < rows; ++row) {
        if (PastWellDepth(record->depth))
            break;
        int32_t groupSize = 1;
        // A coarse row plots its group's maximum, on the scale type of the group's first record.
        const float value = coarse ? TemperatureGroupMax(record, groupSize) : record->temperature;
        const int32_t x = TemperatureToX(value, record->temperatureScaleType);
        dc.MoveTo(previousX, y);
        dc.LineTo(x, y + h);
        previousX = x;
        y += h;
        record += coarse ? groupSize : 1;
    }
    dc.Restore();
}

void LogPainter::InterpolateTemperatureRows(gfx::Canvas& dc, RECORD* first, int32_t target,
                                            int32_t y, int32_t count)
{
    if (count < 0)
        return;
    // The step spreads the change over count + 1 records, so the last one reaches the target: from
    // 100 to 130 with a count of 2, the records become 110, 120 and 130. The check above also
    // keeps the divisor from being zero.
    const float step = (static_cast<float>(target) - first[-1].temperature) /
                       static_cast<float>(count + 1);
    for (int32_t i = 0; i <= count; ++i, y += rowHeight) {
        RECORD& record = first[i];
        // A clamped record is where the next one continues from.
        record.temperature = std::max(first[i - 1].temperature + step, 0.0f);
        // The new value has to be stored before this call, which reads it from the record and
        // takes the segment's start from the record before.
        DrawTemperatureCurve(dc, &record, rowHeight, y, 1);
    }
}

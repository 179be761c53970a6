// The CO2 curve over the gas track: one point per row, linear or logarithmic, or mirrored.
#include <algorithm>
#include <array>
#include <cmath>

#include "paint/LogRenderer.h"
#include "paint/tracks/RateTrackSpan.h"

namespace {

// Percent over the whole gas track for the scale codes 1 to 5.
constexpr std::array<double, 5> kCo2FullScales = {3.5, 7, 17.5, 35, 70};

struct Co2Track {
    int32_t left = 0;
    int32_t right = 0;
    double pixelsPerPercent = 0;
};

// The gas track's edges and the linear scale; a scale code the window cannot use reads as 1.
Co2Track Co2TrackOf(LogPainter& p)
{
    const int32_t stored = p.View().Settings().co2ScaleCode;
    const int32_t code = stored < 1 || stored > 5 ? 1 : stored;
    if (code != stored)
        p.TellCo2ScaleCode(code);
    const int32_t left = p.Printing() ? p.printGasTrackX : p.gasTrackX;
    const int32_t right = p.Printing() ? p.printGasTrackRight : p.gasTrackRight;
    const int32_t width =
        p.Printing() ? p.gasCellCount * p.printGasUnitWidth : p.gasCellCount * p.gasCellWidth;
    return {left, right, width / kCo2FullScales[static_cast<std::size_t>(code - 1)]};
}

int32_t Co2ToX(const LogPainter& p, const Co2Track& t, float percent)
{
    if (!p.Options().gasLogScale) {
        const int32_t x = PixelFromPosition(t.left + percent * t.pixelsPerPercent);
        return std::clamp(x, t.left, t.right);
    }
    if (percent <= 0)
        return t.left;
    // Four decades from 0.01 % to 100 %.
    const double share = std::log(100.0 * percent) / std::log(10000.0);
    return std::clamp(PixelFromPosition(t.left + share * (t.right - t.left)), t.left, t.right);
}

// The rows of either CO2 curve. A row whose point and the one before both lie on the zero edge
// draws nothing; the normal curve also lifts the pen for a zero after a value.
template <class ToX>
void DrawCo2Rows(LogPainter& p, gfx::Canvas& dc, const RECORD* first, int32_t rows, int32_t h,
                 int32_t y0, int32_t previousX, int32_t zeroEdge, bool lineToZero, ToX toX)
{
    const LogPainter& w = p;
    const bool coarse = w.Request().scaleMode == 3 || w.Request().scaleMode == 4;
    const RECORD* record = first;
    int32_t y = y0;
    for (int32_t row = 0; row < rows; ++row) {
        if (w.PastWellDepth(record->depth))
            break;
        int32_t groupSize = 1;
        const float value = coarse ? p.Co2GroupMax(record, groupSize) : record->co2;
        const int32_t x = toX(value);
        if (x != zeroEdge || previousX != zeroEdge) {
            dc.MoveTo(previousX, y);
            if (lineToZero || x != zeroEdge)
                dc.LineTo(x, y + h);
        }
        y += h;
        previousX = x;
        const int32_t depth = record->depth;
        record += groupSize;
        if (depth >= w.View().CurrentDepth() || depth < w.View().StartDepth())
            break;
    }
}

} // namespace

void LogPainter::DrawCo2Curve(gfx::Canvas& dc, const RECORD* first, int32_t rows, int32_t h,
                              int32_t y0, int form)
{
    if (View().Settings().reverseCo2Curve && !options_.gasLogScale) {
        DrawCo2CurveReversed(dc, first, rows, h, y0, form);
        return;
    }
    const Co2Track track = Co2TrackOf(*this);
    const auto toX = [&](float percent) { return Co2ToX(*this, track, percent); };
    dc.Save();
    dc.SetPen(Printing() ? printPens[kPrintCo2Pen] : colourPens[colour_item::kCo2]);
    const int32_t start = form ? toX(first[-1].co2) : track.left;
    DrawCo2Rows(*this, dc, first, rows, h, y0, start, track.left, false, toX);
    dc.Restore();
}

void LogPainter::DrawCo2CurveReversed(gfx::Canvas& dc, const RECORD* first, int32_t rows,
                                      int32_t h, int32_t y0, int form)
{
    const Co2Track track = Co2TrackOf(*this);
    const auto mirrored = [&](float percent) {
        return std::clamp(PixelFromPosition(track.right - percent * track.pixelsPerPercent),
                          track.left, track.right);
    };
    dc.Save();
    if (!Printing())
        dc.SetPen(colourPens[colour_item::kCo2]);
    else if (PrintInColour())
        dc.SetPen(printPens[kPrintCo2Pen]);
    else
        dc.SetPen(gfx::Pen{gfx::PenStyle::Solid, h / 6, gfx::kBlack});
    const int32_t start = form ? mirrored(first[-1].co2) : track.right;
    DrawCo2Rows(*this, dc, first, rows, h, y0, start, track.right, true, mirrored);
    dc.Restore();
}

// The CO2 curve over the gas track: one point per row, linear or logarithmic, or mirrored.
#include <algorithm>
#include <array>
#include <cmath>

#include "app/LogWindow.h"
#include "paint/tracks/RateTrackSpan.h"

namespace {

constexpr int kPrintCo2Pen = 18;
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
    int32_t& code = p.win().wellSettings.co2ScaleCode;
    if (code < 1 || code > 5)
        code = 1;
    const int32_t left = p.printing ? p.printGasTrackX : p.gasTrackX;
    const int32_t right = p.printing ? p.printGasTrackRight : p.gasTrackRight;
    const int32_t width = p.printing ? p.gasCellCount * p.printGasUnitWidth
                                     : p.gasCellCount * p.gasCellWidth;
    return {left, right, width / kCo2FullScales[static_cast<std::size_t>(code - 1)]};
}

int32_t Co2ToX(const LogPainter& p, const Co2Track& t, float percent)
{
    if (!p.gasLogScale)
        return std::clamp(PixelFromPosition(t.left + percent * t.pixelsPerPercent), t.left, t.right);
    if (percent <= 0)
        return t.left;
    // Four decades from 0.01 % to 100 %.
    const double share = std::log(100.0 * percent) / std::log(10000.0);
    return std::clamp(PixelFromPosition(t.left + share * (t.right - t.left)), t.left, t.right);
}

bool PastLoggedSpan(const LogWindow& w, int32_t depth)
{
    return depth >= w.currentDepth || depth < w.startDepth;
}

} // namespace

void LogPainter::DrawCo2Curve(gfx::Canvas& dc, const RECORD* first, int32_t rows, int32_t h,
                              int32_t y0, int form)
{
    if (win().wellSettings.reverseCo2Curve && !gasLogScale) {
        DrawCo2CurveReversed(dc, first, rows, h, y0, form);
        return;
    }
    const Co2Track track = Co2TrackOf(*this);
    const int mode = win().scaleMode;
    const bool coarse = mode == 3 || mode == 4;
    dc.Save();
    dc.SetPen(printing ? printPens[kPrintCo2Pen] : colourPens[colour_item::kCo2]);
    int32_t previousX = form ? Co2ToX(*this, track, first[-1].co2) : track.left;
    const RECORD* record = first;
    int32_t y = y0;
    for (int32_t row = 0; row < rows; ++row) {
        int32_t groupSize = 1;
        const float value = coarse ? Co2GroupMax(record, groupSize) : record->co2;
        const int32_t x = Co2ToX(*this, track, value);
        // A run of zeros stays on the edge without a line; a zero after a value drops back to it.
        if (x != track.left || previousX != track.left) {
            dc.MoveTo(previousX, y);
            if (x > track.left)
                dc.LineTo(x, y + h);
        }
        y += h;
        previousX = x;
        const int32_t depth = record->depth;
        record += groupSize;
        if (PastLoggedSpan(win(), depth))
            break;
    }
    dc.Restore();
}

void LogPainter::DrawCo2CurveReversed(gfx::Canvas& dc, const RECORD* first, int32_t rows,
                                      int32_t h, int32_t y0, int form)
{
    const Co2Track track = Co2TrackOf(*this);
    const int mode = win().scaleMode;
    const bool coarse = mode == 3 || mode == 4;
    const auto mirrored = [&](float percent) {
        return std::clamp(PixelFromPosition(track.right - percent * track.pixelsPerPercent),
                          track.left, track.right);
    };
    dc.Save();
    if (!printing)
        dc.SetPen(colourPens[colour_item::kCo2]);
    else if (printInColour)
        dc.SetPen(printPens[kPrintCo2Pen]);
    else
        dc.SetPen(gfx::Pen{gfx::PenStyle::Solid, h / 6, gfx::kBlack});
    int32_t previousX = form ? mirrored(first[-1].co2) : track.right;
    const RECORD* record = first;
    int32_t y = y0;
    for (int32_t row = 0; row < rows; ++row) {
        int32_t groupSize = 1;
        const float value = coarse ? Co2GroupMax(record, groupSize) : record->co2;
        const int32_t x = mirrored(value);
        if (x != track.right || previousX != track.right) {
            dc.MoveTo(previousX, y);
            dc.LineTo(x, y + h);
        }
        y += h;
        previousX = x;
        const int32_t depth = record->depth;
        record += groupSize;
        if (PastLoggedSpan(win(), depth))
            break;
    }
    dc.Restore();
}

// The real-time gamma curve over the rate track: two points a row, one for each foot of the record.
#include <algorithm>
#include <array>

#include "paint/LogRenderer.h"
#include "paint/tracks/RateTrackSpan.h"
#include "paint/tracks/GammaFullScales.h"

// Draws the gamma readings as one connected line down the rate track, with a point at the middle
// of each row and one at its bottom. On the coarse scales a row covers a group of records and both
// points take the group's maximum. A nonzero form leads in from the record before first, which
// must then be readable.
void LogPainter::DrawRealTimeGammaCurve(gfx::Canvas& dc, const RECORD* first, int32_t rows,
                                        int32_t h, int32_t y0, int form)
{
    const RateTrackSpan track = RateTrackOf(*this);
    // On a track 200 pixels wide with a full scale of 100, a reading of 130 would land at 260, so
    // toX holds it at the right edge.
    const double pixelsPerApi =
        static_cast<double>(track.right - track.left) / GammaFullScale(rtGammaScaleCode);
    const auto toX = [&](double api) {
        return std::clamp(PixelFromPosition(track.left + api * pixelsPerApi), track.left,
                          track.right);
    };
    // The logged gamma is drawn in whole API units.
    const auto whole = [](float api) { return static_cast<double>(PixelFromPosition(api)); };
    const int mode = Request().scaleMode;
    const bool coarse = mode == 3 || mode == 4;
    const int32_t halfRow = PixelFromPosition(0.5 * h);

    dc.Save();
    dc.SetPen(gfx::Pen{gfx::PenStyle::Solid, Printing() ? h / 10 + 1 : 2,
                       colourTable[colour_item::kRealTimeGamma].colour});
    if (form)
        dc.MoveTo(PixelFromPosition(track.left + first[-1].gammaSecond * pixelsPerApi), y0);
    const RECORD* record = first;
    int32_t y = y0;
    for (int32_t row = 0; row < rows; ++row) {
        int32_t groupSize = 1;
        const float firstFoot =
            coarse ? RealTimeGammaGroupMax(record, groupSize) : record->gammaFirst;
        const float secondFoot = coarse ? firstFoot : record->gammaSecond;
        int32_t x = toX(whole(firstFoot));
        if (row == 0 && !form)
            dc.MoveTo(x, y);
        const int32_t midY = PixelFromPosition(y + 0.5 * h);
        dc.LineTo(x, midY);
        x = toX(whole(secondFoot));
        dc.LineTo(x, midY + halfRow);
        y += h;
        // groupSize stays 1 unless the group call changed it, so the next row starts after the
        // records this one covered.
        record += groupSize;
    }
    dc.Restore();
}

// Repairs of one row's grid before its values are drawn again, and the lines that mark the row
// being edited.
#include <algorithm>

#include "paint/LogRenderer.h"
#include "paint/grid/HorizontalLine.h"
#include "wellfile/settings/ProfileSet.h"

namespace {

// Band kinds the editors and the live rows repair.
constexpr int kGasBand = 2;
constexpr int kPorBand = 4;
constexpr int kFluBand = 5;
constexpr int kCutBand = 6;
constexpr int kHdcaBand = 7;
constexpr int kRateBand = 8;
constexpr int kTotalGasPartBand = 18;
constexpr int kGasCellsBand = 19;
constexpr int kGasExtraBand = 20;

// Profiles whose partial gas band goes back to the rate track's x.
constexpr ProfileSet kGasBandAtRateTrack{{4}, {11}, {17}, {20}, {64}, {78}, {88}, {136}};

// One copy: width pixels from the source bitmap's x to the window's x.
struct Band {
    const gfx::Bitmap* source = nullptr;
    int32_t sourceX = 0;
    int32_t x = 0;
    int32_t width = 0;
};

} // namespace

void LogPainter::BlitGridBand(gfx::Canvas& dc, int kind, int32_t rowY, int32_t a, int32_t b)
{
    const int32_t h = rowHeight;
    // The default grid spans the log, so a track's band lies at the track's own x in it; the
    // logarithmic bitmaps are tiled from their track's x and start at their own x 0.
    const auto fromDefault = [&](int32_t x, int32_t width) {
        return Band{&grids.logRow, x, x, width};
    };
    const auto fromOwn = [](const gfx::Bitmap& bitmap, int32_t x, int32_t width) {
        return Band{&bitmap, 0, x, width};
    };
    const int32_t gasWidth = gasCellCount * gasCellWidth;
    Band band;
    if (a <= 0) {
        switch (kind) {
        case kGasBand: {
            const int32_t width = gasWidth + gasExtraCellCount * gasCellWidth;
            band = options_.gasLogScale ? fromOwn(grids.logGas1To10000, gasTrackX, width)
                                        : fromDefault(gasTrackX, width);
            break;
        }
        case kPorBand: band = fromDefault(porTrackX, porColumnCount * showCellWidth); break;
        case kFluBand: band = fromDefault(fluTrackX, fluColumnCount * showCellWidth); break;
        case kCutBand: band = fromDefault(cutTrackX, cutColumnCount * showCellWidth); break;
        case kHdcaBand: band = fromDefault(hdcaTrackX, hdcaColumnCount * showCellWidth); break;
        case kRateBand:
            band = options_.rateLogScale
                       ? fromOwn(grids.logRate01To100, rateTrackX, depthTrackX - rateTrackX)
                       : fromDefault(rateTrackX, depthTrackX - rateTrackX);
            break;
        case kTotalGasPartBand: band = fromDefault(gasTrackAltX, gasWidth); break;
        case kGasCellsBand: band = fromDefault(gasTrackX, gasWidth); break;
        case kGasExtraBand:
            band = fromDefault(gasTrackAltX, gasExtraCellCount * gasCellWidth);
            break;
        default: return;
        }
    } else {
        switch (kind) {
        case kPorBand:
            // The POR column has no bitmap of its own: its band of the default grid.
            band = Band{&grids.logRow, porTrackX, a, b};
            break;
        case kRateBand:
            band = options_.rateLogScale ? fromOwn(grids.logRate01To100, a, a - rateTrackX)
                                         : Band{&grids.logRow, rateTrackX, a, a - rateTrackX};
            break;
        case kGasBand:
            if (options_.gasLogScale)
                band = Band{&grids.logGas1To10000, a - gasTrackX, rateTrackX + h, 10 * gasCellWidth};
            else if (kGasBandAtRateTrack.Contains(View().SiteProfile()))
                band = Band{&grids.logRow, a, rateTrackX, 10 * gasCellWidth};
            else
                band = Band{&grids.logRow, a, a, 10 * gasCellWidth};
            break;
        default: return;
        }
    }
    if (band.width <= 0 || band.source->IsNull())
        return;
    dc.BitBlt(band.x, rowY, band.width, h, *band.source, band.sourceX, 0, gfx::BlitOp::SrcCopy);
}

bool LogPainter::RateRowHasOwnGrid(const RECORD& record) const
{
    const bool minutesPerFootLinear = !Request().rateFeetPerHour && !options_.rateLogScale;
    const uint16_t code = RowRateScaleCode(record);
    return minutesPerFootLinear && (code == 2 || code == 3);
}

void LogPainter::BlitRateRowGrid(gfx::Canvas& dc, const RECORD& record, int32_t rowY)
{
    if (!RateRowHasOwnGrid(record)) {
        BlitGridBand(dc, kRateBand, rowY, 0, 0);
        return;
    }
    dc.BitBlt(0, rowY, std::min(depthTrackX, grids.rateRow.Width()), rowHeight, grids.rateRow, 0,
              0, gfx::BlitOp::SrcCopy);
}

int LogPainter::DrawEditRowLines(gfx::Canvas& dc, int32_t y, bool upward, bool single)
{
    HorizontalLine(dc, rateTrackX, gasTrackX, y);
    if (!single)
        HorizontalLine(dc, rateTrackX, gasTrackX, upward ? y - rowHeight : y + rowHeight);
    return 1;
}

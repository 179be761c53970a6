#pragma once

#include <cstdint>

#include "paint/layout/LOGLAYOUT.h"

// The edges of the log's tracks as the mouse work reads them, and its x bands: which part of a
// row a pointer x falls in. a is the unit width, h the row height.
struct LogBands {
    explicit LogBands(const LOGLAYOUT& l, bool customTracksShown = false)
        : cw(l.charWidth > 0 ? l.charWidth : 1), h(l.rowHeight), rateLeft(l.rateTrackX),
          rateRight(l.depthTrackX), lithLeft(l.lithologyTrackX),
          lithRight(l.lithologyTrackX + 10 * l.lithCellWidth),
          cutRight(l.cutTrackX + l.cutColumnCount * l.showCellWidth), gasLeft(l.gasTrackX),
          gasRight(l.gasTrackRight), customLeft(l.customAreaWidth > 0 ? l.customAreaX : 0),
          logTop(l.logTopY), logBottom(l.logRect.bottom), rateUnit(l.rateUnitWidth),
          gasUnit(l.gasCellWidth), customShown(customTracksShown)
    {
    }

    int32_t RateUnit() const { return rateUnit < 1 ? cw : rateUnit; }
    int32_t GasUnit() const { return gasUnit < 1 ? cw : gasUnit; }
    bool CustomTracksAt(int32_t x) const { return customShown && customLeft > 0 && x > customLeft; }
    bool InsideRows(int32_t y) const { return logTop < y && y < logBottom; }

    bool SlideStart(int32_t x) const { return rateLeft < x && x < rateLeft + cw; }
    bool RatePopup(int32_t x) const { return rateLeft + cw < x && x < rateRight - 2 * cw; }
    bool MarkerStrip(int32_t x) const { return rateRight - 2 * h <= x && x <= rateRight; }
    bool ConnectionToggle(int32_t x) const { return rateRight - cw < x && x < rateRight + cw; }
    bool LithologyPopup(int32_t x) const { return lithLeft < x && x < lithRight; }
    bool ShowPopup(int32_t x) const
    {
        return (lithLeft - 3 * cw < x && x < lithLeft) || (lithRight < x && x < cutRight);
    }
    bool GasPopup(int32_t x) const { return gasLeft + cw < x && x < gasRight; }
    bool TripToggle(int32_t x) const { return gasLeft < x && x <= gasLeft + cw; }
    bool DowntimeStrip(int32_t x) const { return gasLeft + cw <= x && x <= gasLeft + 5 * h; }
    bool TopLine(int32_t x) const
    {
        return (rateLeft < x && x < rateRight) || (gasLeft < x && x < gasRight);
    }
    bool ElogDrag(int32_t x) const { return x > rateLeft + 2 * cw; }

    int32_t cw;
    int32_t h;
    int32_t rateLeft;
    int32_t rateRight;
    int32_t lithLeft;
    int32_t lithRight;                    // ten lithology units right of the lithology edge
    int32_t cutRight;
    int32_t gasLeft;
    int32_t gasRight;
    int32_t customLeft;                   // 0 when no custom tracks are laid out
    int32_t logTop;
    int32_t logBottom;

private:
    int32_t rateUnit;
    int32_t gasUnit;
    bool customShown;
};

#pragma once

#include <cstdint>

#include "wellfile/records/RECORD.h"

class LogPainter;

// The rate track's edges and unit: the screen's, or the printed log's while printing.
struct RateTrackSpan {
    int32_t left = 0;
    int32_t right = 0;
    int32_t unit = 0;
};
RateTrackSpan RateTrackOf(const LogPainter& painter);

// The record's feet-per-hour scale type, 1 to 8: types past 8 read as 5 and no type as 1.
int FeetPerHourScaleType(const RECORD& record);

// A plotting position in whole pixels, truncated toward zero. Out-of-range values (an infinite
// rate from a damaged record) are held far off the page instead of overflowing the integer.
int32_t PixelFromPosition(double position);

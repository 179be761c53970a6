// Coarse-row group values of later work that the value plotting already calls.
#include "paint/LogPainter.h"

float LogPainter::AverageRateOverGroup(const RECORD*, int32_t&, int)
{
    // Not yet built: the mean rate in min/ft of a coarse row's records; stores their count.
    return 0;
}

float LogPainter::GroupMaxTemperature(const RECORD*, int32_t&)
{
    // Not yet built: the highest temperature of a coarse row's records; stores their count.
    return 0;
}

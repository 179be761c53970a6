// The printed rate track's own painters, which the rate curve calls on paper.
#include "paint/LogPainter.h"

void LogPainter::DrawPrintedRateGrid(gfx::Canvas&, const RECORD*, int32_t, int32_t, int32_t)
{
    // Not yet built: draws the printed rate grid of the rows and sets the off-scale limit to its
    // last grid line.
}

int LogPainter::DrawRateCurveFootByFootPrint(gfx::Canvas&, const RECORD*, int32_t, int32_t,
                                             int32_t)
{
    // Not yet built: draws the rate curve one foot at a time on the coarse printed logs.
    return 0;
}

// Painters of the alternative gas layout, whose two tracks are drawn by later work.
#include "paint/LogPainter.h"

void LogPainter::DrawAlternativeGasScaleLabels(gfx::Canvas&, const RECORD&, int32_t, int32_t,
                                               int)
{
    // Not yet built: writes the scale labels of the alternative gas layout's two tracks.
}

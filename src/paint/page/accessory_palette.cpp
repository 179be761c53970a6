// The lithology accessory palette and the accessory bitmaps placed from it.
#include "paint/LogPainter.h"

void LogPainter::DrawAccessoryPalette(gfx::Canvas&)
{
    // Not yet built: draws one palette cell per accessory bitmap and records the cells in hits.
}

void LogPainter::DrawAccessoryBitmapHalf(gfx::Canvas&, int32_t, int32_t, int32_t)
{
    // Not yet built: draws an accessory bitmap at half its size.
}

// Track painters of later work that the page loop already calls in their place and order.
#include "paint/LogPainter.h"

void LogPainter::DrawAccessoryColumn(gfx::Canvas&, int32_t, int32_t, const RECORD*)
{
    // Not yet built: draws the lithology accessory symbols of the page.
}

void LogPainter::DrawPictureMarkers(gfx::Canvas&)
{
    // Not yet built: marks the depths of the well's cuttings pictures.
}

int LogPainter::FindPictureAtDepth(int32_t, int32_t)
{
    // Not yet built: the index of the well's picture at a row depth; -1 when none.
    return -1;
}

void LogPainter::DrawPicture(gfx::Canvas&, int32_t, int32_t, int32_t, int32_t, int)
{
    // Not yet built: draws one cuttings picture rising from its row.
}

// Image capture and grid bands that the drag-gas keys call before they are built.
#include "paint/LogPainter.h"

int LogPainter::RestoreScreenRect(gfx::Canvas&, const gfx::Bitmap&, const gfx::Rect&)
{
    // Not yet built: copies the captured bitmap back onto the window at the rectangle.
    return 1;
}

void LogPainter::BlitGridBand(gfx::Canvas&, int, int32_t, int32_t, int32_t)
{
    // Not yet built: copies one row of a track's grid bitmap onto the window.
}

// Grid bands that the drag-gas keys call before they are built.
#include "paint/LogPainter.h"

void LogPainter::BlitGridBand(gfx::Canvas&, int, int32_t, int32_t, int32_t)
{
    // Not yet built: copies one row of a track's grid bitmap onto the window.
}

#include "paint/LogPainter.h"

void LogPainter::ComposePageImage()
{
    // Not yet built: composes the log page off screen for sideways scrolling.
}

void LogPainter::Paint(gfx::Canvas&, bool, const gfx::Rect&)
{
    // Not yet built: paints the log page of the open well.
}

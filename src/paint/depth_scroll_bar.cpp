#include "paint/LogPainter.h"

void LogPainter::RecreateDepthScrollBar()
{
    // Not yet built: makes the vertical scroll bar again at the log rectangle's right edge.
}

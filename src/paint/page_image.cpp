#include "paint/LogPainter.h"

void LogPainter::ComposePageImage()
{
    // Not yet built: composes the log page off screen for sideways scrolling.
}

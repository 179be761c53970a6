#include "paint/LogPainter.h"

void LogPainter::SetPictureFolder()
{
    // Not yet built: computes the well's picture folder beneath the data or the well folder.
}

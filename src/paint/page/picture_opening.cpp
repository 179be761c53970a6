// Opening a cuttings picture in the picture editor.
#include "paint/LogPainter.h"

int LogPainter::OpenPictureInPaint(int32_t)
{
    // Not yet built: starts the picture editor on the picture file.
    return 0;
}

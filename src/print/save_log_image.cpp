// Saving a depth interval of the log as an image file.
#include "print/PrintHost.h"

void PrintHost::CmSaveAsImage()
{
    // Not yet built: writes a depth interval of the log into an image file.
}

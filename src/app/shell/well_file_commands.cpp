// Services of later parts of the shell that the painting calls before those parts are built.
#include "app/LogWindow.h"

void LogWindow::LoadOffsetWellRecords()
{
    // Not yet built: reads the offset well's records for its rate curve.
}

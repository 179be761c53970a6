// Services of the mouse work that the scroll and key handlers call before it is built.
#include "app/LogWindow.h"

void LogWindow::ApplyGasBlockShift()
{
    // Not yet built: ends the drag-gas function and writes the shifted gas values.
}

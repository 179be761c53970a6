// Services of the mouse work that the scroll and key handlers call before it is built.
#include "app/LogWindow.h"

void LogWindow::HideTooltip()
{
    // Not yet built: hides the tooltip text control of the hover aids when it shows.
}

void LogWindow::ApplyGasBlockShift()
{
    // Not yet built: ends the drag-gas function and writes the shifted gas values.
}

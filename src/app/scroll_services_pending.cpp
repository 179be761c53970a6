// Services of the quick-view bar and the mouse work that the size, scroll and key handlers call
// before those parts are built.
#include "app/LogWindow.h"
#include "app/QBTNDLG.h"

void QBTNDLG::Reposition()
{
    // Not yet built: moves the quick-view bar beside the menu bar of the moved main window.
}

void LogWindow::HideTooltip()
{
    // Not yet built: hides the tooltip text control of the hover aids when it shows.
}

void LogWindow::ApplyGasBlockShift()
{
    // Not yet built: ends the drag-gas function and writes the shifted gas values.
}

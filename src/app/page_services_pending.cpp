// Services of the quick-view bar that the log paint calls before it is built.
#include "app/LogWindow.h"
#include "app/QBTNDLG.h"

QBTNDLG::QBTNDLG(LogWindow&, int, int)
{
    // Not yet built: builds the quick-view bar and its eight buttons for the owner.
}

void QBTNDLG::Create()
{
    // Not yet built: creates the quick-view bar's window beside the log.
}

// Services of the well transfer that the main window's commands call before it is built.
#include "platform/ui/StandardIds.h"
#include "transfer/LIVEUSERDLG.h"
#include "transfer/WellTransfer.h"

LIVEUSERDLG::LIVEUSERDLG(LogWindow&, int)
{
    // Not yet built: the live user setup dialog.
}

int LIVEUSERDLG::Execute()
{
    // Not yet built: runs the live user setup.
    return ui::IDCANCEL;
}

void WellTransfer::CloseMailHelper()
{
    // Not yet built: asks the mail helper program to close.
}

// The live user setup dialog, before its subsystem builds it.
#include "platform/ui/StandardIds.h"
#include "transfer/LIVEUSERDLG.h"

LIVEUSERDLG::LIVEUSERDLG(LogWindow&, int)
{
    // Not yet built: the live user setup dialog.
}

int LIVEUSERDLG::Execute()
{
    // Not yet built: runs the live user setup.
    return ui::IDCANCEL;
}

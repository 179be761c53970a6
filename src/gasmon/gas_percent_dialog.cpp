// Services of the gas monitor that the main window's commands call before it is built.
#include "gasmon/GasPercDlg.h"
#include "platform/ui/StandardIds.h"

GasPercDlg::GasPercDlg(LogWindow&, int, RECORD&)
{
    // Not yet built: the test-gas values dialog on the record.
}

int GasPercDlg::Execute()
{
    // Not yet built: runs the test-gas values dialog.
    return ui::IDCANCEL;
}

// The lag calculator that the main window's command opens, before it is built.
#include "drilling/LagCalcDlg.h"
#include "platform/ui/StandardIds.h"

LagCalcDlg::LagCalcDlg(LogWindow&, int)
{
    // Not yet built: the lag calculator dialog.
}

int LagCalcDlg::Execute()
{
    // Not yet built: runs the lag calculator.
    return ui::IDCANCEL;
}

#include "curves/custom/CustCfgDlg.h"

#include "platform/ui/StandardIds.h"

CustCfgDlg::CustCfgDlg(LogWindow&, CUSTCHARTCFGEX&, int32_t) {}

int CustCfgDlg::Execute()
{
    // Not yet built: runs the setup dialog on the layout, from the track it was opened on.
    return ui::IDCANCEL;
}

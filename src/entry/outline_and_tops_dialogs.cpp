// Services of data entry that the main window's commands call before it is built.
#include "entry/OutLineDlg.h"
#include "entry/tops/TopsDlg.h"
#include "platform/ui/StandardIds.h"

OutLineDlg::OutLineDlg(LogWindow&, int)
{
    // Not yet built: the outline dialog.
}

int OutLineDlg::Execute()
{
    // Not yet built: runs the outline dialog.
    return ui::IDCANCEL;
}

TopsDlg::TopsDlg(LogWindow&, int, std::vector<TOPSEX>&)
{
    // Not yet built: the formation tops editor on the tops.
}

int TopsDlg::Execute()
{
    // Not yet built: runs the formation tops editor.
    return ui::IDCANCEL;
}

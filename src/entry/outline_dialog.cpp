// The outline dialog, which the main window's outline command runs before it is built.
#include "entry/OutLineDlg.h"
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

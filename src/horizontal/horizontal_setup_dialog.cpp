// The horizontal setup dialog's window and its run.
#include "horizontal/HorzSetupDlg.h"

#include "platform/ui/StandardIds.h"

HorzSetupDlg::HorzSetupDlg(LogWindow& w, HorzDlg* openView, int /*resourceId*/)
    : owner(w), view(openView), image(std::make_unique<HORZSTATE>())
{
}

HorzSetupDlg::~HorzSetupDlg() = default;

int HorzSetupDlg::Execute()
{
    // Not yet built: runs the setup dialog on the state file's image; answers Cancel.
    return ui::IDCANCEL;
}

void HorzSetupDlg::Destroy(int)
{
    // Not yet built: closes the setup dialog's window, ending its run with the result.
}

void HorzSetupDlg::SetFocus()
{
    // Not yet built: brings the setup dialog to the front with the keyboard focus.
}

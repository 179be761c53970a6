// The New and Plug Back commands: the device links close, then the New Well File dialog runs in
// the command's mode; the open well's windows close only once the new well is made.
#include "app/LogWindow.h"
#include "app/shell/NewFileDlg.h"
#include "platform/sys/Clock.h"
#include "platform/ui/MessageHost.h"

namespace {

// The device links have this long to let go of their ports and files.
constexpr int kLinkSettleMs = 1000;

void RunNewFileDialog(LogWindow& w, int mode)
{
    if (w.descriptionEditorOpen)
        return;
    if (w.DepthEditsRefused()) {
        ui::Beep();
        return;
    }
    if (w.drillingMode) {
        if (w.acquisition.customWits)
            w.CmCustomWits();
        if (w.acquisition.gasMonitor)
            w.CmGasMonitor();
        if (w.acquisition.witsLink)
            w.CmWitsMonitor();
    }
    sys::Sleep(kLinkSettleMs);
    WELLSETTINGS templ;
    (void)w.LoadWellSettings(templ);
    NewFileDlg dialog(w, templ, mode);
    dialog.Execute();
}

} // namespace

void LogWindow::CmFileNew() { RunNewFileDialog(*this, NewFileDlg::kNewWell); }

void LogWindow::CmPlugBack() { RunNewFileDialog(*this, NewFileDlg::kPlugBack); }

/*
 * Runs the commands that set up the horizontal view of a well, its options dialog and the import
 * of targets from a text file, and lends out the templates for new memos. The options dialog opens
 * only when no editor holds the window and the horizontal view is closed.
 */
#include "horizontal/HorizontalHost.h"

#include "app/LogWindow.h"
#include "drilling/Driller.h"
#include "horizontal/HorzDlg.h"
#include "horizontal/HorzSetupDlg.h"
#include "paint/page/GuardScope.h"
#include "platform/sys/Folders.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/dialogs/CommonDialogs.h"
#include "wellfile/companions/HTEXTEX.h"

HorizontalHost::HorizontalHost() = default;
HorizontalHost::~HorizontalHost() = default;

void HorizontalHost::CmHorizontalOptions()
{
    LogWindow& w = win();
    if (w.windowServices.EditorHoldsWindow(false)) {
        ui::Beep();
        return;
    }
    if (horizontalView) {
        ui::MessageBox("You must close the horizontal view to access this dialog", "");
        return;
    }
    // Decided once, before the dialog runs, so that the closing entry is written exactly when the
    // opening one was.
    const bool journal = w.drillingMode && w.acquisition.driller && w.acquisition.driller->rigClock;
    if (journal)
        w.JournalCommand("Open Horz Setup at  %d  %s  %s", w.RigActivityName());
    {
        // Other editors and edit commands beep while the dialog may change the well.
        const GuardScope editing(w.entryDialogOpen);
        HorzSetupDlg dialog(w, nullptr, HorzSetupDlg::kResourceId);
        (void)dialog.Execute();
    }
    if (journal)
        w.JournalCommand("Close Horz Setup at  %d  %s  %s", w.RigActivityName());
}

void HorizontalHost::CmImportHorizontalTarget()
{
    LogWindow& w = win();
    // The data folder is made current again below even after a cancel, since a file dialog can
    // change it.
    const std::optional<std::string> chosen =
        ui::GetOpenFileName({"Text Files (*.txt)|*.txt|", "", w.dataFolder});
    (void)sys::ChangeCurrentFolder(w.dataFolder);
    if (chosen)
        (void)w.las.ImportHorizontalTargets(*chosen);
}

// Null while no template is held; the host keeps ownership of the record.
const HTEXTEX* HorizontalHost::DefaultHorizontalMemo() const
{
    return horizontalMemoTemplate.get();
}

const HTEXTEX* HorizontalHost::DefaultHorizontalDescription() const
{
    return horizontalDescriptionTemplate.get();
}

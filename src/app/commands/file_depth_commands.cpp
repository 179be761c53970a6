// The menu commands that move the well's depths or import data into its records.
#include "app/LogWindow.h"
#include "app/dialogs/InsertDelete.h"
#include "drilling/Driller.h"
#include "platform/sys/Folders.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/dialogs/CommonDialogs.h"

// Each of the six commands below asks this first and, on true, beeps and returns before it touches
// a depth or opens a dialog, so an editor or a drag in progress does not have the records moved
// under it.
bool LogWindow::DepthEditsRefused() const
{
    return EditorOrDragHoldsWindow(false);
}

void LogWindow::CmAdjustFileDepth()
{
    if (DepthEditsRefused()) {
        ui::Beep();
        return;
    }
    AdjustFileDepth(0);
}

void LogWindow::CmCorrectFileDepth()
{
    if (DepthEditsRefused()) {
        ui::Beep();
        return;
    }
    CorrectFileDepth(0, false);
}

void LogWindow::CmImportMudlogData()
{
    if (DepthEditsRefused()) {
        ui::Beep();
        return;
    }
    las.ImportMudlogLas();
}

void LogWindow::CmImportRopText()
{
    if (DepthEditsRefused()) {
        ui::Beep();
        return;
    }
    const std::optional<std::string> path =
        ui::GetOpenFileName({"TXT Files (*.txt)|*.txt|", "TXT", sys::CurrentFolder()});
    // The dialog may have wandered off; the program works from its data folder.
    (void)sys::ChangeCurrentFolder(dataFolder);
    // Tested only after the folder has been set back, so a cancelled dialog, which gives no path,
    // goes through that step as well.
    if (path)
        las.ImportRopFromText(*path);
}

void LogWindow::CmCheckFileDepths()
{
    if (DepthEditsRefused()) {
        ui::Beep();
        return;
    }
    InsertDelete dialog(*this, InsertDelete::Mode::Check);
    dialog.Execute();
}

void LogWindow::CmInsertDeleteRecords()
{
    if (DepthEditsRefused()) {
        ui::Beep();
        return;
    }
    if (drillingMode)
        JournalCommand("Open Insert/Delete at  %d  %s %s",
                       acquisition.driller ? acquisition.driller->RigStateText() : "");
    // Other commands beep while the records are being moved.
    commandDialogOpen = true;
    InsertDelete dialog(*this, InsertDelete::Mode::InsertDelete);
    dialog.Execute();
    // Cleared once Execute has returned. While the flag is set PreProcessMsg swallows the menu
    // commands, so an early return added between setting and clearing it would have to clear it
    // too, or the menu would stay refused.
    commandDialogOpen = false;
    if (drillingMode)
        JournalCommand("Close Insert/Delete  at  %d  %s %s",
                       acquisition.driller ? acquisition.driller->RigStateText() : "");
}

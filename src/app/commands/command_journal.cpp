// Journal lines of the main window's commands: the well's end depth, the time of day and, for
// some commands, a third text (the date, the rig state).
#include "app/LogWindow.h"
#include "entry/EditorRefusals.h"
#include "platform/sys/Clock.h"
#include "services/JournalDate.h"
#include "wellfile/records/FormatText.h"

void LogWindow::JournalCommand(const char* format, const std::string& third)
{
    // A command's line gives the hour and minute it ran at.
    std::string time;
    (void)FormatTimeOfDay(time, -1, 0, 0);
    AppendJournal(FormatText(format, currentDepth, time.c_str(), third.c_str()), 0);
}

std::string LogWindow::JournalDateText() { return JournalDateOf(sys::LocalTime()); }

bool LogWindow::EditorHoldsWindow(bool countMemoDialog) const
{
    const bool editorOpen = las.dataTextWindow || las.elogTextWindow || noteDialog || entryDialogOpen ||
                            inPlaceEditorOpen || descriptionEditorOpen || multiLineNoteEditor ||
                            memoEditBoxOpen;
    return editorOpen || (countMemoDialog && rightMemoEditOpen);
}

bool LogWindow::EditorOrDragHoldsWindow(bool countMemoDialog) const
{
    return EditorHoldsWindow(countMemoDialog) || MouseDragOnLog(*this);
}

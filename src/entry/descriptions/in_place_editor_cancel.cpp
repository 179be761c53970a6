// Cancel and the closes of the in-place editors: the editor, its record window and its buttons
// are let go and the log returns to the view it had.
#include "entry/DataEntry.h"

#include "app/LogWindow.h"
#include "entry/DescEdit.h"
#include "entry/InPlaceEditorButtons.h"
#include "entry/MultiNote.h"
#include "entry/descriptions/DescriptionBox.h"
#include "entry/descriptions/EditorClosing.h"

void DataEntry::CmCancelEditor()
{
    if (descriptionBox)
        CloseDescriptionBox();
    else if (multiLineNoteEditor)
        CancelMultiLineNote();
    else if (descriptionEditor)
        CloseDescriptionEditor(true);
}

void DataEntry::RestoreDescriptionSwitch()
{
    LogWindow& w = win();
    w.TakeOptions(w.Options().WithSwitch(LogPainter::kSwitchDescriptions, savedDescriptionSwitch));
}

void DataEntry::CloseDescriptionEditor(bool restoreViewTop)
{
    LogWindow& w = win();
    RestoreDescriptionSwitch();
    descriptionEditor->Caret().Destroy();
    if (editorButtons)
        editorButtons->Hide();
    FreeInPlaceWindow();
    w.entryDialogOpen = false;
    w.inPlaceEditorOpen = false;
    descriptionEditor.reset();
    w.descriptionEditorOpen = false;
    if (restoreViewTop)
        w.windowTopDepth = savedViewTopDepth;
    w.InvalidateWindow(true);
    FocusLog(w);
}

void DataEntry::CloseDescriptionBox()
{
    LogWindow& w = win();
    RestoreDescriptionSwitch();
    descriptionBox.reset();
    if (editorButtons)
        editorButtons->Hide();
    FreeInPlaceWindow();
    w.entryDialogOpen = false;
    w.inPlaceEditorOpen = false;
    largeDescriptionBox = false;
    // The box's rows were laid out taller; the log takes its own row height back.
    w.ApplyLogLayout(w.siteProfile, 0);
    w.BuildGridBitmaps();
    EmptyClipboardForProfile(w.windowServices);
    w.windowTopDepth = savedViewTopDepth;
    w.InvalidateWindow(true);
    FocusLog(w);
}

void DataEntry::CloseMultiLineNoteEditor()
{
    LogWindow& w = win();
    multiLineNoteEditor->Caret().Destroy();
    if (editorButtons)
        editorButtons->Hide();
    FreeInPlaceWindow();
    w.entryDialogOpen = false;
    w.inPlaceEditorOpen = false;
    multiLineNoteEditor.reset();
    w.InvalidateWindow(true);
    FocusLog(w);
}

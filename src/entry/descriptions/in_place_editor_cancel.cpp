// Cancel of the in-place editors: the record window is let go unwritten and the log returns to
// the view it had.
#include "entry/DataEntry.h"

#include "app/LogWindow.h"
#include "entry/DescEdit.h"
#include "entry/InPlaceEditorButtons.h"
#include "entry/MultiNote.h"
#include "entry/descriptions/DescriptionBox.h"
#include "entry/descriptions/EditorClosing.h"

void DataEntry::CmCancelEditor()
{
    LogWindow& w = win();
    if (descriptionBox || descriptionEditor)
        w.trackSwitches[LogPainter::kSwitchDescriptions] = savedDescriptionSwitch;
    if (descriptionBox) {
        descriptionBox.reset();
        if (editorButtons)
            editorButtons->Hide();
        FreeInPlaceWindow();
        w.entryDialogOpen = false;
        w.inPlaceEditorOpen = false;
        largeDescriptionBox = false;
        w.ApplyLogLayout(w.siteProfile, 0);
        w.BuildGridBitmaps();
        EmptyClipboardForProfile(w);
        w.windowTopDepth = savedViewTopDepth;
        w.InvalidateWindow(true);
        FocusLog(w);
        return;
    }
    if (multiLineNoteEditor) {
        CancelMultiLineNote();
        return;
    }
    if (!descriptionEditor)
        return;
    descriptionEditor->Caret().Destroy();
    if (editorButtons)
        editorButtons->Hide();
    FreeInPlaceWindow();
    w.entryDialogOpen = false;
    w.inPlaceEditorOpen = false;
    descriptionEditor.reset();
    w.descriptionEditorOpen = false;
    w.windowTopDepth = savedViewTopDepth;
    w.InvalidateWindow(true);
    FocusLog(w);
}

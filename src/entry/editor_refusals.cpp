/*
 * Tests of the log window's state that decide whether an action on the log is held back. The first
 * two only read flags; the last also explains its refusal in a message box before returning true.
 */
#include "entry/EditorRefusals.h"

#include "app/LogWindow.h"
#include "platform/ui/MessageHost.h"

bool MouseDragOnLog(const LogWindow& w)
{
    return w.noteDragActive || w.memoDragActive || w.reportDragActive || w.memoBoxDragActive ||
           w.rubberBandActive || w.accessoryDragActive;
}

bool LogHeldAgainstInPlaceEditor(const LogWindow& w)
{
    return w.inPlaceEditorOpen || w.descriptionEditor || w.multiLineNoteEditor ||
           w.entryDialogOpen || MouseDragOnLog(w) || w.gasAsPercent;
}

bool RefusedWhileDraggingGas(const LogWindow& w)
{
    if (!w.dragGasMode)
        return false;
    ui::MessageBox(
        "Press enter or escape to terminate drag gas function \nafter closing this dialog",
        "Input Error");
    return true;
}

#include "entry/EditorRefusals.h"

#include "app/LogWindow.h"

bool LogHeldAgainstInPlaceEditor(const LogWindow& w)
{
    const bool dragging = w.noteDragActive || w.memoDragActive || w.reportDragActive ||
                          w.memoBoxDragActive || w.rubberBandActive || w.accessoryDragActive;
    return w.inPlaceEditorOpen || w.descriptionEditor || w.multiLineNoteEditor ||
           w.entryDialogOpen || dragging || w.gasAsPercent;
}

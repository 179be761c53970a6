#pragma once

#include <vector>

#include "services/EditState.h"
#include "wellfile/records/RECORD.h"

// An edit state a test sets: an editor, the memo dialog, a drag on the log, a dialog that holds
// the well. It holds the window as the window's own state does.
class FakeEditState final : public EditState {
public:
    bool EditorHoldsWindow(bool countMemoDialog) const override
    {
        return editorOpen || descriptionEditorOpen || (countMemoDialog && memoDialogOpen);
    }
    bool DescriptionEditorOpen() const override { return descriptionEditorOpen; }
    bool WindowBusy() const override { return EditorHoldsWindow(true) || dragging || busyEditing; }
    bool DialogHoldsWell() const override { return busyEditing; }
    void SetBusyEditing(bool busy) override { busyEditing = busy; }
    std::span<RECORD> EntryWindowRecords() override { return entryRecords; }
    bool GasEntryOpen() const override { return gasEntryOpen; }
    bool InPlaceEditorOpen() const override { return inPlaceEditorOpen; }
    bool DepthEditsRefused() const override { return EditorHoldsWindow(false) || dragging; }

    bool editorOpen = false;
    bool descriptionEditorOpen = false;
    bool memoDialogOpen = false;
    bool dragging = false;
    bool busyEditing = false;
    std::vector<RECORD> entryRecords;
    bool gasEntryOpen = false;
    bool inPlaceEditorOpen = false;
};

#pragma once

#include <span>

struct RECORD;

// Whether the user is editing: commands that change the view or the data beep while an editor
// holds the well, and rows drawn between paints wait while anything holds the window.
class EditState {
public:
    // An editor or text window holds the well; with countMemoDialog the memo dialog too.
    virtual bool EditorHoldsWindow(bool countMemoDialog) const = 0;
    // The well description's editor is open: the commands that would reload what it edits end
    // before they start.
    virtual bool DescriptionEditorOpen() const = 0;
    // An editor, a dialog, a drag or a selection holds the window.
    virtual bool WindowBusy() const = 0;
    // A dialog that edits the well holds it while it runs, or lets go of it.
    virtual bool DialogHoldsWell() const = 0;
    virtual void SetBusyEditing(bool busy) = 0;
    // The records the open entry window holds, as edited; empty while none is open.
    virtual std::span<RECORD> EntryWindowRecords() = 0;
    // The gas entry is open: its own edits of the gas values win over lagged gas.
    virtual bool GasEntryOpen() const = 0;
    // An editor stands in place over the log: lithology stays off the WITS feed meanwhile.
    virtual bool InPlaceEditorOpen() const = 0;
    // An editor or a drag on the log holds the well: commands that change depths beep.
    virtual bool DepthEditsRefused() const = 0;

protected:
    ~EditState() = default;
};

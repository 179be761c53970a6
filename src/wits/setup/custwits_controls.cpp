/*
 * Fills the control states from a resource table and applies one change to several ids at a time.
 */
#include "wits/setup/CustWitsControls.h"

CustWitsControls::CustWitsControls(std::span<const ui::ControlResource> table)
{
    for (const ui::ControlResource& control : table) {
        // -1 is the usual Windows id for controls that no code addresses; several may share it, so
        // it can't serve as a key.
        if (control.id == -1)
            continue;
        ControlState& state = states_[control.id];
        state.kind = control.kind;
        state.shown = !(control.flags & ui::Hidden);
        state.enabled = !(control.flags & ui::Disabled);
        state.text = control.text ? control.text : "";
    }
}

void CustWitsControls::Show(std::initializer_list<int> ids, bool shown)
{
    // The explicit span picks the overload below; passing ids itself would call this function
    // again.
    Show(std::span<const int>(ids.begin(), ids.size()), shown);
}

void CustWitsControls::Show(std::span<const int> ids, bool shown)
{
    for (const int id : ids)
        Show(id, shown);
}

void CustWitsControls::Enable(std::initializer_list<int> ids, bool enabled)
{
    for (const int id : ids)
        Enable(id, enabled);
}

void CustWitsControls::UncheckAndHide(std::initializer_list<int> ids)
{
    for (const int id : ids) {
        Check(id, false);
        Show(id, false);
    }
}

void CustWitsControls::UncheckAndDisable(std::initializer_list<int> ids)
{
    for (const int id : ids) {
        Check(id, false);
        Enable(id, false);
    }
}

// las/catalogue: the dialog in which the user picks the custom LAS file's curves and keeps
// named copies of the pick ("views").
#pragma once

#include <array>
#include <string>
#include <vector>

#include "las/catalogue/LASCFG.h"
#include "platform/ui/dialogs/Dialog.h"

class LasHost;

// One check box per switch 0-93 of "lasCFG.cfg", Save, Uncheck All, and the views of the data
// folder's "VIEWS" folder. The caller's view-name field (of its copy of the well settings)
// takes the view chosen or saved, so that a later save of those settings keeps it.
class CUSTLASDLG final : public ui::Dialog {
public:
    static constexpr int kSaveViewAs = 183;
    static constexpr int kViewList = 184;
    static constexpr int kUncheckAll = 185;
    static constexpr int kSave = 186;
    using ViewName = char[80];

    // The control id of the box of each switch.
    static const std::array<int, las_switch::kEdited>& BoxIds();

    // The dialog stands over las's frame and reads the open well and the installation through
    // las.
    CUSTLASDLG(LasHost& las, ViewName& viewName);

    // Relabels boxes 82-87 as the KRV ratios while box 80 ("KRV RATIOS") is ticked, and ticks
    // them with the gases and ratios they need; only under the ratio site profile.
    void ApplyRatioCaptions();
    // Writes the ticked boxes to "lasCFG.cfg", less the curves the site profile has no use for.
    void SaveSelection();
    // Sets the boxes from "lasCFG.cfg"; they stay as they are when it cannot be read.
    void ReloadSelection();
    void UncheckAll();
    // Lists the views, sorted without regard to case, the well's own view selected.
    void FillViewList();
    // Makes the chosen view the selection and the well's view.
    void SelectView();
    // Saves the selection, then copies it to a view file the user names.
    void SaveViewAs();

protected:
    void SetupWindow() override;

private:
    int Box(int switchIndex) const { return BoxIds()[static_cast<std::size_t>(switchIndex)]; }
    void SetBoxes();
    // The view name goes to the caller's field and into the well settings file.
    void RememberView(const std::string& name);

    LasHost& las_;
    ViewName& viewName_;
    LASCFG switches_{};
    // The views as their files are named, in the list's order: the list shows them converted.
    std::vector<std::string> viewNames_;
};

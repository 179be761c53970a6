#pragma once

#include <memory>
#include <string>
#include <vector>

#include "horizontal/HORZSTATE.h"

class HorzDlg;
class LogWindow;

// The horizontal setup dialog (dialog 50): edits a whole image of the well's ".hor" and writes it
// back; opened from the main menu with no view, or from the open view's SETUP button. Its saved
// views are whole copies of the ".hor" in the data folder's "views/".
class HorzSetupDlg {
public:
    static constexpr int kResourceId = 50;

    // view: the open view, or null from the main menu.
    HorzSetupDlg(LogWindow& owner, HorzDlg* view, int resourceId);
    ~HorzSetupDlg();
    HorzSetupDlg(const HorzSetupDlg&) = delete;
    HorzSetupDlg& operator=(const HorzSetupDlg&) = delete;

    // Runs the dialog modally: 1 after its CLOSE button, else 2.
    int Execute();
    // Ends the dialog's run with the result, as its window closing would.
    void Destroy(int result);
    // Brings the dialog to the front with the keyboard focus.
    void SetFocus();

    // ---- The state file.
    // Zeroes record and reads the file into it, moving the legacy sections into the table; 1
    // when a file of the right size was read. A file of another size stays where it is.
    int ReadState(HORZSTATE& record);
    // Settles which folder keeps the file, then replaces the file whole with record; 1 when
    // written, 0 when the write failed (reported).
    int WriteState(const HORZSTATE& record);
    // Fills the image with the dialog's defaults and writes it; what WriteState answers.
    int SetDefaults();

    // ---- Saved views.
    // Asks for a name in the data folder's "views/" and copies the well's ".hor" there; the
    // name becomes the well settings' current view. False when cancelled.
    bool CmSaveViewAs();
    // Lists the saved views: the current view's name first, then every saved view sorted without
    // regard to case; the first entry is the one selected.
    void FillViewList();
    // Copies the saved view `name` over the well's ".hor" after making it the current view; 1
    // when copied, 0 (reported) when not.
    int LoadSavedView(const std::string& name);
    std::vector<std::string> viewList;

    LogWindow& owner;
    HorzDlg* const view;
    // The only copy of the settings that the dialog writes.
    std::unique_ptr<HORZSTATE> image;
};

#pragma once

class LogWindow;

namespace ui {
class Dialog;
}

// Data entry and editing: the window's part that runs the entry dialogs, the in-place editors,
// the notes, memos, tops and bit records.
class DataEntry {
public:
    LogWindow& win();
    const LogWindow& win() const;

    // The modeless note dialog while it exists; its own close clears the slot.
    ui::Dialog* noteDialog = nullptr;

    // ---- Commands of the message table.
    void CmEnterRates();
    void CmEnterShows();
    void CmEnterGas();
    void CmEnterTemperatures();
    void CmEnterShaleDensity();
    void CmEnterLithology();
    void CmEditDescriptions();
    void CmAddNote();
    void CmEnterFlare();
    void CmBitRecord();
    // The Done (IDOK) and Cancel (IDCANCEL) buttons of the in-place editors.
    void CmSaveEditor();
    void CmCancelEditor();

    // ---- Services the well opening calls.
    // Loads the open well's memo list.
    void LoadMemos();
};

#pragma once

#include <cstdint>
#include <span>

#include "wellfile/records/RECORD.h"

class DescEdit;
class MultiNote;
class LogWindow;

namespace ui {
class Dialog;
}
namespace gfx {
class Canvas;
}

// The main window's part that runs the entry dialogs and the in-place editors and keeps the
// notes, memos, tops and bit records.
class DataEntry {
public:
    LogWindow& win();
    const LogWindow& win() const;

    // The modeless note dialog while it exists; its own close clears the slot.
    ui::Dialog* noteDialog = nullptr;
    // The open in-place description editor, null when closed.
    DescEdit* descriptionEditor = nullptr;
    // The open multi-line note editor, null when closed.
    MultiNote* multiLineNoteEditor = nullptr;
    // The open entry dialog's working record window (its first record at the window top); the
    // page shows its unsaved edits. Empty while no entry dialog is open.
    std::span<RECORD> editRecords;
    int32_t memoCount = 0;                // memos in the open well's list

    // ---- Painters of the log's notes and memos.
    // The numbers of the note position slots across the heading while the note ruler is open.
    void DrawNoteRuler(int form);
    // The memos placed between the two depths; x 0 keeps each memo's own place.
    void DrawMemos(gfx::Canvas& dc, int32_t topDepth, int32_t lastDepth, int32_t h, int32_t y,
                   int32_t x);
    // The x of a memo, note or label position slot (0 to 49; another slot counts as 1).
    int32_t MemoSlotX(int32_t slot) const;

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

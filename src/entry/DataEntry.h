#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "wellfile/companions/DVMEMO.h"
#include "platform/gfx/Font.h"
#include "platform/gfx/Geometry.h"
#include "wellfile/records/RECORD.h"

class DescEdit;
class DescriptionBox;
class InPlaceEditorButtons;
class MemoDlg;
class MemoEdit;
class MultiNote;
class LogWindow;
struct EditedField;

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
    DataEntry();
    ~DataEntry();
    DataEntry(const DataEntry&) = delete;
    DataEntry& operator=(const DataEntry&) = delete;

    LogWindow& win();
    const LogWindow& win() const;

    // The modeless note dialog while it exists; its own close clears the slot.
    ui::Dialog* noteDialog = nullptr;
    // Rewrites the descriptions after the well's first 10 ft up to the current depth without
    // their "space" filler lines, moving the following lines up, then writes the records back
    // and repaints.
    void RemoveDescriptionSpacers();

    // ---- The in-place editors over the log: descriptions and multi-line notes.
    // The open in-place description editor, null when closed.
    std::unique_ptr<DescEdit> descriptionEditor;
    // The open multi-line note editor, null when closed.
    std::unique_ptr<MultiNote> multiLineNoteEditor;
    // The large description box, a multi-line edit over the description column, null when closed.
    std::unique_ptr<DescriptionBox> descriptionBox;
    // The Save (1) and Cancel (2) buttons the in-place editors share, kept hidden between uses.
    std::unique_ptr<InPlaceEditorButtons> editorButtons;
    // The in-place editors' record window as read and as edited; editRecords shows the edited one
    // to the page while an editor is open.
    std::vector<RECORD> inPlaceRecords;
    std::vector<RECORD> inPlaceRecordsAsRead;
    int32_t editRecordCount = 0;          // records read into the window
    int32_t editFirstIndex = 0;           // the file index of the window's first record
    bool largeDescriptionBox = false;     // the description command opens the large box
    int32_t savedDescriptionSwitch = 0;   // the descriptions track switch before the editor opened
    // Gives the log back the descriptions track switch it had before the editor opened.
    void RestoreDescriptionSwitch();
    int32_t savedViewTopDepth = 0;        // the window top when the description editor opened
    int32_t noteClickDepth = 0;           // the double click that opens the multi-line notes
    // The command of the description editor: start depth, record window, then the editor or the
    // large box over the description column. The saves answer false when the write was refused:
    // the editor then stays open with its text.
    bool SaveDescriptions();
    bool SaveOneInchDescriptions();
    bool SaveDescriptionBox();
    void FillDescriptionBox();
    void SaveMultiLineNote();
    void CancelMultiLineNote();
    // Let go of the open editor, its record window and its buttons, unwritten, and give the log
    // back its view (the one-inch plate save keeps the view where it is) and the descriptions
    // track switch it had before the editor opened.
    void CloseDescriptionEditor(bool restoreViewTop);
    void CloseDescriptionBox();
    void CloseMultiLineNoteEditor();
    // The description markers: a ">" block also becomes the one-inch descriptions of its 10-ft
    // rows; a "~" block becomes a description memo of the horizontal view. Records run to a
    // record of depth 0.
    void CopyToOneInchDescriptions(std::span<RECORD> records);
    void SendDescriptionToHorizontal(std::span<RECORD> records);
    // Draws the open in-place editor's lines and caret over the page the paint just drew.
    void PaintInPlaceEditors(gfx::Canvas& dc);
    // Reads count records from firstIndex into the in-place window (count + 10 slots, zeroed);
    // false when none could be read.
    bool ReadInPlaceWindow(int32_t firstIndex, int32_t count);
    // Writes back the fields the editor changed in the window's records from `from` on, count of
    // them, onto the records as the file holds them now; false when that was refused (shown).
    [[nodiscard]] bool WriteBackInPlaceWindow(std::span<const EditedField> fields, int32_t from,
                                              int32_t count);
    void FreeInPlaceWindow();
    // The open entry dialog's or in-place editor's working record window; the page shows its
    // unsaved edits. Empty while no entry dialog is open.
    std::span<RECORD> editRecords;
    // The file index of editRecords' first record: the one-inch description editor's window
    // starts 10 ft above the window top, the entry dialogs' at it.
    int32_t editRecordsFirstIndex = 0;

    // ---- The memo list of the open well and its file.
    // The memos, memoCount of them in use and zeroed spare records after them for new memos;
    // replaced whole by every load.
    std::vector<DVMEMO> memos;
    int32_t memoCount = 0;
    // The memos in use: the first memoCount of the list, never beyond it.
    std::span<DVMEMO> MemosInUse();
    // Templates of new notes and new descriptions: copies with an empty text, when the memo
    // file named one.
    std::optional<DVMEMO> defaultNoteMemo;
    std::optional<DVMEMO> defaultDescriptionMemo;
    // A description memo deeper than the first 50 ft is drawn on the one-inch log.
    bool oneInchDescriptionMemos = false;
    // Loads the open well's memo file into the list. A well without one gets a dated invisible
    // memo 50 ft below the file start, saved once the well is that deep, and both templates.
    void LoadMemos();
    // Writes the memos deeper than file start + 10 ft, not deeper than TD and with a text,
    // sorted, as the whole memo file; leaves the file as it was when none qualifies or the write
    // fails. Callers load the list again afterwards.
    void SaveMemos(std::span<const DVMEMO> list);
    // Sorts the memos by depth, stably; a memo with a depth below 1 keeps its place and none
    // crosses it. Numbers them 1..n in their new order.
    static void SortMemos(std::span<DVMEMO> list);
    // Writes the notes text "<data folder><well>-notes.txt" and opens it; 0 when it could not
    // be written.
    int ExportNotesToText();
    // Adds a memo with the text at x (y 0: placed by its depth) and depth, saves the memo file
    // and repaints; stamp marks a date and time stamp memo, connectionGas the memo of a connection
    // marker's gas. 1 when added.
    int AddMemo(std::string_view text, int32_t x, int32_t y, int32_t depth, bool stamp = false,
                bool connectionGas = false);
    // Copies a memo to the horizontal view's memo file (its template's look when it keeps one);
    // refused (shown) while the horizontal view is open. 1 when written.
    int AddHorizontalMemo(std::string_view text, int32_t depth, bool description);
    // The in-place memo editor over the log while it is open, and the font it was given.
    std::unique_ptr<MemoEdit> memoEditor;
    gfx::Font memoEditorFont;
    // The memo dialog while it is open (one at a time; its close clears the slot), opened on the
    // memo at index (below 0: the last memo). rightMemoEditOpen stands for it.
    MemoDlg* memoDialog = nullptr;
    void OpenMemoDialog(int32_t index);
    // The kick-off depth the last memo dialog save found in a "KOP@" note (site profile 141).
    int32_t kopDepth = 0;
    // Options of placed memos that their settings set: stamp memos are copied to the horizontal
    // view; site profile 23's connection-gas memo style and its slot-19 option; the window's
    // alternative connection-gas placement.
    bool copyMemosToHorizontal = false;
    bool connectionGasMemoStyle = false;
    bool connectionGasMemoSlot19 = false;
    bool connectionGasAltPlacement = false;

    // ---- Memo painting.
    static constexpr int kMemoHitRectCount = 200;
    // The boxes of the memos the last screen painting laid out, memo firstMemoInView + i at i.
    std::array<gfx::Rect, kMemoHitRectCount> memoHitRects{};
    int32_t memoHitCount = 0;
    int32_t firstMemoInView = 0;
    // The memo cut at the foot of a printed page (an index into memos, -1 none) and the index of
    // its first line not yet printed; the printout hands them to DrawCarriedOverMemo.
    int32_t cutMemo = -1;
    int32_t cutMemoLine = -1;
    // Lays out and draws the memos from the top depth on, origin y being the y of the top depth's
    // row. pageBottomY is read on the printer only. Column x is 0 for the log itself, else the x
    // of a custom memo track.
    void DrawMemos(gfx::Canvas& dc, int32_t topDepth, int32_t pageBottomY, int32_t h,
                   int32_t originY, int32_t columnX);
    // The lines of the cut memo from cutMemoLine on at the top of the next printed page; x 0
    // places it by its slot. Returns the y below its last line.
    int32_t DrawCarriedOverMemo(gfx::Canvas& dc, const DVMEMO& memo, int32_t h, int32_t topY,
                                int32_t x);
    // The memo's font scaled for the printed rows.
    gfx::Font CreateMemoPrintFont(const DVMEMO& memo) const;

    // ---- The note dialog and the note ruler.
    // The numbers of the note position slots across the log heading, in red: on the window
    // outside its paint (erase non-zero instead repaints the log, which takes them away), or
    // into the paint's dc.
    void DrawNoteRuler(int erase);
    void DrawNoteRuler(gfx::Canvas& dc);
    // Done of the note dialog: keeps its place in the well's settings, closes it, repaints.
    void CloseNoteDialog();
    // The multi-line note editor over the log (Ctrl with Add Note while drilling).
    void OpenMultiLineNote();

    // ---- The record-entry session (rates, shows, gas, temperatures, shale density, lithology,
    // flare).
    bool presetStartDepth = false;        // a double click handed the start depth over
    int32_t rateClickDepth = 0;           // the last double click on the rate track
    int32_t gasStartDepth = 0;            // the last double click on the gas track, or gas confirmed
    int32_t flareStartDepth = 0;          // where the next flare entry is proposed to start
    int32_t lithologyLoggedDepth = 0;     // the last lithology record confirmed
    float rateChangesBelowLag = 0;        // rate entries of the running session below the lag depth
    bool gasEditOpen = false;             // the gas entry is open: lagged gas stays out of its window
    int32_t lithologyPresetDepth = 0;     // a double click on the lithology column; 0 none
    int32_t lithologyEndDepth = 0;        // the deepest record the lithology entry may type
    int32_t lithologyEntryCount = 0;      // lithology entries confirmed in the running session
    int32_t gasLoggedDepth = 0;           // deepest record typed with a total gas above 2 units
    float currentMudWeightOut = 0;        // the latest mud weights the gas entry confirmed
    float currentMudWeightIn = 0;
    int32_t mudWeightDepth = 0;           // the depth currentMudWeightOut was taken at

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
};

// Releasing the left button: a dragged note, accessory, short-report block or memo is written
// to its new depth and place, a memo band opens the memo editor, and the drawing drags end.
#include <algorithm>
#include <array>
#include <cstring>

#include "app/LogWindow.h"
#include "app/drags/DragSupport.h"
#include "app/view/LeftButtonSteps.h"
#include "app/view/LogBands.h"
#include "app/drags/MouseCapture.h"
#include "entry/memos/MemoEdit.h"
#include "platform/ui/MessageHost.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"

namespace log_drops {
namespace {

using drag_support::Journal;
using drag_support::TimeOfDay;
using left_button::EvenRoundedUp;

// DropNote copies this many bytes as a raw block, so the note field must hold at least that many.
constexpr std::size_t kNoteCharsMoved = 44;

// A drop is accepted from a row below the log top to a row above the log bottom.
bool InDropRows(const LogWindow& w, int32_t y)
{
    return w.logTopY + w.rowHeight <= y && y <= w.logRect.bottom - w.rowHeight;
}

// Records lie two feet apart from startDepth, so with a start of 1000 the depth 1024 is record 12;
// the division drops an odd foot, and 1025 is record 12 as well.
int32_t RecordIndex(const LogWindow& w, int32_t depth) { return (depth - w.startDepth) / 2; }

// The journal line of a drop: format takes the current depth and the time of day.
void JournalAtDepth(LogWindow& w, const char* format, bool drillingOnly)
{
    Journal(w, FormatText(format, w.currentDepth, TimeOfDay(w).c_str()), drillingOnly);
}

// The same with the new depth before them.
void JournalMove(LogWindow& w, const char* format, int32_t depth, bool drillingOnly)
{
    Journal(w, FormatText(format, depth, w.currentDepth, TimeOfDay(w).c_str()), drillingOnly);
}

// Ends a refused box drop: the drag goes, the log is drawn again.
void RefuseDrop(LogWindow& w)
{
    w.EndMouseDrag();
    w.InvalidateWindow(true);
}

// Leaves record untouched when nothing was read, so callers must test the result before using or
// writing it back.
bool ReadRecord(LogWindow& w, int32_t index, RECORD& record)
{
    std::array<RECORD, 2> records{};
    if (w.ReadDepthRecords(records, w.dvwPath, index, 1) < 1)
        return false;
    record = records[0];
    return true;
}

// The whole record is replaced, which is why the drops read it first and change just their own
// fields.
void WriteRecord(LogWindow& w, int32_t index, const RECORD& record)
{
    const std::array<RECORD, 1> records{record};
    (void)w.WriteDepthRecords(records, w.dvwPath, index, 1);
}

// Runs every refusal before the first write, so a refused note stays in its old record. An
// accepted one is copied into the record at the new depth, and then the old record's copy is
// emptied.
void DropNote(LogWindow& w, const gfx::Point& p)
{
    const MouseDrags& d = w.drags;
    if (!InDropRows(w, p.y)) {
        RefuseDrop(w);
        JournalAtDepth(w, "Note Moved failed off screen at  %d  %s  ", true);
        return;
    }
    // The depth comes from the bottom edge of the dragged box, while the row check above looks at
    // the pointer; either can refuse the drop.
    const int32_t depth = EvenRoundedUp(w.DepthFromY(d.boxRect.bottom));
    const int32_t top = w.windowTopDepth;
    // With the window top at 5000 and 40 visible rows, the depth must lie from 5002 to 5079; it
    // must also be above currentDepth - 2 and more than 10 feet below startDepth.
    if (depth < top + 2 || depth >= w.currentDepth - 2 || depth >= top + 2 * w.visibleRows ||
        depth <= w.startDepth + 10) {
        RefuseDrop(w);
        JournalAtDepth(w, "Note Moved failed  off screen at  %d  %s  ", true);
        return;
    }
    paint::PageHits::NoteBox note;
    // An index outside the page's boxes would read past the array, so the old depth is then taken
    // from the drag's own boxDepth.
    if (d.boxIndex >= 0 && d.boxIndex < paint::PageHits::kNoteBoxes)
        note = w.pageHits.noteBoxes[static_cast<std::size_t>(d.boxIndex)];
    else
        note.depth = EvenRoundedUp(d.boxDepth);
    const int32_t oldDepth = note.depth;
    // Both indexes have the same floor, which keeps records 0 to 4 from being written and lets the
    // two be compared: an old depth four feet below the start gives 2 and is raised to 5.
    const int32_t newIndex = std::max(5, RecordIndex(w, depth));
    const int32_t oldIndex = std::max(5, RecordIndex(w, oldDepth));

    RECORD target{};
    if (!ReadRecord(w, newIndex, target)) {
        RefuseDrop(w);
        return;
    }
    // Another note is never overwritten, but a drop in the note's own record passes, since that is
    // a plain move sideways.
    if (newIndex != oldIndex && target.note[0] != '\0') {
        ui::MessageBox("Can not move note, note already exists at this depth", "Note");
        RefuseDrop(w);
        JournalAtDepth(w, "Note Moved failed to existing at  %d  %s  ", false);
        return;
    }
    // For a move within one record source stays a copy of target, so the copy below puts the same
    // text back and no second read is needed.
    RECORD source = target;
    if (newIndex != oldIndex && !ReadRecord(w, oldIndex, source)) {
        RefuseDrop(w);
        return;
    }
    std::memcpy(target.note, source.note, kNoteCharsMoved);
    int32_t fine = 0;
    // Taking off grabOffset turns the pointer's x into the box's left edge; the call returns the
    // slot and puts the rest into fine.
    target.notePosition = static_cast<uint16_t>(w.PositionSlotFromX(p.x - d.grabOffset, fine));
    const std::size_t slot = note.slotIndex == 1 ? 1 : 0;
    // The field is an unsigned 16-bit number, so a negative remainder is raised to 0; -3 would
    // otherwise be stored as 65533.
    target.topLabelValues[slot] = static_cast<uint16_t>(std::max(fine, 0));
    WriteRecord(w, newIndex, target);
    // The new record is written before the old one is emptied, so an interruption between the two
    // leaves the note twice rather than nowhere. Within one record this step must be skipped, or
    // it would erase the note just placed.
    if (newIndex != oldIndex) {
        source.note[0] = '\0';
        source.notePosition = 0;
        WriteRecord(w, oldIndex, source);
    }
    w.EndMouseDrag();
    w.drags.grabOffset = 0;
    JournalMove(w, "Note Moved to %d at  %d  %s  ", depth, false);
    w.InvalidateWindow(true);
}

// An index of -1 marks a record without an accessory; the offset is cleared with it.
void RemoveAccessory(RECORD& record)
{
    record.accessoryOffset = 0;
    record.accessoryIndex = -1;
}

// Unlike the box drops this one is not refused by row or depth. The record under the pointer takes
// the accessory, and the record where the drag began loses it, so a drop beside the accessory
// columns deletes it.
void DropAccessory(LogWindow& w, const gfx::Point& p)
{
    const MouseDrags& d = w.drags;
    const int32_t depth = EvenRoundedUp(w.DepthFromY(p.y));
    const int32_t index = std::max(5, RecordIndex(w, depth));
    const int32_t areaLeft = left_button::AccessoryAreaLeft(w);
    RECORD record{};
    if (ReadRecord(w, index, record)) {
        record.accessoryIndex = d.accessoryNumber;
        record.accessoryOffset = p.x - areaLeft;
        // The accepted width runs from the accessory area's left edge to eleven cells past the
        // lithology track's x, both edges included.
        if (p.x < areaLeft || p.x > w.lithologyTrackX + 11 * w.lithCellWidth)
            RemoveAccessory(record);
        WriteRecord(w, index, record);
    }
    const int32_t startDepth = d.accessoryStartDepth;
    // When the depth has not changed, the old record is the one just written, and clearing it
    // would remove the accessory again.
    if (depth != startDepth) {
        const int32_t oldIndex = RecordIndex(w, startDepth);
        RECORD old{};
        if (ReadRecord(w, oldIndex, old)) {
            RemoveAccessory(old);
            WriteRecord(w, oldIndex, old);
        }
        JournalAtDepth(w, "Saved Lith Acc at  %d  %s  ", true);
    }
    // This drag is ended field by field, and emptying both images lets the next drag start with no
    // saved pixels to put back.
    w.accessoryDragActive = false;
    w.drags.accessoryIndex = -1;
    w.drags.accessoryImage = {};
    w.drags.underDragged = {};
    w.drags.grabOffset = 0;
    w.InvalidateWindow(true);
    JournalMove(w, "ACC Lith Moved to %d at  %d  %s  ", depth, false);
}

// Formats for one kind of block: the two refusals take the current depth and the time, while moved
// takes the new depth before them. A changed text must keep those arguments in order.
struct ReportTexts {
    const char* offRows;
    const char* offLimits;
    const char* moved;
};

void DropReportBlock(LogWindow& w, const gfx::Point& p, bool mechanical)
{
    const MouseDrags& d = w.drags;
    const ReportTexts texts =
        mechanical ? ReportTexts{"Mech Rpt Move failed off screen at  %d  %s  ",
                                 "Mech Rpt Moved failed off screen at  %d  %s  ",
                                 "Mech Rpt Moved to %d  at  %d  %s  "}
                   : ReportTexts{"Mud Rpt Move failed off screen at  %d  %s  ",
                                 "Mud Rpt Move failed off screen  at  %d  %s  ",
                                 "Mud Rpt Moved to %d at  %d  %s  "};
    if (!InDropRows(w, p.y)) {
        RefuseDrop(w);
        JournalAtDepth(w, texts.offRows, false);
        return;
    }
    // Two feet are added to the depth at the box's top edge before rounding, so an edge at 5000
    // asks for 5002.
    const int32_t depth = EvenRoundedUp(w.DepthFromY(d.boxRect.top) + 2);
    const int32_t top = w.windowTopDepth;
    // Only the mechanical block is held above the screen's last row.
    const bool belowScreen = mechanical && depth >= top + 2 * w.visibleRows;
    // With the window top at 5000, depth 5004 is refused and 5006 passes; with 40 rows a
    // mechanical block is also refused from 5080 on.
    if (depth <= top + 4 || depth >= w.currentDepth - 2 || belowScreen ||
        depth <= w.startDepth + 50) {
        RefuseDrop(w);
        JournalAtDepth(w, texts.offLimits, false);
        return;
    }
    int32_t fine = 0;
    const int32_t slot = w.PositionSlotFromX(p.x - d.grabOffset, fine);
    // The block is placed in memory and saved before the reports are loaded again; loading first
    // would bring back the old place.
    w.reports.PlaceShortReportBlock(d.reportIndex, mechanical, depth, slot, fine);
    w.reports.SaveShortReports();
    w.reports.LoadShortReports();
    w.EndMouseDrag();
    w.drags.grabOffset = 0;
    JournalMove(w, texts.moved, depth, false);
    w.InvalidateWindow(true);
}

void DropMemo(LogWindow& w, const gfx::Point& p)
{
    const MouseDrags& d = w.drags;
    if (!InDropRows(w, p.y)) {
        RefuseDrop(w);
        return;
    }
    const int32_t top = w.windowTopDepth;
    const int32_t index = d.memoAbsoluteIndex;
    // Both the count and the list's real size bound the index, and the sign is tested before the
    // cast, since a negative index would become a huge one.
    const bool known = index >= 0 && index < w.memoCount &&
                       static_cast<std::size_t>(index) < w.memos.size();
    // The memo moves by as many feet as its box moved, so it lands where the box was let go.
    const int32_t moved = EvenRoundedUp(w.DepthFromY(d.boxRect.top)) - d.boxDepth;
    // A memo at 5096 whose box went from 5100 to 5140 lands at 5136. An unknown memo gets 0, which
    // is never used because the next test refuses it first.
    const int32_t depth = known ? w.memos[static_cast<std::size_t>(index)].depth + moved : 0;
    if (!known || depth <= top + 2 || depth >= w.currentDepth - 2 ||
        depth >= top + 2 * w.visibleRows || depth <= w.startDepth + 10) {
        RefuseDrop(w);
        JournalAtDepth(w, "Memo Move failed off screen at  %d  %s  ", false);
        return;
    }
    // This refers into w.memos, so every change through it is made before LoadMemos fills the list
    // again; do not use it after that call.
    DVMEMO& memo = w.memos[static_cast<std::size_t>(index)];
    int32_t fine = 0;
    memo.slot = w.PositionSlotFromX(p.x - d.grabOffset, fine);
    memo.slotOffset = fine;
    memo.customXOffset = p.x - LogBands(w, w.Options().customTracksOn).customLeft;
    memo.depth = depth;
    w.EndMouseDrag();
    w.drags.grabOffset = 0;
    ReleaseMouse(w);
    w.SaveMemos(w.MemosInUse());
    w.LoadMemos();
    JournalMove(w, "Memo Move to %d at  %d  %s  ", depth, false);
    w.InvalidateWindow(true);
}

// The memo band opens the memo editor over it; an edit-box drag shows the editor it opened. A
// band that was never moved, or that spans no area (a drag straight down or across), opens
// nothing: no box was drawn to type in, and an empty editor would hold the keys and the wheel.
void DropMemoBand(LogWindow& w)
{
    MouseDrags& d = w.drags;
    // Read before the flags are cleared, because it decides below between the editor already open
    // and a new one.
    const bool editBox = w.memoBoxDragActive;
    w.rubberBandActive = false;
    w.memoBoxDragActive = false;
    drag_support::EndDrawingDrag(w);
    if (editBox && w.memoEditor) {
        const int32_t index = d.memoAbsoluteIndex;
        if (index >= 0 && index < w.memoCount && static_cast<std::size_t>(index) < w.memos.size())
            w.memoEditor->SetText(FixedText(w.memos[static_cast<std::size_t>(index)].text));
        w.memoEditor->Show(true);
        w.memoEditor->SetFocus();
        return;
    }
    if (d.bandFirstMove || d.band.IsEmpty()) {
        w.EndMouseDrag();
        w.InvalidateWindow(true);
        return;
    }
    w.OpenMemoEditor(d.band);
}

void DropSlide(LogWindow& w, const gfx::Point& p)
{
    MouseDrags& d = w.drags;
    const int32_t y = std::min(p.y, w.logRect.bottom);
    int32_t end = EvenRoundedUp(w.DepthFromY(y) + 2);
    // The end is held to the current depth and to 50 feet past the start: from 8000, a release at
    // 8070 gives 8050.
    end = std::min({end, w.currentDepth, d.slideStartDepth + 50});
    d.slideEndDepth = end;
    // An upward drag ends above its start, so the two are exchanged; ToggleSlideFlags reads both
    // from the drag and needs the shallower one first.
    if (end < d.slideStartDepth)
        std::swap(d.slideStartDepth, d.slideEndDepth);
    w.ToggleSlideFlags();
    d.slideActive = false;
    w.InvalidateWindow(true);
    Journal(w, FormatText("End slide at  %d  %s  ", end, TimeOfDay(w).c_str()), true);
}

// A top dragged by whole rows moves two feet a row; a remainder of more than a third of a row
// moves it one foot more.
void DropTopLine(LogWindow& w, const gfx::Point& p)
{
    MouseDrags& d = w.drags;
    d.topLineActive = false;
    const int32_t h = std::max(w.rowHeight, 1);
    const int32_t moved = d.topStartY - p.y;
    const auto index = static_cast<std::size_t>(d.topIndex);
    if (d.topIndex >= 0 && index < w.tops.size()) {
        TOPSEX& top = w.tops[index];
        // With rows 12 pixels high, a drag 29 pixels up is two whole rows, or 4 feet, and the
        // remaining 5 pixels exceed a third of a row (4), so the top rises 5 feet in all.
        int32_t depth = top.depth - 2 * (moved / h);
        if (std::abs(moved) % h > h / 3)
            depth += moved > 0 ? -1 : 1;
        // The depth must be stored before the TVD is worked out, as SetTopTvdFromSurveys limits
        // the TVD to top.depth; saving comes last so that both are kept.
        top.depth = depth;
        w.InvalidateWindow(true);
        (void)w.SetTopTvdFromSurveys(top, depth);
        w.SaveTops();
    }
    JournalAtDepth(w, "Drag Top Line at  %d  %s  ", false);
}

// Gas mode is handled first and returns with the drawing surface still in place. Otherwise the
// surface is ended, and then the flag of the active drag decides what is saved.
void EndDrawingDrags(LogWindow& w, const gfx::Point& p)
{
    MouseDrags& d = w.drags;
    if (w.dragGasMode) {
        w.CaptureGasBlock(p.y);
        return;
    }
    drag_support::EndDrawingDrag(w);
    if (d.elogActive && !d.topLineActive) {
        d.elogActive = false;
        w.InvalidateWindow(true);
        if (d.curveMoved)
            w.SetCurveFileName(WellStore::FileNameOfPath(w.curvePath, false));
        return;
    }
    if (d.offsetActive) {
        d.offsetActive = false;
        w.InvalidateWindow(true);
        w.RememberOffsetWell();
        return;
    }
    if (d.topLineActive)
        DropTopLine(w, p);
}

} // namespace
} // namespace log_drops

// The first active flag picks the drop, and the drawing drags come last because they are known
// just by their surface. A release left of the window cancels the drag and writes nothing.
void LogWindow::EvLButtonUp(uint32_t, const gfx::Point& point)
{
    using namespace log_drops;
    if (point.x < 0) {
        EndMouseDrag();
        return;
    }
    if (noteDragActive)
        DropNote(*this, point);
    else if (accessoryDragActive)
        DropAccessory(*this, point);
    else if (reportDragActive)
        DropReportBlock(*this, point, drags.mechanicalReport);
    else if (memoDragActive)
        DropMemo(*this, point);
    else if (rubberBandActive || memoBoxDragActive)
        DropMemoBand(*this);
    else if (drags.slideActive)
        DropSlide(*this, point);
    else if (drags.surface)
        EndDrawingDrags(*this, point);
}

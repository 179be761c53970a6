// The note dialog: its resource, the loading of a record by depth, the save of its note and slot,
// the depth arrows and the stored note texts.
#include "entry/notes/NoteDlg.h"

#include <QEvent>
#include <QScrollBar>
#include <algorithm>
#include <cstdint>

#include "app/LogWindow.h"
#include "dialogs/DVEdit.h"
#include "common/DialogParent.h"
#include "entry/notes/StoredNoteTexts.h"
#include "platform/sys/Paths.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/dialogs/NumberBox.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"

namespace {

// Shows one record, found by its depth, and writes back its note and slot. Focus drives the
// loading: leaving the depth box, or entering the note box while loaded_ is false, ends in
// LoadRecord, as do the arrows through StepDepth. LoadShownRecord checks the depth, reads the
// record and decides through editable_ whether it may be changed. SaveNote writes the record,
// empties the boxes and returns the focus to the depth box for the next one. loading_ keeps the
// focus changes made during a load from starting another.
constexpr ui::ControlResource kNoteControls[] = {
    {-1, ui::ControlKind::Static, "Depth", 3, 2, 29, 10},
    {NoteDlg::kDepthEdit, ui::ControlKind::Edit, "", 32, 1, 40, 14},
    {NoteDlg::kDepthArrows, ui::ControlKind::Static, "", 72, 1, 9, 14},
    {-1, ui::ControlKind::Static, "Note 1", 3, 15, 40, 10},
    {-1, ui::ControlKind::Static, "Location", 216, 12, 37, 11},
    {NoteDlg::kNoteEdit, ui::ControlKind::Edit, "", 1, 25, 212, 12},
    {NoteDlg::kPositionEdit, ui::ControlKind::Edit, "", 217, 24, 30, 12},
    {NoteDlg::kStoreCheck, ui::ControlKind::CheckBox, "Store", 252, 24, 35, 12},
    {-1, ui::ControlKind::Static, "Note 2 ", 5, 39, 80, 10, ui::Hidden},
    {NoteDlg::kSecondNoteEdit, ui::ControlKind::Edit, "", 1, 49, 212, 12},
    {NoteDlg::kSecondPositionEdit, ui::ControlKind::Edit, "", 217, 49, 30, 12},
    {NoteDlg::kSecondStoreCheck, ui::ControlKind::CheckBox, "Store", 252, 48, 60, 12},
    {NoteDlg::kSaveButton, ui::ControlKind::PushButton, "Save", 161, 64, 40, 12},
    {NoteDlg::kDoneButton, ui::ControlKind::DefPushButton, "Done", 209, 64, 40, 12},
    {NoteDlg::kStoredNotes, ui::ControlKind::ComboBox, "", 4, 69, 150, 200, ui::DropList},
};

constexpr ui::DialogResource kNoteDialog = {"Enter Notes", "MS Sans Serif", 8, 292, 90,
                                            kNoteControls};

// Edit limits count the terminating zero of the old buffers.
constexpr int kDepthLimit = 7;
// Leaves 44 characters to type, the same as kNoteTextLimit, so a text picked from the stored list
// fits the box.
constexpr int kNoteLimit = 45;
constexpr int kPositionLimit = 7;
constexpr int32_t kRecordsCleared = 3;
// Records this close to the file start belong to the well's identification.
constexpr int32_t kFirstEditableOffset = 12;
// At a depth step of 2 this is the same place as the offset of 12: 12 / 2 = 6.
constexpr int32_t kFirstEditableIndex = 6;
constexpr int32_t kShownBelowMinimum = 20;

// Rounds down to an even depth, below zero too: 1235 gives 1234 and -3 gives -4.
int32_t EvenBelow(int32_t depth)
{
    return depth % 2 != 0 ? depth - 1 : depth;
}

} // namespace

NoteDlg::NoteDlg(LogWindow& owner, const paint::LogGeometry& geometry)
    : ui::Dialog(DialogParent(owner.surface), kNoteDialog), owner_(owner), geometry_(geometry),
      depthEdit_(new DVEdit(*this, kDepthEdit, kDepthLimit)),
      noteEdit_(new DVEdit(*this, kNoteEdit, kNoteLimit)),
      positionEdit_(new DVEdit(*this, kPositionEdit, kPositionLimit)),
      depthArrows_(new QScrollBar(Qt::Vertical, Window()))
{
    // With a start depth of 1000, a window top of 1501 gives 1500, while a top of 1001 gives 1012,
    // the first editable depth.
    minimumDepth_ = std::max(EvenBelow(owner_.windowTopDepth),
                             owner_.startDepth + kFirstEditableOffset);
    // The up-down control: a scroll bar's two arrows in the resource's place.
    depthArrows_->setGeometry(Control(kDepthArrows)->geometry());
    // Resting at 0 between -1 and 1 leaves room for one step either way; the handler puts the
    // slider back to 0 so that the next click finds that room again.
    depthArrows_->setRange(-1, 1);
    Control(kDepthArrows)->hide();
    QObject::connect(depthArrows_, &QAbstractSlider::actionTriggered, Window(), [this](int action) {
        if (action == QAbstractSlider::SliderSingleStepSub)
            StepDepth(-1);
        else if (action == QAbstractSlider::SliderSingleStepAdd)
            StepDepth(1);
        depthArrows_->setSliderPosition(0);
    });
    // ControlEvent needs the focus events of these two boxes to know when to load.
    Control(kDepthEdit)->installEventFilter(Window());
    Control(kNoteEdit)->installEventFilter(Window());
    On(kSaveButton, ui::Notify::Clicked, [this] { SaveNote(); });
    On(kDoneButton, ui::Notify::Clicked, [this] { CmDone(); });
    On(kStoredNotes, ui::Notify::SelChange, [this] { PickStoredNote(); });
}

void NoteDlg::SetupWindow()
{
    Show(kSecondNoteEdit, false);
    Show(kSecondPositionEdit, false);
    Show(kSecondStoreCheck, false);
    LoadStoredNotes();
    SetSelIndex(kStoredNotes, -1);
    Enable(kStoredNotes, false);
    for (int32_t i = 0; i < kRecordsCleared; ++i)
        records_[static_cast<std::size_t>(i)] = RECORD{};
    // Must be set before LoadRecord, which can clear it but does not set it. Save likewise starts
    // disabled and is enabled by a successful read.
    editable_ = true;
    Enable(kSaveButton, false);
    ShowDepth(minimumDepth_ + kShownBelowMinimum);
    LoadRecord();
    owner_.JournalCommand("Open Note Edit  at %d  %s");
}

bool NoteDlg::FieldMode() const
{
    return owner_.drillingMode || owner_.acquisition.fieldMode;
}

// Keeps currentDepth_ and the box in step; LoadRecord takes the depth from the box's text, so a
// new depth has to be shown before it is loaded.
void NoteDlg::ShowDepth(int32_t depth)
{
    currentDepth_ = depth;
    depthEdit_->SetText(FormatText("%d", depth));
}

void NoteDlg::LoadRecord()
{
    // Its message boxes and focus moves would otherwise report the depth box's focus changes and
    // load again.
    if (loading_)
        return;
    loading_ = true;
    LoadShownRecord();
    loading_ = false;
}

void NoteDlg::LoadShownRecord()
{
    LogWindow& w = owner_;
    const std::string typed = depthEdit_->GetText();
    if (typed.empty())
        return;
    // With a start depth of 1000 the lowest depth is 1012, or 1000 with the developer switch.
    const int32_t lowest = w.developerSwitch ? w.startDepth : w.startDepth + kFirstEditableOffset;
    const int32_t deepest = EvenBelow(w.currentDepth);
    // Letters are refused as they stand, never read as the depth they start with; the note
    // shown stays with the depth it was loaded from.
    const NumberBox depthBox{kDepthEdit, "Depth", static_cast<double>(lowest),
                             static_cast<double>(deepest), true};
    // Has to pass before the number is taken below, where the optional is dereferenced without a
    // test.
    if (!NumberBoxTyped(*this, depthBox))
        return;
    // Six characters still write "1e300": out of range, but no int32_t.
    currentDepth_ = static_cast<int32_t>(
        std::clamp<double>(*TypedNumberOnly(typed), INT32_MIN, INT32_MAX));
    if (currentDepth_ % 2 != 0)
        ShowDepth(EvenBelow(currentDepth_));

    if (currentDepth_ < lowest || currentDepth_ > deepest) {
        ui::MessageBox(FormatText("Depth Out Of Range %d", currentDepth_), "ERROR");
        // The replacement depth is only shown here; it is loaded when the focus leaves the depth
        // box again.
        ShowDepth(minimumDepth_ + kShownBelowMinimum);
        SetFocus(kDepthEdit);
        return;
    }
    // Depth 1520 with a start depth of 1000 and a step of 2 is index 260.
    const int32_t index = (currentDepth_ - w.startDepth) / w.depthStep;
    if ((index < kFirstEditableIndex && !w.developerSwitch) ||
        index > (w.currentDepth - w.startDepth) / 2) {
        ui::MessageBox("ERROR", "Invalid record number");
        return;
    }
    // Keeps the previous record's note from standing where the read fills nothing.
    for (int32_t i = 0; i < kRecordsCleared; ++i)
        records_[static_cast<std::size_t>(i)] = RECORD{};
    readCount_ = w.ReadDepthRecords(records_, w.dvwPath, index, readCount_);
    if (readCount_ <= 0) {
        ui::MessageBox("ERROR", "FILE ERROR");
        return;
    }

    Enable(kSaveButton, true);
    noteEdit_->SetText("");
    positionEdit_->SetText("");
    const RECORD& record = records_[0];
    const std::string note(FixedText(record.note));
    if (!note.empty()) {
        // Outside field mode "*Gas" stays open to editing and "Gas" is locked. SaveNote opens the
        // boxes again.
        if (note.front() != '*' && !FieldMode()) {
            Enable(kNoteEdit, false);
            Enable(kPositionEdit, false);
            editable_ = false;
        }
        noteEdit_->SetText(note);
        positionEdit_->SetText(FormatText("%d", static_cast<int>(record.notePosition)));
        SetFocus(kNoteEdit);
    }
    if (editable_)
        Enable(kStoredNotes, true);
    else
        ui::MessageBox("Positions Used By Field", "ERROR");
}

void NoteDlg::SaveNote()
{
    LogWindow& w = owner_;
    const std::string typed = noteEdit_->GetText();
    const std::string note = NoteTextToStore(typed, editable_, FieldMode());
    // Emptying a note or saving a locked one leaves the record's slot as it is.
    const bool newPosition = editable_ && !note.empty();
    // Letters in the slot are refused, never stored as slot 0; a number past the last slot
    // still goes back to slot 0.
    const NumberBox positionBox{kPositionEdit, "Location", 0, kLastNoteSlot, true, true};
    // Stands before the write and the clearing of the boxes, so a refused slot leaves the dialog
    // as typed.
    if (newPosition && !NumberBoxTyped(*this, positionBox))
        return;
    const uint16_t position = NotePositionToStore(positionEdit_->GetText());

    // The comparison below is strict: with a start depth of 1000 the limit is 1010, and 1012 is
    // the first even depth to pass.
    const int32_t lowest = w.developerSwitch ? w.startDepth - 1 : w.startDepth + 10;
    if (currentDepth_ <= EvenBelow(w.currentDepth) && currentDepth_ > lowest) {
        // Only the note and its slot change in the record as the file holds it now: what
        // drilling mode wrote to it since it was shown stays. A refused write keeps the note in
        // the dialog, to be saved again.
        const int32_t index = (currentDepth_ - w.startDepth) / 2;
        const bool saved = w.UpdateDepthRecords(w.dvwPath, index, 1, [&](std::span<RECORD> fresh) {
            SetFixedText(fresh[0].note, note);
            if (newPosition)
                fresh[0].notePosition = position;
            // The dialog's copy takes over the whole fresh record, including fields changed since
            // it was loaded.
            records_[0] = fresh[0];
        });
        if (!saved)
            return;
    }
    // Repaints only if the note's rows can be in view. Depth 1520 under a window top of 1500 gives
    // 8, so the band ends 11 rows below the log top. Depths above the window pass the test too.
    const int32_t rowsDown = (currentDepth_ - w.windowTopDepth) / 2 - 2;
    const int32_t bandBottom = geometry_.LogTopY() + geometry_.RowHeight() * (rowsDown + 3);
    if (bandBottom < geometry_.VisibleBottomY() + geometry_.RowHeight())
        w.InvalidateWindow(true);

    editable_ = true;
    Enable(kDepthEdit, true);
    Enable(kNoteEdit, true);
    Enable(kPositionEdit, true);
    noteEdit_->SetText("");
    positionEdit_->SetText("");
    // The length includes a leading "*": "*A" is too short to keep, "*AB" is kept.
    if (IsChecked(kStoreCheck) && note.size() > 2)
        StoreNoteText(note);
    Check(kStoreCheck, false);
    Enable(kSaveButton, false);
    // Makes the next entry into the note box load a record before anything is typed there.
    loaded_ = false;
    SetFocus(kDepthEdit);
}

// Moves by 2 and stops at the ends: with a minimum of 1500, 1502 goes to 1500 and 1500 stays. With
// a current depth of 2001 the last stop is 2000. The record is loaded again even when the depth
// stays, which replaces unsaved text in the boxes.
void NoteDlg::StepDepth(int delta)
{
    int32_t depth = currentDepth_;
    if (delta < 1) {
        if (depth >= minimumDepth_ + 2)
            depth -= 2;
    } else if (depth <= owner_.currentDepth - 2) {
        depth += 2;
    }
    ShowDepth(depth);
    LoadRecord();
}

void NoteDlg::PickStoredNote()
{
    const int index = GetSelIndex(kStoredNotes);
    if (index < 0)
        return;
    // Replaces the whole note. For a full 44-character text the cut drops the entry's trailing
    // blank.
    noteEdit_->SetText(GetString(kStoredNotes, index).substr(0, kNoteTextLimit));
}

void NoteDlg::LoadStoredNotes()
{
    for (const std::string& entry :
         ReadStoredNoteTexts(sys::JoinPath(owner_.dataFolder, kStoredNotesFile)))
        AddString(kStoredNotes, entry);
}

// Runs after the record is written, so a failure here is reported without undoing the saved note.
// The list in the open dialog is not refilled.
void NoteDlg::StoreNoteText(const std::string& text)
{
    const std::string path = sys::JoinPath(owner_.dataFolder, kStoredNotesFile);
    const sys::Result appended = AppendStoredNoteText(path, text);
    if (!appended)
        owner_.ReportWriteFailure(path, appended);
}

void NoteDlg::CmDone()
{
    owner_.JournalCommand("Close Note Edit  at %d  %s");
    owner_.CloseNoteDialog();
}

void NoteDlg::Finished()
{
    // CloseNoteDialog clears noteDialog before it hides the window, so a close arriving from there
    // ends here and the dialog is not deleted twice.
    if (owner_.noteDialog != this)
        return;
    owner_.noteDialog = nullptr;
    owner_.InvalidateWindow(true);
    DeleteLater();
}

bool NoteDlg::ControlEvent(QObject& watched, QEvent& event)
{
    if (loading_)
        return ui::Dialog::ControlEvent(watched, event);
    if (&watched == Control(kDepthEdit)) {
        if (event.type() == QEvent::FocusIn)
            loaded_ = false;
        else if (event.type() == QEvent::FocusOut)
            LoadRecord();
    } else if (&watched == Control(kNoteEdit) && event.type() == QEvent::FocusIn) {
        // Coming back from the slot box or the list finds loaded_ set, so the typed note is not
        // overwritten by a fresh load.
        if (!loaded_)
            LoadRecord();
        loaded_ = true;
    }
    return ui::Dialog::ControlEvent(watched, event);
}

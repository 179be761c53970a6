// The multi-line note editor's keys: typing into the current record's note and moving from
// record to record.
#include "entry/MultiNote.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "app/LogWindow.h"
#include "platform/gfx/Trunc.h"
#include "entry/EditorText.h"
#include "entry/InPlaceEditorKeys.h"
#include "wellfile/settings/ProfileSet.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/VirtualKeys.h"
#include "wellfile/records/FixedText.h"

namespace {

// Edits one record's note at a time in a span of records that the caller owns. HandleKey measures
// the text up to the caret, then takes either the character path, which inserts, or the key path,
// which erases, moves the caret or changes record. Text goes straight into the record through
// SetNote, while its slot is written only by SetTypedPosition, and only when typed_ is set.
// Initialize must run before the first key, since it sets the limits, the first record and the
// caret.
constexpr uint32_t kNoteBackspace = 8;
constexpr uint32_t kNoteReturn = 13;
constexpr int32_t kFirstNoteRecord = 5;
constexpr ProfileSet kLeftEdgeNoteProfiles{{2}, {91}, {92}};
constexpr ProfileSet kLowFirstRowProfiles{{25}, {47}, {58}};

} // namespace

// The span is no copy, so each keystroke changes the caller's records at once and undoing them is
// left to the caller.
MultiNote::MultiNote(LogWindow& owner, const paint::LogGeometry& geometry,
                     std::span<RECORD> records, int32_t recordCount, int32_t notePosition)
    : owner_(owner), geometry_(geometry), records_(records), recordCount_(recordCount),
      notePosition_(notePosition), caret_(owner.windowServices, owner.surface != nullptr)
{
}

MultiNote::~MultiNote() = default;

void MultiNote::Initialize()
{
    const LogWindow& w = owner_;
    const int32_t p = notePosition_;
    const int32_t cw = geometry_.CharWidth();
    if (kLeftEdgeNoteProfiles.Contains(w.siteProfile)) {
        slotX_ = 2;
    } else if (w.flareAirPressureTrack) {
        const paint::TrackColumns tracks = geometry_.Tracks();
        // Slots from 10 up lie in the gas track, five cells apart: slot 12 starts at gasTrackX +
        // 10 * gasCellWidth + 4. Lower slots count in characters, so slot 3 starts at 16 character
        // widths.
        slotX_ =
            p > 9 ? tracks.gasCellWidth * (p - 10) * 5 + tracks.gasTrackX + 4 : cw * (5 * p + 1);
    } else {
        // Slots past 13 move four more characters right: slot 13 starts at 66 character widths,
        // slot 14 at 75 instead of 71.
        slotX_ = cw * (5 * p + 1) + (p > 13 ? 4 * cw : 0);
    }
    recordLimit_ = 100;
    lineLimit_ = 24;
    const int32_t last = std::clamp(recordCount_ - 1, 0, static_cast<int32_t>(records_.size()) - 1);
    lastDepth_ = records_.empty() ? 0 : records_[static_cast<std::size_t>(last)].depth;
    // OpenMultiLineNote starts the window 10 above the start depth; at a depth step of 2, record 5
    // is the start depth itself.
    currentRecord_ = kFirstNoteRecord;
    rowHeight_ = geometry_.RowHeight();
    bottomLimit_ = geometry_.VisibleBottomY() - rowHeight_;
    if (w.scaleMode == 3)
        firstY_ = geometry_.LogTopY();
    else if (kLowFirstRowProfiles.Contains(w.siteProfile))
        firstY_ = Trunc(3.5 * rowHeight_ + geometry_.LogTopY() - 1);
    else
        firstY_ = geometry_.LogTopY() + 4 * rowHeight_ + 1;
    currentY_ = firstY_;
    caretColumn_ = static_cast<int32_t>(Note().size());
    eraseWidth_ = 10 * caretColumn_ + 2;
    caret_.Create(2, rowHeight_ + 2);
    PlaceCaret();
    caret_.Show();
}

std::string_view MultiNote::Note() const
{
    const auto at = static_cast<std::size_t>(currentRecord_);
    if (at >= records_.size())
        return {};
    return FixedText(records_[at].note);
}

void MultiNote::SetNote(std::string_view text)
{
    const auto at = static_cast<std::size_t>(currentRecord_);
    if (at < records_.size())
        SetFixedText(records_[at].note, text);
}

int32_t MultiNote::TextWidth(std::string_view text) const
{
    // The font choice must match the one in PaintLine, or the caret drifts away from the drawn
    // letters.
    return EditorTextExtent(geometry_.AltLayout() ? owner_.dataFont : owner_.labelFont, text).cx;
}

// In the compact layout a note at position 0 must end before the rate track's grid.
bool MultiNote::PastRateTrackLimit() const
{
    return notePosition_ == 0 && geometry_.AltLayout() &&
           geometry_.Tracks().rateTrackX - 2 * geometry_.CharWidth() < caretExtent_;
}

int32_t MultiNote::RecordStep() const
{
    // In scale mode 3 one row down or up passes five records, so record 5 is followed by record
    // 10.
    return owner_.scaleMode == 3 ? 5 : 1;
}

void MultiNote::HandleKey(uint32_t key, int isCharacter)
{
    if (PassKeyToRigClock(owner_, key))
        return;
    const auto length = static_cast<int32_t>(Note().size());
    // A caret past the end of the note would make substr throw. The extent is measured before the
    // key acts because PastRateTrackLimit reads it.
    caretColumn_ = std::clamp(caretColumn_, 0, length);
    caretExtent_ = TextWidth(Note().substr(0, static_cast<std::size_t>(caretColumn_)));

    if (isCharacter != 0) {
        if (key == kNoteReturn) {
            typed_ = false;
            return;
        }
        // Backspace is carried out by the VK_BACK case; inserting it here would put a control
        // character into the note.
        if (key != kNoteBackspace)
            TypeCharacter(key);
        PlaceCaret();
        return;
    }

    std::string note(Note());
    switch (key) {
    case ui::VK_BACK:
        if (caretColumn_ == 0 || length == 0) {
            ui::Beep();
            break;
        }
        // The caret steps back first and the character now under it goes: "GAS" with the caret at
        // 3 becomes "GA" with the caret at 2.
        note.erase(static_cast<std::size_t>(--caretColumn_), 1);
        SetNote(note);
        if (caretColumn_ == 0)
            typed_ = false;
        break;
    case ui::VK_DELETE:
        if (length == 0) {
            ui::Beep();
            break;
        }
        if (caretColumn_ < length) {
            note.erase(static_cast<std::size_t>(caretColumn_), 1);
            SetNote(note);
        }
        if (caretColumn_ == 0)
            typed_ = false;
        break;
    // Enter gives the typed note its slot before moving on; Down moves without writing the slot.
    case ui::VK_RETURN: MoveDown(true); break;
    case ui::VK_DOWN: MoveDown(false); break;
    case ui::VK_UP: MoveUp(); break;
    case ui::VK_HOME: caretColumn_ = 0; break;
    case ui::VK_END: caretColumn_ = length; break;
    case ui::VK_LEFT:
        if (caretColumn_ == 0) {
            ui::Beep();
            break;
        }
        if (--caretColumn_ == 0)
            typed_ = false;
        break;
    case ui::VK_RIGHT:
        if (caretColumn_ < lineLimit_ && caretColumn_ < length && !PastRateTrackLimit()) {
            ++caretColumn_;
            eraseWidth_ = 10 * caretColumn_ + 10;
        }
        break;
    case ui::VK_ESCAPE:
        // The cancel deletes this editor.
        owner_.CmCancelEditor();
        // Falling through to PlaceCaret would touch members of a deleted object.
        return;
    default: break;
    }
    PlaceCaret();
}

void MultiNote::TypeCharacter(uint32_t character)
{
    const auto length = static_cast<int32_t>(Note().size());
    // The 25th character is refused, as is a code that does not fit the single byte stored per
    // character.
    if (length >= lineLimit_ || PastRateTrackLimit() || character > 0xFF) {
        ui::Beep();
        return;
    }
    // toupper needs an unsigned char value; a negative char would be undefined behaviour.
    auto typed = static_cast<unsigned char>(character);
    if (owner_.Options().upperCaseDescriptions)
        typed = static_cast<unsigned char>(std::toupper(typed));
    std::string note(Note());
    note.insert(note.begin() + caretColumn_, static_cast<char>(typed));
    SetNote(note);
    ++caretColumn_;
    typed_ = true;
    eraseWidth_ = std::max(eraseWidth_, 10 * caretColumn_ + 10);
}

void MultiNote::SetTypedPosition()
{
    const auto at = static_cast<std::size_t>(currentRecord_);
    if (typed_ && at < records_.size())
        records_[at].notePosition = static_cast<uint16_t>(notePosition_);
}

void MultiNote::MoveDown(bool setPosition)
{
    const auto at = static_cast<std::size_t>(currentRecord_);
    const int32_t next = currentRecord_ + RecordStep();
    // The index is tested before records_[at] is read, and a refused move changes nothing. Record
    // 100 is the furthest that can be reached.
    if (currentRecord_ >= recordLimit_ || currentY_ >= bottomLimit_ || at >= records_.size() ||
        records_[at].depth == lastDepth_ || static_cast<std::size_t>(next) >= records_.size()) {
        ui::Beep();
        return;
    }
    currentY_ += rowHeight_;
    // The slot belongs to the record being left, so this must come before currentRecord_ changes.
    if (setPosition)
        SetTypedPosition();
    currentRecord_ = next;
    ArriveAtRecord();
}

void MultiNote::MoveUp()
{
    const int32_t previous = currentRecord_ - RecordStep();
    if (currentRecord_ == 0 || previous < 0) {
        ui::Beep();
        return;
    }
    currentRecord_ = previous;
    currentY_ -= rowHeight_;
    ArriveAtRecord();
}

void MultiNote::ArriveAtRecord()
{
    // Reads the note of the new record, so callers set currentRecord_ first. Clearing typed_ keeps
    // a record that is merely passed through from having its slot rewritten.
    caretColumn_ = static_cast<int32_t>(Note().size());
    eraseWidth_ = 10 * caretColumn_;
    typed_ = false;
}

void MultiNote::PlaceCaret()
{
    caretExtent_ = TextWidth(Note().substr(0, static_cast<std::size_t>(caretColumn_)));
    caret_.SetPosition(caretExtent_ + slotX_, currentY_ + 1);
    owner_.InvalidateWindow(false);
}

// The bit record dialog's buttons: SAVE, NEW, PREV, NEXT, DELETE, Save To Memo and Save To
// Text File.
#include <QPlainTextEdit>
#include <algorithm>
#include <array>

#include "app/LogWindow.h"
#include "app/shell/ShellOpenFile.h"
#include "common/TypedNumbers.h"
#include "entry/bits/BITDLG.h"
#include "entry/bits/BitRecords.h"
#include "entry/memos/MemoSoftBreaks.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileWrite.h"
#include "platform/sys/Paths.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/dialogs/NumberBox.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"

namespace {

constexpr std::size_t kCommentChars = 497;
constexpr double kMostBitFeet = WellStore::kDeepestRecordDepth;

} // namespace

// The table is built anew on each call, so the bounds of both depth boxes follow the depth drilled
// at that moment. A current depth below 0 counts as 0, which keeps the lower bound from passing
// the upper one. The table's order also decides which box is refused first.
std::array<NumberBox, 6> BITDLG::NumberBoxes() const
{
    // A bit goes in and comes out within the hole drilled so far: a deeper depth is refused by
    // its range instead of being stored as 0.
    const auto deepest = static_cast<double>(std::max(owner_.currentDepth, 0));
    return {{
        {kNumber, "BIT NO", 0, 1000, true},
        {kDepthIn, "DEPTH IN", 0, deepest, true},
        {kDepthOut, "DEPTH OUT", 0, deepest, true},
        {kFeetDrilled, "FEET DRILLED", 0, kMostBitFeet, true},
        // An emptied HOURS box hands the hours back to the depth records.
        {kHours, "HOURS", 0, 10000, false, true},
        {kAverageRop, "AVG ROP", 0, 10000, false},
    }};
}

// An id that has no entry in the table passes, since there is no range to hold it to.
bool BITDLG::BoxHoldsNumber(int id)
{
    for (const NumberBox& box : NumberBoxes()) {
        if (box.id == id)
            return NumberBoxHolds(*this, box);
    }
    return true;
}

// Reads without any message: an unlisted id, like a box whose text is no number in its range,
// gives back `kept`.
double BITDLG::BoxNumberOr(int id, double kept) const
{
    for (const NumberBox& box : NumberBoxes()) {
        if (box.id == id)
            return NumberInBox(GetText(id), box).value_or(kept);
    }
    return kept;
}

// Stops at the first box that fails, so one press of SAVE refuses at most one box.
bool BITDLG::FieldsHoldNumbers()
{
    for (const NumberBox& box : NumberBoxes()) {
        if (!NumberBoxHolds(*this, box))
            return false;
    }
    return true;
}

void BITDLG::SaveClicked()
{
    // Checked before any field is stored, so a refused box leaves the record as it was.
    if (!FieldsHoldNumbers())
        return;
    Enable(kSave, false);
    BITRECORD& bit = Current();
    bit.number = TypedInteger(GetText(kNumber));
    bit.depthIn = TypedInteger(GetText(kDepthIn));
    bit.depthOut = TypedInteger(GetText(kDepthOut));
    bit.feetDrilled = TypedInteger(GetText(kFeetDrilled));
    // Hours the logger typed stay as typed; a box emptied hands them back to the records.
    const std::string hoursText = GetText(kHours);
    bit.hours = static_cast<float>(TypedNumber(hoursText));
    // The set is keyed by bit number, so the number has to be stored before this. Zero hours drop
    // the mark. Otherwise the text is compared, not the value: with "12.5" shown, an untouched box
    // adds no mark, while "12.50" counts as typed.
    if (!(bit.hours > 0))
        typedHoursBits_.erase(bit.number);
    else if (hoursText != shownHours_)
        typedHoursBits_.insert(bit.number);
    bit.averageRop = static_cast<float>(TypedNumber(GetText(kAverageRop)));
    SetFixedText(bit.size, GetText(kSize));
    SetFixedText(bit.brand, GetText(kBrand));
    SetFixedText(bit.type, GetText(kType));
    SetFixedText(bit.jets, GetText(kJets));
    SetFixedText(bit.condition, GetText(kCondition));
    SetFixedText(bit.serialNo, GetText(kSerialNo));
    // The comments keep the lines the box wrapped them into, for the report and the listing.
    const auto* box = qobject_cast<const QPlainTextEdit*>(Control(kComments));
    const std::string comments = box ? EditTextWithSoftBreaks(*box) : GetText(kComments);
    SetFixedText(bit.comments, std::string_view(comments).substr(0, kCommentChars));
    // After a refused write the record in memory keeps the new values and a pending new bit stays
    // pending; SAVE comes back so that the write can be tried again.
    if (!WriteBits()) {
        Enable(kSave, true);
        return;
    }
    ShowBit();
    newBitPending_ = false;
    Enable(kNew, true);
}

void BITDLG::NewClicked()
{
    const LogWindow& w = owner_;
    // With no bits in use this reads the first spare record, so the list must never be empty here.
    const int32_t lastDepthOut = bits_[static_cast<std::size_t>(std::max(count_, 1) - 1)].depthOut;
    if (lastDepthOut == 0) {
        ui::MessageBox(" Depth out must be entered before creating a new bit record", "");
        return;
    }
    Enable(kSave, true);
    Enable(kNew, false);
    if (count_ == 0)
        count_ = 1;
    // A copy, not a reference, because the resize below may move the records.
    const BITRECORD previous = bits_[static_cast<std::size_t>(count_ - 1)];
    ++count_;
    if (bits_.size() < static_cast<std::size_t>(count_))
        bits_.resize(static_cast<std::size_t>(count_));
    current_ = count_ - 1;
    newBitPending_ = true;
    ++currentBitNumber_;

    BITRECORD& bit = Current();
    // Size, brand, type and jets carry over from the bit before; number, depths and footage are
    // set anew below.
    bit = previous;
    bit.number = previous.number + 1;
    SetFixedText(bit.serialNo, "");
    SetFixedText(bit.condition, "");
    SetText(kSerialNo, " ");
    SetText(kCondition, " ");
    SetText(kComments, " ");
    const int32_t previousOut = previous.depthOut;
    // A depth out beyond the hole drilled so far is not taken, and the depth in copied from the
    // bit before stays.
    if (previousOut > 0 && previousOut <= w.currentDepth)
        bit.depthIn = previousOut;
    const int32_t depthIn = bit.depthIn;
    bit.depthOut = w.currentDepth;
    const int32_t feet = w.currentDepth - depthIn;
    bit.feetDrilled = feet;
    SetText(kNumber, FormatText("%d", bit.number));
    SetText(kDepthIn, FormatText("%d", depthIn));
    SetText(kDepthOut, FormatText("%d", w.currentDepth));
    SetText(kFeetDrilled, FormatText("%d", feet));
    if (feet > 0) {
        const float hours = HoursOnBottom(bit);
        bit.hours = hours;
        // Guards the division. With a depth in of 5000, a current depth of 5200 and 4 hours, the
        // footage is 200 and the rate 50.0.
        if (hours > 0) {
            const float rop = static_cast<float>(feet) / hours;
            bit.averageRop = rop;
            ShowHours(FormatText("%.1f", static_cast<double>(hours)));
            SetText(kAverageRop, FormatText("%.1f", static_cast<double>(rop)));
        }
    }
    if (depthIn > w.startDepth + kShallowFeet)
        FillSizeFromDrillingData(bit);
}

void BITDLG::PreviousClicked()
{
    if (current_ == 0) {
        ui::Beep();
        return;
    }
    --current_;
    ShowBit();
}

void BITDLG::NextClicked()
{
    if (current_ + 1 >= count_) {
        ui::Beep();
        return;
    }
    ++current_;
    ShowBit();
}

void BITDLG::DeleteClicked()
{
    // The last bit takes the whole file with it, and the dialog closes instead of showing an empty
    // list.
    if (count_ <= 1) {
        const std::string path = BitFilePath();
        (void)sys::ClearReadOnly(path);
        (void)sys::DeleteFile(path);
        EndDialog(ui::IDCANCEL);
        return;
    }
    bits_.erase(bits_.begin() + current_);
    --count_;
    // Deleting the last of three bits leaves a count of 2 and an index of 2, which steps back to
    // 1.
    if (current_ >= count_)
        current_ = count_ - 1;
    ShowBit();
    Enable(kSave, false);
    // The span ends at the bits in use, so spare records are not sorted in among them.
    SortBits(std::span<BITRECORD>(bits_.data(), static_cast<std::size_t>(count_)));
    if (!WriteBits())
        return;
    ReadBits();
    // The fields show the bit that SAVE will store into.
    ShowBit();
    Enable(kSave, false);
}

// The text comes from the stored records, so edits still only in the boxes are not in the memo. It
// is placed at the bit's depth in, at the rate track's x.
void BITDLG::SaveToMemoClicked()
{
    LogWindow& w = owner_;
    const std::span<const BITRECORD> bits(bits_.data(), static_cast<std::size_t>(count_));
    const BITRECORD& bit = Current();
    w.AddMemo(BitMemoText(bits, static_cast<std::size_t>(current_)), geometry_.Tracks().rateTrackX,
              0, bit.depthIn);
}

void BITDLG::SaveToTextClicked()
{
    LogWindow& w = owner_;
    const std::string path = sys::JoinPath(w.wellFolder, w.wellBaseName + "-bit.txt");
    const std::span<BITRECORD> bits(bits_.data(), static_cast<std::size_t>(count_));
    // This changes the dialog's own records, so a later write of the bit file stores the upper
    // case too.
    UpperCaseBrandsAndTypes(bits);
    if (!sys::ReplaceFile(path, BitListing(bits))) {
        ui::MessageBox("FILE OPEN FAILED", "ERROR");
        return;
    }
    ShellOpenFile(w, path);
}

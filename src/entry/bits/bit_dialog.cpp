// The bit record dialog: its controls, showing a bit and what leaving the number and depth
// fields works out.
#include "entry/bits/BITDLG.h"

#include <algorithm>

#include "app/LogWindow.h"
#include "common/DialogParent.h"
#include "common/TypedNumbers.h"
#include "entry/bits/BitRecords.h"
#include "entry/memos/MemoSoftBreaks.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"

namespace {

using ui::ControlKind;

// Each caption has the id -1 because no code addresses it. An edit box starts 2 units above its
// caption and is 4 units taller, so the two share a middle line; keep that offset when adding a
// row.
constexpr ui::ControlResource kBitControls[] = {
    {-1, ControlKind::Static, "BIT NO", 8, 8, 50, 8},
    {BITDLG::kNumber, ControlKind::Edit, "", 62, 6, 50, 12},
    {-1, ControlKind::Static, "DEPTH IN", 8, 24, 50, 8},
    {BITDLG::kDepthIn, ControlKind::Edit, "", 62, 22, 50, 12},
    {-1, ControlKind::Static, "DEPTH OUT", 8, 40, 50, 8},
    {BITDLG::kDepthOut, ControlKind::Edit, "", 62, 38, 50, 12},
    {-1, ControlKind::Static, "FEET DRILLED", 8, 56, 50, 8},
    {BITDLG::kFeetDrilled, ControlKind::Edit, "", 62, 54, 50, 12},
    {-1, ControlKind::Static, "HOURS", 8, 72, 50, 8},
    {BITDLG::kHours, ControlKind::Edit, "", 62, 70, 50, 12},
    {-1, ControlKind::Static, "AVG ROP", 8, 88, 50, 8},
    {BITDLG::kAverageRop, ControlKind::Edit, "", 62, 86, 50, 12},
    {-1, ControlKind::Static, "BRAND", 124, 8, 45, 8},
    {BITDLG::kBrand, ControlKind::Edit, "", 172, 6, 100, 12},
    {-1, ControlKind::Static, "TYPE", 124, 24, 45, 8},
    {BITDLG::kType, ControlKind::Edit, "", 172, 22, 100, 12},
    {-1, ControlKind::Static, "SIZE", 124, 40, 45, 8},
    {BITDLG::kSize, ControlKind::Edit, "", 172, 38, 100, 12},
    {-1, ControlKind::Static, "JETS", 124, 56, 45, 8},
    {BITDLG::kJets, ControlKind::Edit, "", 172, 54, 100, 12},
    {-1, ControlKind::Static, "SERIAL NO", 124, 72, 45, 8},
    {BITDLG::kSerialNo, ControlKind::Edit, "", 172, 70, 100, 12},
    {-1, ControlKind::Static, "CONDITION", 124, 88, 45, 8},
    {BITDLG::kCondition, ControlKind::Edit, "", 172, 86, 100, 12},
    {-1, ControlKind::Static, "COMMENTS", 8, 106, 60, 8},
    {BITDLG::kComments, ControlKind::Edit, "", 8, 116, 264, 60, ui::MultiLine | ui::VScroll},
    {BITDLG::kSave, ControlKind::PushButton, "SAVE", 8, 182, 40, 14},
    {BITDLG::kNew, ControlKind::PushButton, "NEW", 52, 182, 40, 14},
    {BITDLG::kPrevious, ControlKind::PushButton, "PREV", 96, 182, 40, 14},
    {BITDLG::kNext, ControlKind::PushButton, "NEXT", 140, 182, 40, 14},
    {BITDLG::kDelete, ControlKind::PushButton, "DELETE", 184, 182, 40, 14},
    {BITDLG::kSaveToMemo, ControlKind::PushButton, "Save To Memo", 8, 200, 64, 14},
    {BITDLG::kSaveToText, ControlKind::PushButton, "Save To Text File", 76, 200, 74, 14},
    {ui::IDOK, ControlKind::DefPushButton, "Close", 222, 200, 50, 14},
};

constexpr ui::DialogResource kBitDialog = {"Drevano Bit Record", "MS Sans Serif", 8, 280, 222,
                                           kBitControls};


// A depth out above the depth in is no depth out yet: the bit is still in the hole, or was
// pulled at its depth in.
int32_t CorrectedDepthOut(int32_t depthIn, int32_t depthOut, int32_t currentDepth)
{
    // With a depth in of 5000 and a depth out of 0, a current depth of 5200 gives 5200, while a
    // current depth of 4900 gives 5000. The result is never above the depth in.
    if (depthOut < depthIn)
        return depthIn < currentDepth ? currentDepth : depthIn;
    // A depth out equal to the depth in is kept as it is; ShowBit then counts the feet down to the
    // current depth.
    return depthOut;
}

} // namespace

BITDLG::BITDLG(LogWindow& owner, const paint::LogGeometry& geometry, int)
    : ui::Dialog(DialogParent(owner.surface), kBitDialog), owner_(owner), geometry_(geometry)
{
    for (const int id : {kNumber, kDepthIn, kDepthOut, kFeetDrilled, kHours, kAverageRop, kType,
                         kSize, kSerialNo})
        SetTextLimit(id, 20);
    SetTextLimit(kBrand, 30);
    SetTextLimit(kJets, 30);
    SetTextLimit(kCondition, 100);
    SetTextLimit(kComments, 500);
    // Leaving the number box changes the record in memory only: nothing is written to the file,
    // and the other boxes are not worked out again. Text that is no number leaves the record's
    // number alone.
    On(kNumber, ui::Notify::KillFocus, [this] {
        if (!BoxHoldsNumber(kNumber))
            return;
        Current().number = TypedInteger(GetText(kNumber));
        Enable(kSave, true);
    });
    // Leaving these boxes only enables Save; their text is not copied into the record here.
    for (const int id : {kBrand, kType, kSize})
        On(id, ui::Notify::KillFocus, [this] { Enable(kSave, true); });
    On(kDepthIn, ui::Notify::KillFocus, [this] { DepthInLeft(); });
    On(kDepthOut, ui::Notify::KillFocus, [this] { DepthOutLeft(); });
    On(kSave, ui::Notify::Clicked, [this] { SaveClicked(); });
    On(kNew, ui::Notify::Clicked, [this] { NewClicked(); });
    On(kPrevious, ui::Notify::Clicked, [this] { PreviousClicked(); });
    On(kNext, ui::Notify::Clicked, [this] { NextClicked(); });
    On(kDelete, ui::Notify::Clicked, [this] { DeleteClicked(); });
    On(kSaveToMemo, ui::Notify::Clicked, [this] { SaveToMemoClicked(); });
    On(kSaveToText, ui::Notify::Clicked, [this] { SaveToTextClicked(); });
}

// The order matters. ReadBits fills the records and normally makes the last one current, sorting
// then brings the highest number to that place, and currentBitNumber_ must be known before
// ShowBit, which uses it to tell the bit in the hole from the pulled ones.
void BITDLG::SetupWindow()
{
    ReadBits();
    // Only the first count_ records are sorted; the spare ones behind them are left out.
    if (count_ > 1)
        SortBits(std::span<BITRECORD>(bits_.data(), static_cast<std::size_t>(count_)));
    currentBitNumber_ = Current().number;
    ShowBit();
    // ShowBit ends by enabling Save, so this has to come after it. When the first record is the
    // current one, Save stays enabled.
    if (current_ > 0)
        Enable(kSave, false);
}

// Showing a bit also changes it: the corrected depths, the feet, the hours and the average ROP go
// back into the record, so the record and the boxes agree afterwards. The handlers for both depth
// boxes end here to have everything worked out again.
void BITDLG::ShowBit()
{
    const LogWindow& w = owner_;
    const int32_t current = w.currentDepth;
    BITRECORD& bit = Current();
    SetText(kNumber, FormatText("%d", bit.number));
    int32_t depthIn = bit.depthIn;
    int32_t depthOut = CorrectedDepthOut(depthIn, bit.depthOut, current);
    const bool inTheHole = bit.number == currentBitNumber_;
    // The bit in the hole has drilled down to the current depth, whatever depth out is stored. A
    // depth in deeper than that cannot hold, so it becomes 0.
    if (inTheHole) {
        depthOut = current;
        if (depthIn > current)
            depthIn = 0;
    }
    bit.depthIn = depthIn;
    bit.depthOut = depthOut;
    // Only the bit in the hole is saved just by being shown. The result can be dropped because
    // WriteBits reports a failure to the user itself.
    if (inTheHole)
        (void)WriteBits();

    // The depths shown are the ones stored, a depth in below the current depth dropped.
    SetText(kDepthIn, FormatText("%d", depthIn));
    SetText(kDepthOut, FormatText("%d", depthOut));
    // After the correction the depth out is at least the depth in, so the second case means they
    // are equal: 5000 in and out with a current depth of 5200 gives 200 feet. The outer max turns
    // a depth in below the current depth into 0 feet.
    const int32_t feet = std::max(depthIn < depthOut ? depthOut - depthIn : current - depthIn, 0);
    bit.feetDrilled = feet;
    SetText(kFeetDrilled, FormatText("%d", feet));
    // HoursOnBottom reads the bit's depths, so it must run after they have been stored above.
    if (depthIn > w.startDepth && depthOut > w.startDepth && HoursFollowRecords(bit, inTheHole))
        bit.hours = HoursOnBottom(bit);
    const float hours = bit.hours;
    ShowHours(FormatText("%.1f", static_cast<double>(hours)));
    // Without feet or hours the rate is 0, which also avoids dividing by zero; 200 feet in 8 hours
    // gives 25.0.
    const float rop = (feet > 0 && hours > 0) ? static_cast<float>(feet) / hours : 0.0f;
    bit.averageRop = rop;
    SetText(kAverageRop, FormatText("%.1f", static_cast<double>(rop)));

    SetText(kSize, FixedText(bit.size));
    SetText(kBrand, FixedText(bit.brand));
    SetText(kSerialNo, FixedText(bit.serialNo));
    SetText(kType, FixedText(bit.type));
    SetText(kJets, FixedText(bit.jets));
    SetText(kCondition, FixedText(bit.condition));
    // The box wraps the comments anew.
    SetText(kComments, WithoutSoftBreaks(FixedText(bit.comments)));
    Enable(kSave, true);
}

// Decides whether the depth records may replace a bit's hours. Hours of a bit listed in
// typedHoursBits_ are kept. Otherwise the bit in the hole is timed anew at each showing, since its
// depth out moves, and a pulled bit only while it has no hours above 0.
bool BITDLG::HoursFollowRecords(const BITRECORD& bit, bool inTheHole) const
{
    if (typedHoursBits_.contains(bit.number))
        return false;
    return inTheHole || !(bit.hours > 0);
}

// Puts the same text in the box and in shownHours_. Setting the box directly would let the two
// drift apart.
void BITDLG::ShowHours(const std::string& text)
{
    shownHours_ = text;
    SetText(kHours, text);
}

void BITDLG::FillSizeFromDrillingData(BITRECORD& bit)
{
    const LogWindow& w = owner_;
    // The buffer is indexed by foot below the start depth: with a start of 1000 and a depth in of
    // 1500 the index is 499. The 64-bit sum keeps an extreme typed depth from overflowing.
    const int64_t footAbove = static_cast<int64_t>(bit.depthIn) - 1 - w.startDepth;
    // A depth in outside the buffer leaves the size as it was.
    if (footAbove < 0 || footAbove >= static_cast<int64_t>(w.extRecordBuffer.size()))
        return;
    const double size = w.extRecordBuffer[static_cast<std::size_t>(footAbove)].bitSize;
    SetFixedText(bit.size, FormatText("%.3f\"", size));
    SetText(kSize, FixedText(bit.size));
}

// Stores the typed depth in, fits the depth out to it, carries the depth over to the bit before,
// and lets ShowBit work out the rest.
void BITDLG::DepthInLeft()
{
    // A depth that is no number in range is refused before it changes any bit.
    if (!BoxHoldsNumber(kDepthIn))
        return;
    const LogWindow& w = owner_;
    BITRECORD& bit = Current();
    const int32_t depthIn = TypedInteger(GetText(kDepthIn));
    bit.depthIn = depthIn;
    const int32_t depthOut = bit.depthOut;
    bit.depthOut = CorrectedDepthOut(
        depthIn, static_cast<int32_t>(BoxNumberOr(kDepthOut, depthOut)), w.currentDepth);
    const int32_t number = bit.number;
    // The number box is read here too, because the test for a neighbouring bit below depends on
    // it.
    bit.number = static_cast<int32_t>(BoxNumberOr(kNumber, number));
    if (current_ > 0) {
        // The bit before this one came out where this one went in.
        BITRECORD& previous = bits_[static_cast<std::size_t>(current_ - 1)];
        const int32_t previousNumber = previous.number;
        // Only a bit numbered exactly one lower is adjusted; after a gap in the numbers, bit 5
        // following bit 3, the depths need not meet.
        if (bit.number == previousNumber + 1) {
            previous.depthOut = depthIn;
            const int32_t feet = depthIn - previous.depthIn;
            previous.feetDrilled = feet;
            // The new depth out must already be stored, as HoursOnBottom times the bit between its
            // two depths.
            const float hours = HoursOnBottom(previous);
            previous.hours = hours;
            // With no feet or hours the previous rate stays. A bit in at 4000 and now out at 4600
            // after 30 hours gets 20.
            if (feet > 0 && hours > 0)
                previous.averageRop = static_cast<float>(feet) / hours;
        }
    }
    if (depthIn > w.startDepth + kShallowFeet)
        FillSizeFromDrillingData(bit);
    ShowBit();
}

void BITDLG::DepthOutLeft()
{
    if (!BoxHoldsNumber(kDepthOut))
        return;
    const LogWindow& w = owner_;
    BITRECORD& bit = Current();
    const int32_t storedDepthIn = bit.depthIn;
    const auto depthIn = static_cast<int32_t>(BoxNumberOr(kDepthIn, storedDepthIn));
    int32_t depthOut = TypedInteger(GetText(kDepthOut));
    // A depth out typed for the bit in the hole is replaced by the current depth, or by the depth
    // in if that is deeper.
    if (bit.number == currentBitNumber_)
        depthOut = std::max(w.currentDepth, depthIn);
    bit.depthIn = depthIn;
    bit.depthOut = depthOut;
    if (depthIn < depthOut) {
        const int32_t feet = depthOut - depthIn;
        bit.feetDrilled = feet;
        SetText(kFeetDrilled, FormatText("%d", feet));
        if (depthIn > w.startDepth + kShallowFeet) {
            // Hours already above 0 are not replaced here.
            if (!(bit.hours > 0)) {
                const float onBottom = HoursOnBottom(bit);
                if (onBottom != 0) {
                    const std::string shown = FormatText("%3.1f", static_cast<double>(onBottom));
                    // The hours are read back from the rounded text, so 12.34 is stored as 12.3
                    // and the record matches the box.
                    bit.hours = static_cast<float>(TypedNumber(shown));
                    ShowHours(shown);
                } else {
                    // The records gave no time on bottom, so the hours in the box are used, or the
                    // stored ones if it holds no number.
                    const float storedHours = bit.hours;
                    bit.hours = static_cast<float>(BoxNumberOr(kHours, storedHours));
                }
            }
            const float hours = bit.hours;
            if (hours > 0 && feet >= 1) {
                const float rop = static_cast<float>(feet) / hours;
                bit.averageRop = rop;
                SetText(kAverageRop, FormatText("%.1f", static_cast<double>(rop)));
            }
        }
    }
    // This also settles a depth out above the depth in, which skipped the block above.
    ShowBit();
}

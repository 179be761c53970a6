// The drilling-rate entry dialog: two feet per record, minutes per foot or feet per hour.
#include "entry/session/EnterRateDlg.h"

#include <optional>

#include "app/LogWindow.h"
#include "common/DialogParent.h"
#include "drilling/Driller.h"
#include "entry/session/EntryEdit.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/dialogs/NumberBox.h"
#include "wellfile/records/FormatText.h"

namespace {

constexpr ui::ControlResource kRateControls[] = {
    {EnterRateDlg::kPrompt, ui::ControlKind::Static, "", 3, 3, 180, 21},
    {EnterRateDlg::kEdit, ui::ControlKind::Edit, "", 3, 27, 30, 12, ui::MultiLine},
    {-1, ui::ControlKind::Static, "Previous ROP", 2, 43, 60, 8},
    {EnterRateDlg::kPrevious, ui::ControlKind::Static, "", 3, 52, 178, 14},
    {ui::IDOK, ui::ControlKind::PushButton, "Done", 160, 88, 30, 12},
    {ui::IDCANCEL, ui::ControlKind::PushButton, "Cancel", 159, 70, 30, 12},
    {EnterRateDlg::kList, ui::ControlKind::ListBox, "", 4, 77, 127, 35},
};
constexpr ui::DialogResource kRateDialog = {"", "MS Sans Serif", 10, 191, 119, kRateControls};

// Records scanned for a gap in the depths; typing ends at the record before one.
constexpr int kGapScanRecords = 100;
// The feet-per-hour figure shown for a foot without a rate.
constexpr float kNoRateFeetPerHour = 1200.0f;
// Entry starts at this index, not at 0. The prompts and the copy on an empty Enter both read the
// record at cursor_ - 1, so the value must stay at 1 or more.
constexpr int kFirstRateEntryRecord = 5;

} // namespace

EnterRateDlg::EnterRateDlg(LogWindow& owner, const paint::LogGeometry& geometry,
                           std::span<RECORD> records)
    : ui::Dialog(DialogParent(owner.surface), kRateDialog), owner_(owner), geometry_(geometry),
      records_(records)
{
    new DVRateEdit(owner, *this,
                   [this](std::uint32_t key, const std::string& line) { KeyStep(key, line); });
}

// Sets the starting position and the limits the key handling relies on. cursor_, rowY_ and foot_
// describe one place, namely the record, its pixel row and which of its two feet comes next, so
// later code has to change them together.
void EnterRateDlg::SetupWindow()
{
    Show(kList, false);
    lastDepth_ = owner_.currentDepth;
    if (owner_.Options().rateFeetPerHour)
        maxRate_ = 2000.0f;
    firstDepth_ = records_[kFirstRateEntryRecord].depth;
    rowY_ = geometry_.LogTopY() + kFirstRateEntryRecord * geometry_.RowHeight();
    foot_ = 0;
    SetCaption("Enter Rates");
    cursor_ = kFirstRateEntryRecord;
    // Consecutive records must be 2 feet apart. With depths 100, 102, 104, 108 the test fails at
    // 108 and lastDepth_ becomes 104; a blank record with depth 0 ends the run in the same way.
    // Without a gap lastDepth_ stays at the current depth. Unless a gap comes sooner, the scan
    // reads up to index 99, so the span must reach that far.
    for (int i = 1; i < kGapScanRecords; ++i) {
        if (records_[i].depth != records_[i - 1].depth + 2) {
            lastDepth_ = records_[i - 1].depth;
            break;
        }
    }
    ShowPrompts();
}

// Closing is never refused. Refreshing the prompts also empties the edit box, so text that was
// typed but not entered is dropped.
bool EnterRateDlg::CanClose()
{
    ShowPrompts();
    return true;
}

// Rates are stored in minutes per foot and converted only for display: 1.5 min/ft shows as 60 /
// 1.5 = 40 ft/hr. A rate of zero or less takes the fixed figure, which also avoids dividing by
// zero.
float EnterRateDlg::Shown(float minutesPerFoot) const
{
    if (!owner_.Options().rateFeetPerHour)
        return minutesPerFoot;
    return minutesPerFoot > 0 ? 60.0f / minutesPerFoot : kNoRateFeetPerHour;
}

// A record's depth is the bottom of its two feet. With the cursor at 102 and the record above at
// 100, the prompt asks for 100 to 101 and the previous line shows the feet ending at 99 and 100.
void EnterRateDlg::ShowPrompts()
{
    const RECORD& cursor = records_[cursor_];
    const RECORD& above = records_[cursor_ - 1];
    const int32_t d = cursor.depth;
    const int32_t p = above.depth;
    const char* unit = owner_.Options().rateFeetPerHour ? "Ft/Hr" : "Min/Ft";
    SetText(kPrompt,
            FormatText("Enter %s Rates for %5d TO %5d Now.. Press enter after each entry  (%s)",
                       "1 ft", d - 2, d - 1, unit));
    const float first = Shown(above.drillRateShallowFoot);
    const float second = Shown(above.drillRateDeepFoot);
    // In feet per hour this averages the two converted rates, which differs from converting the
    // stored average. Feet of 1 and 3 min/ft show as 60 and 20 with a mean of 40, while their
    // stored 2 min/ft would convert to 30.
    const float mean =
        owner_.Options().rateFeetPerHour ? (first + second) / 2 : above.drillRateTwoFoot;
    SetText(kPrevious, FormatText("%d=%3.1f   %d=%3.1f    two Foot Avg=%3.1f  AT %d", p - 1,
                                  double(first), p, double(second), double(mean), p));
    SetText(kEdit, "");
    SetFocus(kEdit);
}

// Without a driller there is no lag depth to compare with, so nothing counts as below it.
bool EnterRateDlg::BelowLag(int32_t depth) const
{
    return owner_.acquisition.driller && depth > owner_.acquisition.driller->lagDepth;
}

void EnterRateDlg::KeyStep(std::uint32_t key, const std::string& line)
{
    const RECORD& cursor = records_[cursor_];
    if (key == ui::VK_UP) {
        // The first entry row: the record above it lies above the first depth.
        if (records_[cursor_ - 1].depth < firstDepth_ || cursor_ <= kFirstRateEntryRecord) {
            ui::Beep();
            return;
        }
        --cursor_;
        rowY_ -= geometry_.RowHeight();
        // Moving to another record starts again at its shallow foot. A shallow rate already
        // entered for the record being left stays stored.
        foot_ = 0;
        ShowPrompts();
        return;
    }
    if (key == ui::VK_DOWN) {
        if (cursor.depth == lastDepth_ || cursor.depth == 0) {
            ui::Beep();
            return;
        }
        ++cursor_;
        foot_ = 0;
        rowY_ += geometry_.RowHeight();
        ShowPrompts();
        return;
    }
    if (key == ui::VK_RETURN)
        Enter(line);
}

void EnterRateDlg::Enter(const std::string& line)
{
    RECORD& record = records_[cursor_];
    const RECORD& above = records_[cursor_ - 1];
    // Completing the last record moves the cursor one past it, so the end is tested on the record
    // above: once that one has reached lastDepth_, nothing more is accepted.
    if (record.depth == 0 || above.depth >= lastDepth_) {
        ui::Beep();
        return;
    }
    if (line.empty()) {
        // An empty Enter repeats the previous reading. At the shallow foot that is the whole
        // record above, all three rates; at the deep foot it is the shallow rate just entered, so
        // both feet and the average come out equal.
        if (foot_ == 0) {
            record.drillRateShallowFoot = above.drillRateShallowFoot;
            record.drillRateDeepFoot = above.drillRateDeepFoot;
            record.drillRateTwoFoot = above.drillRateTwoFoot;
        } else {
            record.drillRateDeepFoot = record.drillRateShallowFoot;
            record.drillRateTwoFoot =
                (record.drillRateShallowFoot + record.drillRateDeepFoot) * 0.5f;
        }
        CompleteRecord();
        return;
    }
    // Text with anything besides its number is no rate: it is refused as one out of range.
    const std::optional<double> typed = TypedNumberOnly(line);
    float value = typed ? static_cast<float>(*typed) : 0.0f;
    // Text that was no number arrives here as 0 and fails the same test. The limit applies to the
    // figure in the unit it was typed in, so this check has to come before the conversion to
    // minutes per foot.
    if (!(value > 0) || value > maxRate_) {
        ui::MessageBox(FormatText("%s must be a number above 0, at most %g",
                                  owner_.Options().rateFeetPerHour ? "Ft/Hr" : "Min/Ft",
                                  static_cast<double>(maxRate_)),
                       kNumberBoxCaption);
        SetText(kEdit, "");
        SetFocus(kEdit);
        return;
    }
    // Storage is in minutes per foot whatever the unit of entry, so 120 ft/hr is kept as 0.5.
    if (owner_.Options().rateFeetPerHour)
        value = 60.0f / value;
    if (foot_ == 1) {
        record.drillRateDeepFoot = value;
        record.drillRateTwoFoot = (record.drillRateShallowFoot + value) * 0.5f;
        foot_ = 0;
        CompleteRecord();
        return;
    }
    record.drillRateShallowFoot = value;
    const int32_t d = record.depth;
    SetText(kPrompt,
            FormatText("Enter %s Rate for %5d TO %5d Now.. Press enter after each entry  (%s)", "",
                       d - 1, d, owner_.Options().rateFeetPerHour ? "Ft/Hr" : "Min/Ft"));
    foot_ = 1;
    SetText(kEdit, "");
    SetFocus(kEdit);
    if (BelowLag(d))
        owner_.rateChangesBelowLag += 1;
}

// Redraws the finished record and steps to the next one. The drawing callback reads cursor_ and
// rowY_ through this, so it has to come before both are advanced.
void EnterRateDlg::CompleteRecord()
{
    // A record completed on its first Enter had no first-foot entry to count it.
    if (foot_ == 0 && BelowLag(records_[cursor_].depth))
        owner_.rateChangesBelowLag += 1;
    // The curve is drawn from record 0 down to and including the cursor, hence one more than its
    // index.
    const int32_t rows = cursor_ + 1;
    owner_.DrawOnClient([this, rows](gfx::Canvas& dc) {
        owner_.BlitRateRowGrid(dc, records_[cursor_], rowY_);
        owner_.RedrawPageColumn(
            dc, records_.data(),
            {0, rowY_, geometry_.Tracks().depthTrackX, rowY_ + geometry_.RowHeight()});
        owner_.DrawRateCurveUnderLabels(dc, records_.data(), rows, geometry_.RowHeight(),
                                        geometry_.LogTopY());
    });
    ++cursor_;
    rowY_ += geometry_.RowHeight();
    foot_ = 0;
    ShowPrompts();
}

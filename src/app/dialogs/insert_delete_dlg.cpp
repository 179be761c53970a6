// The Insert Delete dialog: its resource, the entry flow and the Continue button.
#include "app/dialogs/InsertDelete.h"

#include "dialogs/DVEdit.h"
#include "common/DialogParent.h"
#include "app/LogWindow.h"
#include "platform/ui/MessageHost.h"
#include "services/LiveShareCopy.h"
#include "platform/ui/dialogs/NumberBox.h"
#include "wellfile/records/FormatText.h"

namespace {

constexpr ui::ControlResource kInsertDeleteControls[] = {
    {InsertDelete::kOptionGroup, ui::ControlKind::GroupBox, "Select Option", 8, 6, 110, 56},
    {InsertDelete::kInsertRadio, ui::ControlKind::RadioButton, "Insert Record (s)", 14, 18, 96, 10,
     ui::Group},
    {InsertDelete::kDeleteRadio, ui::ControlKind::RadioButton, "Delete Record (s)", 14, 31, 96, 10},
    {InsertDelete::kCheckRadio, ui::ControlKind::RadioButton, "Check File Depths", 14, 44, 96, 10},
    {-1, ui::ControlKind::Static, "Depth", 128, 10, 60, 8},
    {InsertDelete::kDepthEdit, ui::ControlKind::Edit, "", 128, 20, 50, 12},
    {-1, ui::ControlKind::Static, "Number of records ( 1 record for each 2 ft )", 128, 36, 110, 16},
    {InsertDelete::kCountEdit, ui::ControlKind::Edit, "", 128, 54, 50, 12},
    {-1, ui::ControlKind::Static, "( PRESS ENTER OR TAB AFTER EACH ENTRY )", 8, 70, 230, 8},
    {InsertDelete::kStatus, ui::ControlKind::Static, "", 8, 82, 230, 20},
    {InsertDelete::kContinue, ui::ControlKind::PushButton, "Continue", 8, 106, 50, 14},
    {ui::IDOK, ui::ControlKind::DefPushButton, "Done", 128, 106, 50, 14},
    {ui::IDCANCEL, ui::ControlKind::PushButton, "Cancel", 188, 106, 50, 14},
};

constexpr ui::DialogResource kInsertDeleteDialog = {"Insert Delete", "MS Sans Serif", 8, 246,
                                                    126, kInsertDeleteControls};

constexpr int kDepthChars = 10;
constexpr int kCountChars = 5;
// The entered depth is rounded down to even and then moved 2 feet on, so depth_ is at most
// currentDepth - 8, inside the limits that InsertDepthRecords and DeleteDepthRecords test
// themselves.
constexpr int32_t kDepthMargin = 10;

} // namespace

// The handlers form the entry flow: choosing Insert or Delete, or entering a box, opens the
// entries; leaving the count box checks both values; Continue runs the operation. Continue is
// enabled only by the Check option or by leaving the count box with valid entries.
InsertDelete::InsertDelete(LogWindow& owner, Mode mode)
    : ui::Dialog(DialogParent(owner.surface), kInsertDeleteDialog), owner_(owner), mode_(mode),
      depthEdit_(new DVEdit(*this, kDepthEdit, kDepthChars)),
      countEdit_(new DVEdit(*this, kCountEdit, kCountChars))
{
    On(kInsertRadio, ui::Notify::Clicked, [this] { EvEntryFocus(); });
    On(kDeleteRadio, ui::Notify::Clicked, [this] { EvEntryFocus(); });
    On(kDepthEdit, ui::Notify::SetFocus, [this] { EvEntryFocus(); });
    On(kCountEdit, ui::Notify::SetFocus, [this] { EvEntryFocus(); });
    On(kCheckRadio, ui::Notify::Clicked, [this] { EvCheckOption(); });
    On(kCountEdit, ui::Notify::KillFocus, [this] { EvCountEntered(); });
    On(kContinue, ui::Notify::Clicked, [this] { CmContinue(); });
}

void InsertDelete::SetupWindow()
{
    // Check is preselected but Continue starts disabled, so the user has to click an option before
    // anything can run.
    Check(kCheckRadio);
    Check(kInsertRadio, false);
    Check(kDeleteRadio, false);
    Enable(kContinue, false);
    if (mode_ == Mode::Check) {
        Enable(kInsertRadio, false);
        Enable(kDeleteRadio, false);
        SetCaption("Check File Depths");
    }
    operation_ = Operation::Check;
    EnableEntries(false);
    // In drilling mode the backup is requested as the dialog opens, before any operation can
    // change the record file.
    if (owner_.drillingMode)
        owner_.transfer.AutoBackupWellFiles("Insert", false);
}

void InsertDelete::EnableEntries(bool enabled)
{
    Enable(kDepthEdit, enabled);
    Enable(kCountEdit, enabled);
}

// With neither Insert nor Delete selected the answer is Check, the one choice that needs no depth
// or count.
InsertDelete::Operation InsertDelete::ChosenOperation() const
{
    if (IsChecked(kInsertRadio))
        return Operation::Insert;
    if (IsChecked(kDeleteRadio))
        return Operation::Delete;
    return Operation::Check;
}

void InsertDelete::EvEntryFocus()
{
    // Going back to an entry makes the values checked earlier stale, so Continue stays off until
    // the count box is left again.
    Enable(kContinue, false);
    // The state has to be read before the boxes are enabled. Focus moves to the depth box only
    // when they were disabled; otherwise entering the count box would throw the user back to the
    // depth. It also stops the focus notification raised by SetFocus from repeating the move.
    const bool wasDisabled = !IsEnabled(kDepthEdit);
    EnableEntries(true);
    if (wasDisabled)
        SetFocus(kDepthEdit);
    SetText(kStatus, "");
}

void InsertDelete::EvCheckOption()
{
    Enable(kContinue, true);
    EnableEntries(false);
}

// Both boxes are checked when the count box loses the focus, and depth_ and count_ are stored for
// CmContinue.
void InsertDelete::EvCountEntered()
{
    operation_ = ChosenOperation();
    Enable(kContinue, true);
    // The refusal names the depths records may be inserted or deleted at.
    const NumberBox depthBox{kDepthEdit, "Depth",
                             static_cast<double>(owner_.startDepth + kDepthMargin),
                             static_cast<double>(owner_.currentDepth - kDepthMargin), true};
    if (!NumberBoxHolds(*this, depthBox)) {
        Enable(kContinue, false);
        return;
    }
    auto depth = static_cast<int32_t>(*NumberInBox(depthEdit_->GetText(), depthBox));
    // The record at the entered depth stays and the operation begins with the next one: both 5000
    // and 5001 give 5002.
    depth -= depth % 2;
    depth_ = depth + 2;
    const int32_t most = owner_.developerSwitch ? 5000 : 99;
    // A count with letters in it reads as none, and is refused with the count's own words.
    const NumberBox countBox{kCountEdit, "Number of records", 1, static_cast<double>(most), true};
    // A refused count becomes 0, so the single test below catches it along with the numbers out of
    // range.
    count_ = static_cast<int32_t>(NumberInBox(countEdit_->GetText(), countBox).value_or(0));
    if (count_ < 1 || count_ > most) {
        Enable(kContinue, false);
        ui::MessageBox("Number of records must be greater than 0and less than 100. If more "
                       "records needed,please call Drevano Support",
                       "Invalid Entry");
        return;
    }
    if (operation_ == Operation::Check)
        SetText(kStatus, "Checking File For Errors");
    else
        SetText(kStatus,
                FormatText(" %s %d records at %d, click continue to proceed, or cancel to return "
                           "unchanged ",
                           operation_ == Operation::Insert ? "Inserting" : "Deleting", count_,
                           depth_));
    SetFocus(kContinue);
}

// Runs the selected operation with the depth_ and count_ that EvCountEntered stored; the option
// itself is read again from the radio buttons.
void InsertDelete::CmContinue()
{
    // Switched off first, so a second click cannot repeat an insertion or deletion with the same
    // values.
    Enable(kContinue, false);
    switch (ChosenOperation()) {
    case Operation::Check:
        owner_.CheckFileDepths([this](const std::string& text) { SetText(kStatus, text); });
        break;
    case Operation::Delete:
        // A result of 0 leaves the previous status text in place.
        if (owner_.DeleteDepthRecords(depth_, count_))
            SetText(kStatus, "Delete Done");
        break;
    case Operation::Insert:
        if (owner_.InsertDepthRecords(depth_, count_))
            SetText(kStatus, "Insert Done");
        break;
    }
    if (ChosenOperation() != Operation::Check)
        CopyChangedFileToLiveShare(owner_.windowServices, owner_.windowServices,
                                   owner_.windowServices, ".dvw");
    // Empty boxes make the user enter a new depth and count before the next insertion or deletion.
    depthEdit_->SetText("");
    countEdit_->SetText("");
}

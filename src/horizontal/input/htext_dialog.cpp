// The horizontal view's memo dialog: its resource, showing and storing one memo, SAVE, NEW,
// PREVIOUS, NEXT, DELETE, SET AS DEFAULT, the colour buttons, and the memo file it writes.
#include "horizontal/input/HTEXTDLG.h"

#include <QEvent>
#include <QLineEdit>

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <memory>
#include <string>

#include "app/LogWindow.h"
#include "dialogs/ColourText.h"
#include "dialogs/DVEdit.h"
#include "dialogs/RecordPaging.h"
#include "platform/ui/KeyboardState.h"
#include "common/TypedNumbers.h"
#include "horizontal/HorzDlg.h"
#include "platform/sys/Clock.h"
#include "platform/sys/FileSearch.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/dialogs/CommonDialogs.h"
#include "platform/ui/dialogs/NumberBox.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/RecordFile.h"

namespace htext_dialog {
namespace {

using ui::ControlKind;

// CLOSE carries IDOK, so the view reads its memos again after it. The ALL CAPS and ONE INCH ONLY
// boxes are listed here but hidden in SetupWindow.
constexpr ui::ControlResource kHtextControls[] = {
    {-1, ControlKind::Static, "NOTE DEPTH", 6, 4, 50, 9},
    {HTEXTDLG::kDepthEdit, ControlKind::Edit, "", 6, 14, 50, 12},
    {-1, ControlKind::Static, "No.", 62, 4, 30, 9},
    {HTEXTDLG::kNumberEdit, ControlKind::Edit, "", 62, 14, 30, 12, ui::ReadOnly},
    {HTEXTDLG::kTextEdit, ControlKind::Edit, "", 6, 30, 200, 110, ui::MultiLine},
    {HTEXTDLG::kDescriptionCheck, ControlKind::CheckBox, "IS DESCRIPTION", 214, 4, 110, 10},
    {HTEXTDLG::kRectangleCheck, ControlKind::CheckBox, "DRAW RECTANGLE", 214, 16, 110, 10},
    {HTEXTDLG::kOneInchCheck, ControlKind::CheckBox, "DRAW ON ONE INCH", 214, 28, 110, 10},
    {HTEXTDLG::kTransparentCheck, ControlKind::CheckBox, "DRAW TEXT TRANSPARENT", 214, 40, 110,
     10},
    {HTEXTDLG::kBoldCheck, ControlKind::CheckBox, "BOLD", 214, 52, 110, 10},
    {HTEXTDLG::kAllCapsCheck, ControlKind::CheckBox, "ALL CAPS", 214, 64, 110, 10},
    {HTEXTDLG::kOneInchOnlyCheck, ControlKind::CheckBox, "ONE INCH ONLY", 214, 76, 110, 10},
    {120, ControlKind::GroupBox, "FONT SIZE", 214, 88, 110, 58},
    {HTEXTDLG::kSmallRadio, ControlKind::RadioButton, "SMALL", 220, 98, 90, 10, ui::Group},
    {HTEXTDLG::kMediumRadio, ControlKind::RadioButton, "MEDIUM ", 220, 109, 90, 10},
    {HTEXTDLG::kMediumLargeRadio, ControlKind::RadioButton, "MEDIUM LARGE", 220, 120, 90, 10},
    {HTEXTDLG::kLargeRadio, ControlKind::RadioButton, "LARGE", 220, 131, 90, 10},
    {HTEXTDLG::kTextColourButton, ControlKind::PushButton, "Text Color", 6, 146, 70, 14},
    {HTEXTDLG::kTextColourShown, ControlKind::Edit, "", 80, 147, 126, 12, ui::ReadOnly},
    {HTEXTDLG::kBackColourButton, ControlKind::PushButton, "BACKGROUND COLOR", 6, 163, 70, 14},
    {HTEXTDLG::kBackColourShown, ControlKind::Edit, "", 80, 164, 126, 12, ui::ReadOnly},
    {HTEXTDLG::kSaveButton, ControlKind::PushButton, "SAVE", 6, 184, 44, 14},
    {HTEXTDLG::kPreviousButton, ControlKind::PushButton, "PREVIOUS", 54, 184, 44, 14},
    {HTEXTDLG::kNextButton, ControlKind::PushButton, "NEXT", 102, 184, 44, 14},
    {HTEXTDLG::kNewButton, ControlKind::PushButton, "NEW", 150, 184, 44, 14},
    {HTEXTDLG::kDeleteButton, ControlKind::PushButton, "DELETE", 198, 184, 44, 14},
    {HTEXTDLG::kSetAsDefaultButton, ControlKind::PushButton, "SET AS DEFAULT", 246, 184, 60, 14},
    {ui::IDOK, ControlKind::DefPushButton, "CLOSE", 280, 160, 44, 14},
};

constexpr ui::DialogResource kHtextDialog = {"", "MS Sans Serif", 8, 330, 204, kHtextControls};

// The order is part of the record format: a radio's index plus one is the memo's fontSize, so
// SMALL is 1 and LARGE is 4.
constexpr std::array<int, 4> kHtextSizeRadios = {HTEXTDLG::kSmallRadio, HTEXTDLG::kMediumRadio,
                                                 HTEXTDLG::kMediumLargeRadio,
                                                 HTEXTDLG::kLargeRadio};
// Added to the start depth for the shallowest note depth the dialog shows or stores: a start of
// 5000 gives 5010.
constexpr int32_t kShallowestShown = 10;
constexpr int32_t kShownAboveCurrent = 20;
// Sizes of the single-line edits, their terminating zero counted.
constexpr int kHtextNumberChars = 10;
constexpr int kHtextColourChars = 32;
// Letters in the depth are refused as such; a number, however far off, is told out of range.
constexpr NumberBox kHtextDepthBox{HTEXTDLG::kDepthEdit, "NOTE DEPTH",
                                   double(std::numeric_limits<int32_t>::min()),
                                   double(std::numeric_limits<int32_t>::max()), true};

// The same memo, its number aside: the sort renumbers what it moves.
bool HtextSameMemo(HTEXTEX a, HTEXTEX b)
{
    // Both parameters are copies, so clearing the number leaves the caller's memos alone. The
    // comparison takes in every byte of the record, including whatever follows the end of the
    // text.
    a.itemNumber = 0;
    b.itemNumber = 0;
    return std::memcmp(&a, &b, sizeof(HTEXTEX)) == 0;
}

// The custom colours of the two colour buttons, kept while the program runs.
ui::CustomColours htextTextColours{};
ui::CustomColours htextBackColours{};

} // namespace
} // namespace htext_dialog

// The count is held to the vector's size and the index to the memos in use: index 5 with 3 memos
// opens on 2, and an empty list gives 0. current_ is worked out from count_, so count_ must stay
// declared before it in the class. The caller's count is kept by reference and changes along with
// count_.
HTEXTDLG::HTEXTDLG(LogWindow& owner, QWidget* parent, std::vector<HTEXTEX>& memos, int32_t index,
                   int32_t& count)
    : ui::Dialog(parent, htext_dialog::kHtextDialog), owner_(owner), memos_(memos),
      viewCount_(count), count_(std::min<int32_t>(count, static_cast<int32_t>(memos.size()))),
      current_(std::clamp<int32_t>(index, 0, std::max<int32_t>(count_ - 1, 0)))
{
    using namespace htext_dialog;
    // Showing or saving works on a record even when there are no memos, so index 0 must exist.
    if (memos_.empty())
        memos_.resize(1);
    new DVEdit(*this, kDepthEdit, kHtextNumberChars);
    new DVEdit(*this, kNumberEdit, kHtextNumberChars);
    new DVEdit(*this, kTextColourShown, kHtextColourChars);
    new DVEdit(*this, kBackColourShown, kHtextColourChars);
    SetTextLimit(kTextEdit, static_cast<int>(HTEXTEX::kTextLimit));
    On(kSaveButton, ui::Notify::Clicked, [this] { CmSave(); });
    On(kSetAsDefaultButton, ui::Notify::Clicked, [this] { CmSetAsDefault(); });
    On(kNewButton, ui::Notify::Clicked, [this] { CmNew(); });
    On(kPreviousButton, ui::Notify::Clicked, [this] { CmPrevious(); });
    On(kNextButton, ui::Notify::Clicked, [this] { CmNext(); });
    On(kDeleteButton, ui::Notify::Clicked, [this] { CmDelete(); });
    On(kTextColourButton, ui::Notify::Clicked, [this] { CmTextColor(); });
    On(kBackColourButton, ui::Notify::Clicked, [this] { CmBackgroundColor(); });
    // Entering the text box is enough to turn SAVE on; no typing is needed.
    On(kTextEdit, ui::Notify::SetFocus, [this] { EnableSave(); });
    for (int id : {kOneInchCheck, kRectangleCheck, kBoldCheck, kDescriptionCheck,
                   kTransparentCheck, kSmallRadio, kMediumRadio, kMediumLargeRadio, kLargeRadio})
        On(id, ui::Notify::Clicked, [this] { EnableSave(); });
}

void HTEXTDLG::SetupWindow()
{
    using namespace htext_dialog;
    newMemo_ = false;
    Enable(kSaveButton, false);
    // The depth of an existing memo is fixed. The box opens only for a new memo or after the only
    // memo is deleted.
    Enable(kDepthEdit, false);
    for (int radio : kHtextSizeRadios)
        Check(radio, false);
    Show(kOneInchOnlyCheck, false);
    Show(kAllCapsCheck, false);
    // Sorting comes before the transfer so that the number box shows the number the sort gave.
    if (count_ > 2)
        SortAndNumber();
    Journal("Open Horz Memo at %d memo depth %d %s ");
    TransferMemo(true);
}

bool HTEXTDLG::WindowEvent(QEvent& event)
{
    // Closing by the window frame is turned into the CLOSE button, so the caller gets IDOK and
    // reads the memos again. Once the dialog has ended, the event is left to its normal handling.
    if (event.type() != QEvent::Close || Ended())
        return false;
    Command(ui::IDOK);
    return true;
}

void HTEXTDLG::SortAndNumber()
{
    using namespace htext_dialog;
    // The memo shown stays the one shown wherever the sort moves it: a later SAVE stores the
    // controls into it and no other.
    const HTEXTEX shown = Current();
    LogWindow::SortHorizontalTexts(memos_, count_);
    // The sort changes places and numbers, so the memo is found again by its content. If two memos
    // match completely, the first is taken; if none does, current_ stays.
    for (int32_t i = 0; i < count_; ++i) {
        if (HtextSameMemo(memos_[static_cast<std::size_t>(i)], shown)) {
            current_ = i;
            break;
        }
    }
}

// The format must take the current depth, the memo's depth and the time of day, in that order, as
// two integers and a string. Outside drilling mode nothing is written.
void HTEXTDLG::Journal(const char* format)
{
    if (!owner_.drillingMode)
        return;
    const std::string time = owner_.TimeOfDayNow();
    owner_.AppendJournal(FormatText(format, owner_.currentDepth, Current().depth, time.c_str()),
                         0);
}

// Moves one memo between its record and the controls: true fills the controls and leaves the
// record as it is, false stores the controls into the record. Colours are shown here but not read
// back, since ChooseColour puts them into the record itself.
void HTEXTDLG::TransferMemo(bool towardsControls)
{
    using namespace htext_dialog;
    HTEXTEX& memo = Current();
    const int32_t shallowest = owner_.startDepth + kShallowestShown;
    if (towardsControls) {
        int32_t depth = memo.depth;
        // Only the depth shown is adjusted. With a start of 5000 and a current depth of 6000, a
        // memo at 4000 shows 5010 and one at 6100 shows 5980; the record takes that value only on
        // SAVE.
        if (depth < shallowest)
            depth = shallowest;
        if (depth > owner_.currentDepth)
            depth = owner_.currentDepth - kShownAboveCurrent;
        SetText(kDepthEdit, FormatText("%d", depth));
        SetText(kNumberEdit, FormatText("%d", static_cast<int>(memo.itemNumber)));
        SetText(kTextEdit, FixedText(memo.text));
        Check(kRectangleCheck, memo.drawRectangle != 0);
        Check(kOneInchCheck, memo.drawOnOneInch != 0);
        Check(kTransparentCheck, memo.transparentText != 0);
        Check(kBoldCheck, memo.bold != 0);
        Check(kDescriptionCheck, memo.isDescription != 0);
        const int32_t size = memo.fontSize;
        // A font size outside 1 to 4, such as the 0 of an empty record, is shown as MEDIUM.
        const int radio = size >= 1 && size <= 4 ? kHtextSizeRadios[static_cast<std::size_t>(size - 1)]
                                                 : kMediumRadio;
        Check(radio, true);
        ShowColours(memo);
        return;
    }
    // Only the lower bound is applied here; CmSave has already refused a depth below the current
    // one's limit of owner_.currentDepth.
    memo.depth = std::max(TypedInteger(GetText(kDepthEdit)), shallowest);
    memo.itemNumber = TypedInteger(GetText(kNumberEdit));
    std::string text = GetText(kTextEdit);
    text.resize(std::min(text.size(), HTEXTEX::kTextLimit));
    SetFixedText(memo.text, text);
    memo.drawRectangle = IsChecked(kRectangleCheck) ? 1 : 0;
    memo.drawOnOneInch = IsChecked(kOneInchCheck) ? 1 : 0;
    memo.transparentText = IsChecked(kTransparentCheck) ? 1 : 0;
    memo.bold = IsChecked(kBoldCheck) ? 1 : 0;
    memo.isDescription = IsChecked(kDescriptionCheck) ? 1 : 0;
    // LARGE is the starting value and the first three radios override it, so MEDIUM, at index 1,
    // stores 2, and no radio checked stores 4.
    memo.fontSize = 4;
    for (int32_t i = 0; i < 3; ++i)
        if (IsChecked(kHtextSizeRadios[static_cast<std::size_t>(i)]))
            memo.fontSize = i + 1;
}

void HTEXTDLG::ShowColours(const HTEXTEX& memo)
{
    SetText(kTextColourShown, ColourText(memo.textColour));
    SetText(kBackColourShown, ColourText(memo.backgroundColour));
}

void HTEXTDLG::CmSave()
{
    using namespace htext_dialog;
    if (!NumberBoxHolds(*this, kHtextDepthBox))
        return;
    const int32_t depth = TypedInteger(GetText(kDepthEdit));
    // The range is tested before the transfer, so a refused depth leaves the record untouched. A
    // start of 5000 and a current depth of 6000 accept 5010 to 6000.
    if (depth > owner_.currentDepth || depth < owner_.startDepth + kShallowestShown) {
        ui::MessageBox("Depth out of range", "Report ERROR");
        return;
    }
    TransferMemo(false);
    // With no memos in use, the record at index 0 becomes the first one. The count must rise
    // before the write, which takes only count_ records.
    if (count_ == 0) {
        count_ = 1;
        viewCount_ = count_;
    }
    // A failed write leaves SAVE on, so the memo can be saved again once the disk takes it.
    if (!WriteMemoFile())
        return;
    // Gives back the buttons that CmNew or a deletion turned off.
    for (int id : {kDeleteButton, kNewButton, kPreviousButton, kNextButton})
        Enable(id, true);
    Enable(kDepthEdit, false);
    Enable(kSaveButton, false);
    // Cleared only after the write, because WriteMemoFile leaves out the sort while a new memo is
    // being saved.
    newMemo_ = false;
}

bool HTEXTDLG::WriteMemoFile()
{
    const std::string path = owner_.wellFolder + owner_.wellBaseName + ".hxt";
    // The file is not created here: when it is absent nothing is written, and the result is still
    // true.
    if (!sys::Exists(path))
        return true;
    if (count_ > 2 && !newMemo_) {
        SortAndNumber();
        // The sort may have renumbered the memo on show, and a later SAVE reads the number back
        // from this box.
        SetText(kNumberEdit, FormatText("%d", static_cast<int>(Current().itemNumber)));
    }
    // Records past count_ are spare room in the vector and stay out of the file.
    const std::span<const HTEXTEX> all(memos_.data(), static_cast<std::size_t>(count_));
    const sys::Result written = ReplaceRecordFile(path, all);
    if (!written) {
        ui::MessageBox("File Error", "Report");
        return false;
    }
    Enable(kSaveButton, false);
    Journal("Save Horz Memo at %d memo depth %d %s ");
    // The copy to the shared folder is an extra: its failure does not make the save fail.
    if (owner_.sharedFolderMode && owner_.liveUpdateOn)
        (void)owner_.transfer.CopyWellFileToFolder(".hxt", {});
    return true;
}

void HTEXTDLG::CmNew()
{
    // The vector is not grown here; a new memo takes the first spare record, so count_ must be
    // below its size.
    if (static_cast<std::size_t>(count_) >= memos_.size()) {
        ui::MessageBox("No room for another memo.\nClose the memo window and open it again to add more.",
                       "Report info");
        return;
    }
    newMemo_ = true;
    Enable(kSaveButton, true);
    const int32_t index = count_;
    // The new memo starts as a copy of the stored record, so changes typed but not saved are not
    // carried over, though the controls still show them and SAVE will store them.
    HTEXTEX copy = Current();
    copy.itemNumber = index;
    // The copy takes the look, not the default marks: one memo at a time is the default.
    copy.memoDefault = 0;
    copy.descriptionDefault = 0;
    memos_[static_cast<std::size_t>(index)] = copy;
    ++count_;
    viewCount_ = count_;
    current_ = index;
    // With 3 memos in use the new one sits at index 3 and the box shows 4, which SAVE then stores
    // as its number.
    SetText(kNumberEdit, FormatText("%d", index + 1));
    Enable(kDepthEdit, true);
    // The depth is typed over: its first six characters are selected.
    if (auto* depth = qobject_cast<QLineEdit*>(Control(kDepthEdit)))
        depth->setSelection(0, 6);
    SetFocus(kDepthEdit);
    // The buttons that would leave or remove the new memo stay off until a SAVE succeeds.
    for (int id : {kNewButton, kPreviousButton, kNextButton, kDeleteButton})
        Enable(id, false);
}

void HTEXTDLG::CmPrevious()
{
    const std::optional<int32_t> shown = PagedRecord(current_, count_, -1, ControlKeyDown());
    // Paging does not store the controls: filling them with the next memo drops whatever was typed
    // since the last SAVE. When PagedRecord gives no index, the dialog beeps and stays where it
    // is.
    if (!shown) {
        ui::Beep();
        return;
    }
    current_ = *shown;
    TransferMemo(true);
}

void HTEXTDLG::CmNext()
{
    const std::optional<int32_t> shown = PagedRecord(current_, count_, 1, ControlKeyDown());
    if (!shown) {
        ui::Beep();
        return;
    }
    current_ = *shown;
    TransferMemo(true);
}

// Deleting acts on the list at once and then writes the file without asking. A failed write does
// not bring the memo back into the list.
void HTEXTDLG::CmDelete()
{
    if (count_ <= 0)
        return;
    if (current_ >= count_ - 1) {
        if (current_ > 0) {
            // The last of several memos only drops out of the count, and the one before it is
            // shown.
            --count_;
            --current_;
        } else {
            // The only memo goes: an empty memo is shown, which SAVE stores as the first memo at
            // the depth typed for it.
            memos_[0] = HTEXTEX{};
            count_ = 0;
            Enable(kDepthEdit, true);
        }
    } else {
        const auto from = memos_.begin() + current_;
        // Moves the deleted memo behind the others without disturbing their order: deleting B from
        // A, B, C, D gives A, C, D, B, then the count falls to 3 and B's place is emptied. C now
        // stands at current_ and is shown.
        std::rotate(from, from + 1, memos_.begin() + count_);
        --count_;
        memos_[static_cast<std::size_t>(count_)] = HTEXTEX{};
        // After a deletion from the middle, DELETE stays off until the next successful SAVE.
        Enable(kDeleteButton, false);
    }
    // The view's count must follow, or it would go on using records that are no longer memos.
    viewCount_ = count_;
    TransferMemo(true);
    (void)WriteMemoFile();
}

void HTEXTDLG::CmSetAsDefault()
{
    // Every mark is cleared first, so that only the memo on show ends up as the default.
    for (int32_t i = 0; i < count_; ++i)
        memos_[static_cast<std::size_t>(i)].memoDefault = 0;
    HTEXTEX& memo = Current();
    // The template is taken from the record, so text box and check box changes not yet saved are
    // not in it. OpenMemoEditor uses the owner's template for the font of a new memo.
    HorzDlg::TakeMemoTemplate(owner_.horizontalMemoTemplate, memo);
    memo.memoDefault = 1;
    memo.descriptionDefault = 0;
    // The marks reach the file only by SAVE; without it the next read would undo the choice.
    EnableSave();
}

// A chosen colour goes straight into the memo record, before any SAVE; SAVE is turned on so that
// it can reach the file. Cancelling changes nothing. Each button keeps its own set of custom
// colours.
void HTEXTDLG::ChooseColour(bool text)
{
    using namespace htext_dialog;
    HTEXTEX& memo = Current();
    const uint32_t colour = text ? memo.textColour : memo.backgroundColour;
    const std::optional<uint32_t> chosen =
        ui::ChooseColour(colour, text ? htextTextColours : htextBackColours);
    if (!chosen)
        return;
    if (text)
        memo.textColour = *chosen;
    else
        memo.backgroundColour = *chosen;
    ShowColours(memo);
    EnableSave();
}

void HTEXTDLG::CmTextColor()
{
    ChooseColour(true);
}

void HTEXTDLG::CmBackgroundColor()
{
    ChooseColour(false);
}

// Called by whatever changes a memo; SAVE goes off again when the file has been written.
void HTEXTDLG::EnableSave()
{
    Enable(kSaveButton, true);
}

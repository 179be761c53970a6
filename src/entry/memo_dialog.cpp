// The memo dialog: its resource, reading the memo file into its own list, showing a memo, paging,
// NEW, DELETE, SET AS DEFAULT, the colour buttons and the close.
#include "entry/MemoDlg.h"

#include <QPlainTextEdit>
#include <algorithm>

#include "app/LogWindow.h"
#include "dialogs/ColourText.h"
#include "common/DialogParent.h"
#include "dialogs/RecordPaging.h"
#include "platform/ui/KeyboardState.h"
#include "entry/memos/MemoSoftBreaks.h"
#include "platform/gfx/QtMapping.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Paths.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/dialogs/CommonDialogs.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/RecordFile.h"
#include "common/TypedNumbers.h"

namespace memo_dialog {
namespace {

using ui::ControlKind;

// SAVE starts disabled until EnableSave is called. CLOSE carries IDOK, but CanClose stores
// nothing, so closing the dialog does not save the memo shown.
constexpr ui::ControlResource kMemoControls[] = {
    {-1, ControlKind::Static, "MEMO DEPTH", 6, 4, 50, 9},
    {MemoDlg::kDepthEdit, ControlKind::Edit, "", 6, 14, 50, 12, ui::Disabled},
    {-1, ControlKind::Static, "No.", 62, 4, 30, 9},
    {MemoDlg::kNumberEdit, ControlKind::Edit, "", 62, 14, 30, 12, ui::Disabled},
    {-1, ControlKind::Static, "Text Position", 98, 4, 50, 9},
    {MemoDlg::kSlotEdit, ControlKind::Edit, "", 98, 14, 30, 12},
    {MemoDlg::kTextEdit, ControlKind::Edit, "", 6, 30, 200, 110, ui::MultiLine},
    {MemoDlg::kOneInchCheck, ControlKind::CheckBox, "DRAW ON ONE INCH", 214, 4, 110, 10},
    {MemoDlg::kOneInchOnlyCheck, ControlKind::CheckBox, "ONE INCH ONLY", 214, 16, 110, 10},
    {MemoDlg::kDrawOnHorizontalCheck, ControlKind::CheckBox, "DRAW ON HORIZ", 214, 28, 110, 10},
    {MemoDlg::kRectangleCheck, ControlKind::CheckBox, "DRAW RECTANGLE", 214, 40, 110, 10},
    {MemoDlg::kTransparentCheck, ControlKind::CheckBox, "DRAW TEXT TRANSPARENT", 214, 52, 110,
     10},
    {MemoDlg::kDescriptionCheck, ControlKind::CheckBox, "IS DESCRIPTION", 214, 64, 110, 10},
    {-1, ControlKind::GroupBox, "FONT SIZE", 214, 78, 110, 58},
    {MemoDlg::kSmallRadio, ControlKind::RadioButton, "SMALL", 220, 88, 90, 10, ui::Group},
    {MemoDlg::kMediumRadio, ControlKind::RadioButton, "MEDIUM ", 220, 99, 90, 10},
    {MemoDlg::kMediumLargeRadio, ControlKind::RadioButton, "MEDIUM LARGE", 220, 110, 90, 10},
    {MemoDlg::kLargeRadio, ControlKind::RadioButton, "LARGE", 220, 121, 90, 10},
    {MemoDlg::kBoldCheck, ControlKind::CheckBox, "BOLD", 214, 140, 60, 10},
    {MemoDlg::kTextColourButton, ControlKind::PushButton, "Text Color", 6, 146, 70, 14},
    {MemoDlg::kTextColourShown, ControlKind::Edit, "", 80, 147, 126, 12, ui::Disabled},
    {MemoDlg::kBackColourButton, ControlKind::PushButton, "BACKGROUND COLOR", 6, 163, 70, 14},
    {MemoDlg::kBackColourShown, ControlKind::Edit, "", 80, 164, 126, 12, ui::Disabled},
    {MemoDlg::kSaveButton, ControlKind::PushButton, "SAVE", 6, 184, 44, 14, ui::Disabled},
    {MemoDlg::kPreviousButton, ControlKind::PushButton, "PREVIOUS", 54, 184, 44, 14},
    {MemoDlg::kNextButton, ControlKind::PushButton, "NEXT", 102, 184, 44, 14},
    {MemoDlg::kNewButton, ControlKind::PushButton, "NEW", 150, 184, 44, 14},
    {MemoDlg::kDeleteButton, ControlKind::PushButton, "DELETE", 198, 184, 44, 14},
    {MemoDlg::kSetAsDefaultButton, ControlKind::PushButton, "SET AS DEFAULT", 246, 184, 60, 14},
    {ui::IDOK, ControlKind::DefPushButton, "CLOSE", 280, 160, 44, 14},
};

constexpr ui::DialogResource kMemoDialog = {"Memo", "MS Sans Serif", 8, 330, 204, kMemoControls};

// Indexed by fontSize - 1, in the same order as kSizeRadios: fontSize 3 means the MEDIUM LARGE
// button and height -16. The two arrays must keep equal length and order.
constexpr std::array<int32_t, 4> kFontHeights = {-10, -12, -16, -18};
constexpr std::array<int, 4> kSizeRadios = {MemoDlg::kSmallRadio, MemoDlg::kMediumRadio,
                                            MemoDlg::kMediumLargeRadio, MemoDlg::kLargeRadio};
// Unused slots kept behind the real memos in list_. count_ tells how many are real, so loops over
// memos must stop at count_ and not at list_.size().
constexpr std::size_t kSpareRecords = 100;
// Least distance of a memo below the start depth. ShowMemo and StoreControls both apply it: with a
// start depth of 1000, a memo at 1005 moves to 1012.
constexpr int32_t kShallowestBelowStart = 12;
constexpr int32_t kBoldWeight = 700;
constexpr int32_t kNormalWeight = 400;
constexpr int kTextLimit = 510;
constexpr std::size_t kStoredTextLimit = 497;
constexpr uint16_t kProfileWideBox = 110;
constexpr uint16_t kProfileWiderBoxA = 141;
constexpr uint16_t kProfileWiderBoxB = 23;
constexpr uint16_t kProfileNarrowBox = 136;

// The custom colours of the two colour buttons, kept while the program runs.
ui::CustomColours textCustomColours{};
ui::CustomColours backCustomColours{};

const char* Truth(uint8_t flag) { return flag ? "true" : "false"; }

std::string DialogMemoPath(const LogWindow& w)
{
    return sys::JoinPath(w.wellFolder, w.wellBaseName + ".mem");
}

} // namespace
} // namespace memo_dialog

MemoDlg::MemoDlg(LogWindow& owner, const paint::LogGeometry& geometry, int32_t initialIndex)
    : ui::Dialog(DialogParent(owner.surface), memo_dialog::kMemoDialog), owner_(owner),
      geometry_(geometry), initialIndex_(initialIndex)
{
    using namespace memo_dialog;
    SetTextLimit(kTextEdit, kTextLimit);
    // The text box is as wide as the site's memos need.
    if (QWidget* box = Control(kTextEdit)) {
        // At least 1, so that the adjustments below still have an effect when the geometry reports
        // no character width.
        const int unit = std::max(geometry_.CharWidth(), 1);
        QRect place = box->geometry();
        if (owner_.siteProfile == kProfileWideBox) {
            place.setWidth(place.width() + 2 * unit);
            // With small default description text the box gains a third unit and also shifts left
            // by one. For a unit of 8, a width of 200 becomes 224 and the left edge moves 8 pixels
            // left, so the right edge moves only 16.
            if (owner_.defaultDescriptionMemo && owner_.defaultDescriptionMemo->fontSize == 1) {
                place.setWidth(place.width() + unit);
                place.moveLeft(place.left() - unit);
            }
        } else if (owner_.siteProfile == kProfileWiderBoxA ||
                   owner_.siteProfile == kProfileWiderBoxB) {
            place.setWidth(place.width() + unit);
        } else if (owner_.siteProfile == kProfileNarrowBox) {
            place.setWidth(place.width() - 2 * unit);
        }
        box->setGeometry(place);
    }

    On(kSaveButton, ui::Notify::Clicked, [this] { CmSave(); });
    On(kPreviousButton, ui::Notify::Clicked, [this] { CmPrevious(); });
    On(kNextButton, ui::Notify::Clicked, [this] { CmNext(); });
    On(kNewButton, ui::Notify::Clicked, [this] { CmNew(); });
    On(kDeleteButton, ui::Notify::Clicked, [this] { CmDelete(); });
    On(kSetAsDefaultButton, ui::Notify::Clicked, [this] { CmSetAsDefault(); });
    On(kTextColourButton, ui::Notify::Clicked, [this] { ChooseColour(true); });
    On(kBackColourButton, ui::Notify::Clicked, [this] { ChooseColour(false); });
    // Focus alone enables SAVE for the text and slot boxes, before anything is typed. The check
    // boxes and radio buttons enable it on a click.
    On(kTextEdit, ui::Notify::SetFocus, [this] { EnableSave(); });
    On(kSlotEdit, ui::Notify::SetFocus, [this] { EnableSave(); });
    for (int id : {kOneInchCheck, kOneInchOnlyCheck, kDrawOnHorizontalCheck, kRectangleCheck,
                   kTransparentCheck, kDescriptionCheck, kBoldCheck, kSmallRadio, kMediumRadio,
                   kMediumLargeRadio, kLargeRadio})
        On(id, ui::Notify::Clicked, [this] { EnableSave(); });
}

MemoDlg::~MemoDlg()
{
    // Finished sets destroyed_ after doing this itself, so this covers a dialog destroyed without
    // it. The pointer test keeps the owner's link to a different memo dialog intact.
    if (!destroyed_ && owner_.memoDialog == this) {
        owner_.memoDialog = nullptr;
        owner_.rightMemoEditOpen = false;
    }
}

// Gives the record at current_, or null when the index is outside list_. The check is against the
// list's size, so a spare slot also counts as valid. The pointer goes stale as soon as list_ is
// resized or has a record erased.
DVMEMO* MemoDlg::Current()
{
    using namespace memo_dialog;
    if (current_ < 0 || static_cast<std::size_t>(current_) >= list_.size())
        return nullptr;
    return &list_[static_cast<std::size_t>(current_)];
}

void MemoDlg::ReadFile()
{
    using namespace memo_dialog;
    // No result leaves one blank memo and sets noFile_, which makes ShowMemo stop before it fills
    // the controls. Current() then still has a record to return.
    std::optional<std::vector<DVMEMO>> read = ReadAllRecords<DVMEMO>(DialogMemoPath(owner_));
    if (!read) {
        list_.assign(1, DVMEMO{});
        count_ = 1;
        noFile_ = true;
        return;
    }
    noFile_ = false;
    // Taken before the resize, so that the spare slots are not counted as memos.
    count_ = static_cast<int32_t>(read->size());
    try {
        read->resize(read->size() + kSpareRecords);
    } catch (const std::bad_alloc&) {
        ui::MessageBox("DVMEMO ALLOCATION FAILED", "Report info");
        // If the spare slots can't be allocated, the dialog falls back to the same state as with
        // no file, and the records just read are dropped.
        list_.assign(1, DVMEMO{});
        count_ = 1;
        noFile_ = true;
        return;
    }
    list_ = std::move(*read);
}

void MemoDlg::SetupWindow()
{
    using namespace memo_dialog;
    newMemoPending_ = false;
    for (int id : {kNumberEdit, kTextColourShown, kBackColourShown, kDepthEdit, kSaveButton})
        Enable(id, false);
    for (int id : kSizeRadios)
        Check(id, false);
    ReadFile();
    // A negative initial index opens the last memo, and one too high is cut back: index 7 with 5
    // memos opens index 4. An empty file gives -1 here, which the next line raises to 0.
    current_ = initialIndex_ >= 0 ? std::min(initialIndex_, count_ - 1) : count_ - 1;
    current_ = std::max(current_, 0);
    saved_ = current_;
    // Only the first count_ records are sorted, so the spare slots stay behind them.
    if (current_ > 0)
        DataEntry::SortMemos(std::span<DVMEMO>(list_.data(), static_cast<std::size_t>(count_)));
    ShowMemo();
    Journal("OPEN MEMO DLG at %d ft Memo Depth=%d Loc=%d\n isDesc=%s\n rect=%s\n tenFt=%s\n "
            "doHorz=%s\n Transparent=%s\n isCust=%s\n tenFtOnly=%s\n loc=%d\n len=%d\n %s");
}

// The format must take these thirteen arguments in this order. The slot is passed twice, for Loc
// and again for loc, followed by the text length and the time of day. Without a current memo
// nothing is written.
void MemoDlg::Journal(const char* format)
{
    using namespace memo_dialog;
    const DVMEMO* memo = Current();
    if (!memo)
        return;
    const std::string time = owner_.TimeOfDayNow();
    const std::string_view text = FixedText(memo->text);
    owner_.AppendJournal(
        FormatText(format, owner_.currentDepth, memo->depth, memo->slot,
                   Truth(memo->isDescription), Truth(memo->rectangle), Truth(memo->oneInch),
                   Truth(memo->onHorizontal), Truth(memo->transparent), Truth(memo->customX),
                   Truth(memo->oneInchOnly), memo->slot, static_cast<int>(text.size()),
                   time.c_str()),
        0);
}

// Fills the controls from the memo at current_, so callers must set that index first. It also
// corrects the record in list_ on the way: a depth that is too shallow is raised, and a
// description loses its rectangle and transparent flags.
void MemoDlg::ShowMemo()
{
    using namespace memo_dialog;
    Enable(kNewButton, true);
    Enable(kDeleteButton, count_ > 1);
    if (noFile_)
        return;
    DVMEMO* memo = Current();
    if (!memo)
        return;
    // Copied before the lines below alter the record. CmDelete later puts this copy into
    // deletedOriginals_.
    changedOriginal_ = *memo;
    memo->depth = std::max(memo->depth, owner_.startDepth + kShallowestBelowStart);
    SetText(kDepthEdit, std::to_string(memo->depth));
    SetText(kNumberEdit, std::to_string(memo->number));
    if (QWidget* box = Control(kTextEdit))
        box->setFont(gfx::ToQFont(ToFont(memo->font), box));
    SetText(kTextEdit, WithoutSoftBreaks(FixedText(memo->text)));
    SetText(kSlotEdit, std::to_string(memo->slot));
    // StoreControls compares the typed slot with this value to see whether the memo was moved.
    startingSlot_ = memo->slot;

    Check(kRectangleCheck, memo->rectangle != 0);
    Check(kOneInchCheck, memo->oneInch != 0);
    Check(kOneInchOnlyCheck, memo->oneInchOnly != 0);
    Check(kDescriptionCheck, memo->isDescription != 0);
    Check(kDrawOnHorizontalCheck, memo->onHorizontal != 0);
    alreadyOnHorizontal_ = memo->onHorizontal != 0;
    // A rectangle shows the transparent box ticked whatever the record says. The description case
    // must come after this, because it clears both boxes again and locks the transparent one.
    Check(kTransparentCheck, memo->rectangle ? true : memo->transparent != 0);
    if (memo->isDescription) {
        Check(kRectangleCheck, false);
        Check(kTransparentCheck, false);
        Enable(kTransparentCheck, false);
        memo->rectangle = 0;
        memo->transparent = 0;
    } else {
        Enable(kTransparentCheck, true);
    }

    Check(kBoldCheck, memo->font.weight == kBoldWeight);
    // A size outside 1 to 4 is shown as MEDIUM, so 0 or 9 selects button 2. The record keeps its
    // value until StoreControls reads the buttons.
    const int size = memo->fontSize >= 1 && memo->fontSize <= 4 ? memo->fontSize : 2;
    for (std::size_t i = 0; i < kSizeRadios.size(); ++i)
        Check(kSizeRadios[i], static_cast<int>(i) + 1 == size);
    ShowColours(*memo);
}

void MemoDlg::ShowColours(const DVMEMO& memo)
{
    using namespace memo_dialog;
    SetText(kTextColourShown, ColourText(memo.textColor));
    SetText(kBackColourShown, ColourText(memo.backColor));
}

// Copies the controls into the given memo. Colours are not read here: ChooseColour writes them to
// the record directly, and the shown colour texts are for display only.
void MemoDlg::StoreControls(DVMEMO& memo)
{
    using namespace memo_dialog;
    memo.depth = std::max(TypedInteger(GetText(kDepthEdit)),
                          owner_.startDepth + kShallowestBelowStart);
    std::string text;
    // The cast gives null when the control is missing or is not a multi-line box; the text is then
    // taken as it stands.
    if (auto* box = qobject_cast<QPlainTextEdit*>(Control(kTextEdit)))
        text = TextWithSoftBreaks(*box);
    else
        text = GetText(kTextEdit);
    // The cut comes after the soft breaks are put in, so they count toward the limit of 497: a
    // result of 505 characters loses its last 8.
    SetFixedText(memo.text, std::string_view(text).substr(0, std::min(text.size(),
                                                                       kStoredTextLimit)));
    memo.slot = TypedInteger(GetText(kSlotEdit));
    // The offset belongs to the slot the memo had when shown, so another slot starts again from 0,
    // while an unchanged slot keeps its offset.
    if (memo.slot != startingSlot_)
        memo.slotOffset = 0;
    memo.rectangle = IsChecked(kRectangleCheck) ? 1 : 0;
    memo.isDescription = IsChecked(kDescriptionCheck) ? 1 : 0;
    memo.oneInch = IsChecked(kOneInchCheck) ? 1 : 0;
    memo.oneInchOnly = IsChecked(kOneInchOnlyCheck) ? 1 : 0;
    memo.onHorizontal = IsChecked(kDrawOnHorizontalCheck) ? 1 : 0;
    memo.transparent = IsChecked(kTransparentCheck) ? 1 : 0;
    memo.font.weight = IsChecked(kBoldCheck) ? kBoldWeight : kNormalWeight;
    // LARGE is the fallback: the loop tests only the first three buttons, so size 4 stands when
    // LARGE is ticked or none is. The size is thus within 1 to 4, as the kFontHeights index below
    // requires.
    memo.fontSize = 4;
    for (std::size_t i = 0; i + 1 < kSizeRadios.size(); ++i)
        if (IsChecked(kSizeRadios[i])) {
            memo.fontSize = static_cast<int32_t>(i) + 1;
            break;
        }
    memo.font.height = kFontHeights[static_cast<std::size_t>(memo.fontSize - 1)];
}

void MemoDlg::EnableSave()
{
    using namespace memo_dialog;
    Enable(kSaveButton, true);
}

void MemoDlg::CmPrevious()
{
    using namespace memo_dialog;
    // No result means there is no memo to go to: the dialog beeps and keeps the one shown.
    // Otherwise the controls are refilled without a call to StoreControls, so typed changes that
    // were not saved are replaced.
    const std::optional<int32_t> shown = PagedRecord(current_, count_, -1, ControlKeyDown());
    if (!shown) {
        ui::Beep();
        return;
    }
    current_ = *shown;
    // Remembers the memo shown, which CmNew uses as the pattern for a new one.
    saved_ = current_;
    ShowMemo();
    Enable(kNewButton, true);
}

void MemoDlg::CmNext()
{
    using namespace memo_dialog;
    // Works as CmPrevious does, with a step of 1 in place of -1.
    const std::optional<int32_t> shown = PagedRecord(current_, count_, 1, ControlKeyDown());
    if (!shown) {
        ui::Beep();
        return;
    }
    current_ = *shown;
    saved_ = current_;
    ShowMemo();
    Enable(kNewButton, true);
}

// Appends a memo that starts as a copy of the one last shown, then takes the description
// template's look if IS DESCRIPTION is ticked. It exists only in list_ until it is saved.
void MemoDlg::CmNew()
{
    using namespace memo_dialog;
    // A new description needs a template: the memo shown becomes it first (and is saved).
    if (IsChecked(kDescriptionCheck) && !owner_.defaultDescriptionMemo)
        SetAsDefault(true);
    Enable(kNewButton, false);
    newMemoPending_ = true;
    // The new memo takes the first index past the real ones: with 5 memos, current_ becomes 5 and
    // count_ 6.
    current_ = count_;
    ++count_;
    // Needed only once the spare slots are used up. It must come before the reference to the new
    // record is taken, since a resize can move the records.
    if (list_.size() < static_cast<std::size_t>(count_))
        list_.resize(static_cast<std::size_t>(count_) + kSpareRecords);
    SetText(kNumberEdit, std::to_string(count_));
    Enable(kDepthEdit, true);
    EnableSave();

    DVMEMO& memo = list_[static_cast<std::size_t>(current_)];
    if (saved_ >= 0 && saved_ < current_)
        memo = list_[static_cast<std::size_t>(saved_)];
    memo.number = current_;
    // The copied record may have been a default, and the copy must not become a second one.
    memo.defaultNote = 0;
    memo.defaultDescription = 0;
    memo.isDescription = IsChecked(kDescriptionCheck) ? 1 : 0;
    if (memo.isDescription) {
        if (const std::optional<DVMEMO>& templ = owner_.defaultDescriptionMemo) {
            memo.textColor = templ->textColor;
            memo.backColor = templ->backColor;
            memo.transparent = templ->transparent;
            memo.font = templ->font;
            memo.fontSize = templ->fontSize;
            memo.onHorizontal = templ->onHorizontal;
            memo.oneInch = templ->oneInch;
        }
        // Done after the template is applied, so a description ends up without transparency even
        // when the template has it.
        memo.rectangle = 0;
        memo.transparent = 0;
    }
    // Paging or deleting would move current_ away from the new memo while it is still pending.
    for (int id : {kPreviousButton, kNextButton, kDeleteButton})
        Enable(id, false);
    Check(kDrawOnHorizontalCheck, false);
    SetFocus(kDepthEdit);
}

// Removes the memo from list_ only, after the user agrees; as the message says, the file changes
// when SAVE is pressed.
void MemoDlg::CmDelete()
{
    using namespace memo_dialog;
    // A lone memo is not deleted: SAVE would write it again.
    if (count_ <= 1) {
        Enable(kDeleteButton, false);
        return;
    }
    if (ui::MessageBox("Memo will be permanently deleted when you press Save.\nClick OK to "
                       "continue and then press save to delete,\nor Click CANCEL to return "
                       "unchanged",
                       "Delete memo", ui::MB_OKCANCEL) != ui::IDOK)
        return;
    EnableSave();
    // Must run before the ShowMemo calls below, which overwrite changedOriginal_ with the next
    // memo.
    if (changedOriginal_)
        deletedOriginals_.push_back(*changedOriginal_);
    const auto at = static_cast<std::size_t>(current_);
    // The following memos move down one place, and the blank record added at the end keeps the
    // list's size. With 5 memos, deleting index 2 leaves count_ at 4 and shows the former index 3
    // in its place.
    list_.erase(list_.begin() + static_cast<std::ptrdiff_t>(at));
    list_.push_back(DVMEMO{});
    --count_;
    // The last memo was deleted, so there is none behind it to show: with 5 memos, deleting index
    // 4 steps back to index 3.
    if (current_ >= count_) {
        current_ = count_ - 1;
        saved_ = current_;
        ShowMemo();
    } else {
        ShowMemo();
        // Must follow ShowMemo, which enables the button again while more than one memo is left.
        Enable(kDeleteButton, false);
    }
    if (count_ <= 1)
        Enable(kDeleteButton, false);
    deleted_ = true;
}

void MemoDlg::CmSetAsDefault()
{
    using namespace memo_dialog;
    SetAsDefault(false);
}

// Makes the current memo the default description or the default note, keeps a copy of it without
// text in the owner as the template, and saves. CmNew passes quiet to leave out the message.
void MemoDlg::SetAsDefault(bool quiet)
{
    using namespace memo_dialog;
    DVMEMO* memo = Current();
    if (!memo)
        return;
    const bool description = IsChecked(kDescriptionCheck) || memo->isDescription;
    if (description) {
        // The flag is cleared on every real memo before it is set on this one, so that no two
        // memos hold it.
        for (int32_t i = 0; i < count_; ++i)
            list_[static_cast<std::size_t>(i)].defaultDescription = 0;
        // A copy by value, so the changes made to the memo below do not reach the template.
        DVMEMO templ = *memo;
        SetFixedText(templ.text, "");
        owner_.defaultDescriptionMemo = templ;
        memo->defaultDescription = 1;
        memo->isDescription = 1;
        memo->visible = 1;
        memo->defaultNote = 0;
        memo->transparent = 0;
        memo->rectangle = 0;
        descriptionDefaultMoved_ = true;
        if (!newMemoPending_ && !quiet)
            ui::MessageBox("DEFAULT MEMO DESCRIPTION SET", "");
    } else {
        // Same steps as for a description, but with the note flag and note template; the rectangle
        // and transparent flags are left as they are.
        for (int32_t i = 0; i < count_; ++i)
            list_[static_cast<std::size_t>(i)].defaultNote = 0;
        DVMEMO templ = *memo;
        SetFixedText(templ.text, "");
        owner_.defaultNoteMemo = templ;
        memo->defaultNote = 1;
        memo->visible = 1;
        noteDefaultMoved_ = true;
        if (!newMemoPending_ && !quiet)
            ui::MessageBox("DEFAULT MEMO NOTE SET", "");
    }
    CmSave();
}

void MemoDlg::ChooseColour(bool text)
{
    using namespace memo_dialog;
    DVMEMO* memo = Current();
    if (!memo)
        return;
    // A reference into the record itself, so assigning to it changes the memo in list_ at once.
    uint32_t& colour = text ? memo->textColor : memo->backColor;
    const std::optional<uint32_t> chosen =
        ui::ChooseColour(colour, text ? textCustomColours : backCustomColours);
    if (!chosen)
        return;
    colour = *chosen;
    ShowColours(*memo);
    EnableSave();
}

// Never refuses the close and does not ask about unsaved changes. It only writes a journal line,
// with depth 0 when there is no current memo.
bool MemoDlg::CanClose()
{
    using namespace memo_dialog;
    const DVMEMO* memo = Current();
    const std::string time = owner_.TimeOfDayNow();
    owner_.AppendJournal(FormatText("Close MEMO DLG at %d ft Memo Depth %d %s",
                                    owner_.currentDepth, memo ? memo->depth : 0, time.c_str()),
                         0);
    return true;
}

void MemoDlg::Finished()
{
    using namespace memo_dialog;
    if (destroyed_)
        return;
    // Set first, so a second call returns at once and the destructor leaves the owner's fields
    // alone.
    destroyed_ = true;
    LogWindow& w = owner_;
    if (w.memoDialog == this)
        w.memoDialog = nullptr;
    w.rightMemoEditOpen = false;
    // Runs before the window is invalidated, so the repaint comes after the memos are loaded.
    w.LoadMemos();
    w.InvalidateWindow(true);
    Window()->hide();
    // Kept last, since the dialog gives itself up for deletion here.
    DeleteLater();
}

// The memo dialog's SAVE: the range check, the dialog's change applied to the memo file as it
// stands, the kick-off depth of a "KOP@" note, the copy to the horizontal memos and the rewrite;
// and the main window's opening of the dialog.
#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "app/LogWindow.h"
#include "common/TypedNumbers.h"
#include "entry/MemoDlg.h"
#include "platform/sys/Paths.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/dialogs/NumberBox.h"
#include "services/LiveShareCopy.h"
#include "wellfile/companions/HTEXTEX.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/RecordFile.h"
#include "wellfile/records/SingleRecordFile.h"

namespace memo_dialog_save {
namespace {

constexpr int32_t kShallowestSaved = 10;
// Memos stand at one of 50 position slots across the log.
constexpr int32_t kLastSlot = 49;
constexpr uint16_t kProfileUpperCase = 21;
constexpr uint16_t kProfileJournalSteps = 23;
constexpr uint16_t kProfileKickOff = 141;
constexpr std::size_t kHorizontalTextLimit = 498;

std::string SavedMemoPath(const LogWindow& w)
{
    return sys::JoinPath(w.wellFolder, w.wellBaseName + ".mem");
}

// The same memo as read: depth, text and slot, which only the dialog's own SAVE changes.
bool SameMemo(const DVMEMO& a, const DVMEMO& b)
{
    return a.depth == b.depth && a.slot == b.slot && FixedText(a.text) == FixedText(b.text);
}

int32_t FindMemo(const std::vector<DVMEMO>& list, const DVMEMO& memo)
{
    for (std::size_t i = 0; i < list.size(); ++i)
        if (SameMemo(list[i], memo))
            return static_cast<int32_t>(i);
    return -1;
}

void UpperCase(DVMEMO& memo)
{
    std::string text(FixedText(memo.text));
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    SetFixedText(memo.text, text);
}

} // namespace

// The depth of a kick-off note: the part after the first at sign, blanks before it skipped, cut at
// the first line break, blank or apostrophe, its digits only ("KOP@ 5,230'MD" gives 5230); -1
// when the text names none.
int32_t KickOffDepthOf(std::string_view text)
{
    const std::size_t at = text.find('@');
    if (at == std::string_view::npos)
        return -1;
    std::string_view rest = text.substr(at + 1);
    while (!rest.empty() && rest.front() == ' ')
        rest.remove_prefix(1);
    rest = rest.substr(0, std::min(rest.size(), rest.find_first_of("\n\r '")));
    std::string digits;
    for (char c : rest)
        if (c >= '0' && c <= '9')
            digits += c;
    if (digits.empty())
        return -1;
    return static_cast<int32_t>(std::strtol(digits.c_str(), nullptr, 10));
}

} // namespace memo_dialog_save


bool MemoDlg::MergeIntoFile(std::vector<DVMEMO>& merged, int32_t& savedAt)
{
    using namespace memo_dialog_save;
    std::optional<std::vector<DVMEMO>> fresh = ReadAllRecords<DVMEMO>(SavedMemoPath(owner_));
    if (!fresh)
        return false;
    merged = std::move(*fresh);
    for (DVMEMO& memo : merged) {
        if (noteDefaultMoved_)
            memo.defaultNote = 0;
        if (descriptionDefaultMoved_)
            memo.defaultDescription = 0;
    }
    for (const DVMEMO& gone : deletedOriginals_)
        if (const int32_t i = FindMemo(merged, gone); i >= 0)
            merged.erase(merged.begin() + i);
    const DVMEMO& current = list_[static_cast<std::size_t>(current_)];
    const int32_t edited =
        newMemoPending_ || !changedOriginal_ ? -1 : FindMemo(merged, *changedOriginal_);
    if (edited >= 0) {
        merged[static_cast<std::size_t>(edited)] = current;
        savedAt = edited;
    } else {
        merged.push_back(current);
        savedAt = static_cast<int32_t>(merged.size()) - 1;
    }
    return true;
}

void MemoDlg::CmSave()
{
    using namespace memo_dialog_save;
    LogWindow& w = owner_;
    DVMEMO* memo = Current();
    if (!memo)
        return;
    // A depth outside the logged well, or a position outside the 50 slots across the log, would
    // put the memo where it cannot be seen.
    const NumberBox depthBox{kDepthEdit, "MEMO DEPTH",
                             static_cast<double>(w.startDepth + kShallowestSaved),
                             static_cast<double>(w.currentDepth), true};
    const NumberBox slotBox{kSlotEdit, "Text Position", 0, kLastSlot, true};
    if (!NumberBoxHolds(*this, depthBox) || !NumberBoxHolds(*this, slotBox))
        return;
    int32_t depth = TypedInteger(GetText(kDepthEdit));
    depth -= depth % 2;
    savedDepth_ = depth;
    StoreControls(*memo);
    Enable(kDepthEdit, false);
    Enable(kSaveButton, false);

    std::vector<DVMEMO> merged;
    int32_t savedAt = -1;
    const bool fileThere = MergeIntoFile(merged, savedAt);
    if (!fileThere) {
        merged.assign(list_.begin(), list_.begin() + count_);
        savedAt = current_;
    }

    const bool upperCaseDescriptions =
        w.Options().upperCaseDescriptions || w.siteProfile == kProfileUpperCase;
    std::vector<DVMEMO> kept;
    int32_t keptSavedAt = -1;
    std::string kickOffText;
    for (std::size_t i = 0; i < merged.size(); ++i) {
        DVMEMO& candidate = merged[i];
        if (candidate.depth <= w.startDepth + kShallowestSaved || FixedText(candidate.text).empty())
            continue;
        if (candidate.isDescription && upperCaseDescriptions)
            UpperCase(candidate);
        const std::string_view text = FixedText(candidate.text);
        if (w.siteProfile == kProfileKickOff && w.operatorPresetA &&
            (text.find("KOP") != std::string_view::npos ||
             text.find("kop") != std::string_view::npos))
            kickOffText.assign(text);
        if (static_cast<int32_t>(i) == savedAt)
            keptSavedAt = static_cast<int32_t>(kept.size());
        kept.push_back(candidate);
    }
    if (w.siteProfile == kProfileJournalSteps)
        Journal("Save MEMO STEP 1 at %d ft Memo Depth=%d Loc=%d\n isDesc=%s\n rect=%s\n "
                "tenFt=%s\n doHorz=%s\n Transparent=%s\n isCust=%s\n tenFtOnly=%s\n loc=%d\n "
                "len=%d\n %s");
    if (!kickOffText.empty())
        TakeKickOffDepth(kickOffText);
    if (kept.empty())
        return;
    if (!fileThere) {
        list_ = kept;
        count_ = static_cast<int32_t>(kept.size());
        current_ = std::clamp(keptSavedAt, 0, count_ - 1);
        ui::MessageBox("File Error", "Memo Dialog Save");
        return;
    }

    if (keptSavedAt >= 0) {
        DVMEMO& saved = kept[static_cast<std::size_t>(keptSavedAt)];
        saved.onHorizontal = IsChecked(kDrawOnHorizontalCheck) ? 1 : 0;
        if (saved.tvd == 0)
            saved.tvd = w.TvdAtDepth(saved.depth);
        // A memo copied when it was shown is not copied again.
        if (saved.onHorizontal && !deleted_ && !alreadyOnHorizontal_)
            CopyToHorizontal(saved, savedDepth_);
    }
    const DVMEMO savedMemo = keptSavedAt >= 0 ? kept[static_cast<std::size_t>(keptSavedAt)]
                                              : DVMEMO{};
    if (newMemoPending_ && kept.size() >= 2)
        DataEntry::SortMemos(kept);
    newMemoPending_ = false;

    if (!ReplaceRecordFile(SavedMemoPath(w), std::span<const DVMEMO>(kept))) {
        ui::MessageBox("File Error", "Memo Dialog Save");
        return;
    }
    CopyChangedFileToLiveShare(w.windowServices, w.windowServices, w.windowServices, ".mem");

    for (int id : {kPreviousButton, kNextButton, kDeleteButton, kNewButton})
        Enable(id, true);
    Enable(kDepthEdit, false);
    ReadFile();
    // The dialog stays on the memo it saved, wherever the sort and the memos added meanwhile put
    // it (the moved-up search of the old dialog looked for it by its text).
    const int32_t shown = keptSavedAt >= 0 ? FindMemo(list_, savedMemo) : -1;
    if (shown >= 0 && shown < count_)
        current_ = shown;
    current_ = std::clamp(current_, 0, std::max(count_ - 1, 0));
    saved_ = current_;
    Journal("Save MEMO In DLG at %d ft Memo Depth=%d Loc=%d\n isDesc=%s\n rect=%s\n tenFt=%s\n "
            "doHorz=%s\n Transparent=%s\n isCust=%s\n tenFtOnly=%s\n loc=%d\n len=%d\n %s");
    alreadyOnHorizontal_ = false;
    deleted_ = false;
    deletedOriginals_.clear();
    noteDefaultMoved_ = false;
    descriptionDefaultMoved_ = false;
    ShowMemo();
    Enable(kSaveButton, false);
    w.LoadMemos();
    w.InvalidateWindow(true);
}

void MemoDlg::TakeKickOffDepth(const std::string& text)
{
    using namespace memo_dialog_save;
    LogWindow& w = owner_;
    const int32_t depth = KickOffDepthOf(text);
    if (depth < 0)
        return;
    w.kopDepth = depth;
    // Only the kick-off depth of the well's own record changes, and only once it was read.
    WELLSETTINGS settings;
    if (!ReadSingleRecord(w.OwnWellSettingsPath(), settings))
        return;
    settings.kopDepth = depth;
    if (w.SaveWellSettings(settings) == 1)
        w.wellSettings.kopDepth = depth;
}

void MemoDlg::CopyToHorizontal(const DVMEMO& memo, int32_t depth)
{
    using namespace memo_dialog_save;
    LogWindow& w = owner_;
    if (w.horizontalView) {
        ui::MessageBox("You must close the horizontal view to save reports to the Horizontal", "");
        return;
    }
    std::string_view text = FixedText(memo.text);
    if (text.empty())
        return;
    if (text.front() == '~')
        text.remove_prefix(1);
    text = text.substr(0, std::min(text.size(), kHorizontalTextLimit));

    int count = 0;
    std::vector<HTEXTEX> items = w.LoadHorizontalTexts(count);
    count = std::max(count, 0);
    if (items.size() < static_cast<std::size_t>(count) + 1)
        items.resize(static_cast<std::size_t>(count) + 1);
    HTEXTEX item{};
    if (const HTEXTEX* templ = w.DefaultHorizontalMemo()) {
        item = *templ;
    } else {
        item.option = 1;
        item.drawRectangle = 1;
        item.transparentText = 1;
        item.textColour = memo.textColor;
        item.backgroundColour = memo.backColor;
    }
    SetFixedText(item.text, text);
    item.isDescription = memo.isDescription;
    item.depth = depth;
    item.itemNumber = std::max(item.itemNumber, 1);
    items[static_cast<std::size_t>(count)] = item;
    w.SaveHorizontalTexts(items, count + 1);
}

void DataEntry::OpenMemoDialog(int32_t index)
{
    using namespace memo_dialog_save;
    LogWindow& w = win();
    if (memoDialog)
        memoDialog->EndDialog(ui::IDCANCEL);
    w.rightMemoEditOpen = true;
    auto* dialog = new MemoDlg(w, w.PageGeometry(), index);
    memoDialog = dialog;
    dialog->Create();
}

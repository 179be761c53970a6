// The memos of the horizontal view (base name + ".hxt"): reading, cleaning, sorting and writing
// the file, the two templates of new memos, and storing a memo typed on the view.
#include <QClipboard>
#include <QGuiApplication>

#include <algorithm>
#include <new>

#include "app/LogWindow.h"
#include "horizontal/HorzDlg.h"
#include "horizontal/input/HorzNoteEdit.h"
#include "platform/gfx/Canvas.h"
#include "platform/sys/Clock.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/NoCase.h"
#include "platform/ui/MessageHost.h"
#include "wellfile/companions/CompanionFiles.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"

namespace horizontal_memos {
namespace {

// Room for the memos typed before the file is read again.
constexpr std::size_t kSpareMemos = 20;
// A memo whose top is at most this far above or below the gas line moves to 5 below it.
constexpr int32_t kGasLineSnap = 10;
constexpr int32_t kDescriptionBand = 20;
constexpr int32_t kTypedMemoHeight = 16;

// Callers pair this with a count of 1, so the list holds one blank record rather than none and a
// new memo goes to index 1. The blank is dropped when the file is next read.
std::vector<HTEXTEX> EmptyMemoArray()
{
    return std::vector<HTEXTEX>(2);
}

// Look and position do not count: two memos are the same when depth and text agree, whatever the
// case of the letters.
bool SameMemo(const HTEXTEX& a, const HTEXTEX& b)
{
    return a.depth == b.depth && sys::EqualsNoCase(FixedText(a.text), FixedText(b.text));
}

// The look a new memo or description takes from a template.
void TakeLook(HTEXTEX& memo, const HTEXTEX& look)
{
    memo.textColour = look.textColour;
    memo.backgroundColour = look.backgroundColour;
    memo.transparentText = look.transparentText;
    memo.bold = look.bold;
    memo.fontSize = look.fontSize;
    memo.drawRectangle = look.drawRectangle;
}

void EmptyClipboard()
{
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->clear();
}

} // namespace
} // namespace horizontal_memos

// Loads the file into memos, sorted, without blanks or repeats and numbered from 1, and refreshes
// the templates from the marked memos. A file that is absent, too short or not loadable gives the
// one blank record; a failed allocation gives 0 and an empty list.
int HorzDlg::ReadMemos()
{
    using namespace horizontal_memos;
    LogWindow& w = owner;
    const std::optional<std::uint64_t> size = sys::FileSize(memoPath);
    if (!size) {
        memos = EmptyMemoArray();
        memoCount = 1;
        return memoCount;
    }
    // A station that only follows another computer's shared well reads its memos as it finds them.
    if (*size < sizeof(HTEXTEX)) {
        if (w.WritesRepairsBack())
            (void)w.transfer.DeleteFiles(memoPath, {}, false);
        memos = EmptyMemoArray();
        memoCount = 1;
        return memoCount;
    }
    // Emptied before the load, so that a failed allocation below leaves a list and a count that
    // agree.
    memos = {};
    memoCount = 0;
    std::vector<HTEXTEX> read;
    std::vector<HTEXTEX> kept;
    try {
        int64_t fileBytes = 0;
        std::optional<std::vector<HTEXTEX>> loaded =
            LoadCompanionRecords<HTEXTEX>(memoPath, kSpareMemos, fileBytes);
        if (!loaded) {
            memos = EmptyMemoArray();
            memoCount = 1;
            return memoCount;
        }
        read = std::move(*loaded);
        kept.resize(read.size());
    } catch (const std::bad_alloc&) {
        ui::MessageBox("HTEXTEX ALLOCATION FAILED", "Report info");
        SetFocus();
        return 0;
    }
    // The spare records stand at the end of the loaded list and are neither sorted nor checked.
    const auto n = static_cast<int32_t>(read.size() - kSpareMemos);
    if (n > 1)
        (void)SortMemos(read, n);

    int32_t count = 0;
    for (int32_t i = 0; i < n; ++i) {
        // Each memo is compared only with its neighbour in the list, which is why the sort comes
        // first. Of a run of equal memos the first is kept.
        const HTEXTEX& memo = read[static_cast<std::size_t>(i)];
        const bool duplicate = i > 0 && SameMemo(memo, read[static_cast<std::size_t>(i) - 1]);
        if (!duplicate && memo.depth != 0 && !FixedText(memo.text).empty())
            kept[static_cast<std::size_t>(count++)] = memo;
    }
    // Dropped memos leave gaps in the numbers: if the second of three goes, the others become 1
    // and 2.
    for (int32_t i = 0; i < count; ++i)
        kept[static_cast<std::size_t>(i)].itemNumber = i + 1;
    memos = std::move(kept);
    memoCount = count;
    if (count < n && w.WritesRepairsBack())
        (void)WriteMemos(memos, count);

    // The last marked memo in depth order wins, and without a marked one the earlier template
    // stays. Running to n is within bounds because kept was sized like the loaded list, spares
    // included.
    for (int32_t i = 0; i < n; ++i) {
        const HTEXTEX& memo = memos[static_cast<std::size_t>(i)];
        if (memo.memoDefault != 0)
            TakeMemoTemplate(w.horizontalMemoTemplate, memo);
        if (memo.descriptionDefault != 0)
            TakeMemoTemplate(w.horizontalDescriptionTemplate, memo);
    }
    return memoCount;
}

// An existing record is overwritten in place, so a pointer lent out earlier stays valid and shows
// the new look.
void HorzDlg::TakeMemoTemplate(std::unique_ptr<HTEXTEX>& slot, const HTEXTEX& memo)
{
    if (!slot)
        slot = std::make_unique<HTEXTEX>();
    *slot = memo;
    // A template is a look: the memos made from it take neither its text nor its default mark.
    SetFixedText(slot->text, "");
    slot->memoDefault = 0;
    slot->descriptionDefault = 0;
}

// Returns 0 and leaves the numbers alone when there are fewer than two memos; otherwise it
// renumbers from 1 in depth order.
int HorzDlg::SortMemos(std::span<HTEXTEX> memoList, int32_t count)
{
    if (count < 2)
        return 0;
    const auto n = std::min(static_cast<std::size_t>(count), memoList.size());
    // Equal depths keep their order.
    std::stable_sort(memoList.begin(), memoList.begin() + static_cast<std::ptrdiff_t>(n),
                     [](const HTEXTEX& a, const HTEXTEX& b) { return a.depth < b.depth; });
    for (std::size_t i = 0; i < n; ++i)
        memoList[i].itemNumber = static_cast<int32_t>(i + 1);
    return 1;
}

// Returns 1 once the memos are saved. A count of zero or less writes nothing and returns 0, as
// does a failed save; callers that must write pass at least 1.
int HorzDlg::WriteMemos(std::span<HTEXTEX> memoList, int32_t count)
{
    LogWindow& w = owner;
    if (count <= 0)
        return 0;
    if (w.SaveHorizontalTexts(memoList, count) == 0) {
        SetFocus();
        return 0;
    }
    if (w.sharedFolderMode && w.liveUpdateOn)
        (void)w.transfer.CopyWellFileToFolder(".hxt", {});
    JournalMemo("Save Horz Memo at %d memo depth %d %s ", pickupDepth);
    return 1;
}

// The format must take two integers and a string, in the order current depth, memo depth, time of
// day.
void HorzDlg::JournalMemo(const char* format, int32_t memoDepth)
{
    LogWindow& w = owner;
    if (!w.drillingMode)
        return;
    const std::string time = w.TimeOfDayNow();
    w.AppendJournal(FormatText(format, w.currentDepth, memoDepth, time.c_str()), 0);
}

// Stores the text as a new memo when editedMemo is negative, otherwise over the edited one, or
// deletes the edited one when the text is emptied. After a successful write the file is read
// again, which sorts, cleans and renumbers the list.
bool HorzDlg::StoreTypedMemo(std::string text, int32_t x, int32_t y)
{
    using namespace horizontal_memos;
    LogWindow& w = owner;
    if (text.size() > HTEXTEX::kTextLimit)
        text.resize(HTEXTEX::kTextLimit);
    // A single character counts as empty: it deletes an edited memo, while a new memo of one
    // character is still stored.
    const bool empty = text.size() < 2;
    const int32_t depth = MdAtX(x);
    const int32_t edited = editedMemo;
    // A write the disk refuses leaves the memos as they were and the editor open with its text.
    std::vector<HTEXTEX> before = memos;
    const int32_t countBefore = memoCount;

    if (!empty || newMemo) {
        const bool isNew = edited < 0;
        const int32_t index = isNew ? memoCount : edited;
        if (index < 0)
            return false;
        // The list may grow here, which can move its records, so the reference to the memo is
        // taken only afterwards.
        if (static_cast<std::size_t>(index) >= memos.size())
            memos.resize(static_cast<std::size_t>(index) + 1);
        HTEXTEX& memo = memos[static_cast<std::size_t>(index)];
        memo.drawOnOneInch = scale != 5 ? 1 : 0;
        // An odd y goes up to the next even one before the gas line test. With the gas line at
        // 200, 189 becomes 190, snaps to 205 and so falls in the description band, 201 to 219.
        y += y & 1;
        const int32_t gasLine = layout.gasBottom;
        if (std::abs(y - gasLine) <= kGasLineSnap)
            y = gasLine + 5;
        SetFixedText(memo.text, text);
        memo.depth = depth;
        gfx::Canvas& dc = ImageDc();
        const gfx::Font previous = dc.SetFont(normalFont);
        const int32_t width = dc.TextExtent(text).cx;
        dc.SetFont(previous);
        CloseImageDc();
        // Worked out from the depth rather than from x, so the box starts where that depth is
        // drawn. With a margin of 60, first MD 5000, depth 5010 and scale 5, left is 60 + 50 + 2 =
        // 112.
        const int32_t left = leftMargin + (depth - firstMd) * scale + 2;
        memo.positions[0] = left;
        memo.positions[1] = y;
        memo.positions[2] = left + width;
        memo.positions[3] = y + kTypedMemoHeight;
        // Provisional: reading the file back gives the final number.
        memo.itemNumber = std::max(index, 1);
        // Frame and transparency are set before the templates are applied, so that a template's
        // look can replace them.
        memo.drawRectangle = 1;
        memo.transparentText = 1;
        if (y > gasLine && y < gasLine + kDescriptionBand)
            memo.isDescription = 1;
        if (memo.isDescription != 0 && w.horizontalDescriptionTemplate)
            TakeLook(memo, *w.horizontalDescriptionTemplate);
        if (newMemo && w.horizontalMemoTemplate)
            TakeLook(memo, *w.horizontalMemoTemplate);
        if (isNew)
            ++memoCount;
        if (WriteMemos(memos, memoCount) == 0) {
            memos = std::move(before);
            memoCount = countBefore;
            return false;
        }
        // The index is given up before the list is read again, since sorting may put another memo
        // in its place.
        editedMemo = -1;
        editorText.clear();
        noteEditor_.reset();
        anchor = {};
        resizeMode = false;
        firstResizeMove = false;
        (void)ReadMemos();
        newMemo = false;
        RefreshMemos();
        EmptyClipboard();
        return true;
    }

    // An emptied memo is deleted.
    if (edited >= 0 && static_cast<std::size_t>(edited) < memos.size()) {
        // The blank moves behind the memos in use and the rest close up: A B C D without B becomes
        // A C D and a blank, and the count falls to 3.
        memos[static_cast<std::size_t>(edited)] = HTEXTEX{};
        const auto from = memos.begin() + edited;
        std::rotate(from, from + 1, memos.begin() + std::max(memoCount, edited + 1));
        // With one or two memos the count stays, so the blank is written too and dropped on
        // reading: A B without A is saved as B and a blank.
        if (memoCount > 2)
            --memoCount;
    }
    // At least one record is passed, because WriteMemos refuses a count of zero.
    if (WriteMemos(memos, std::max(memoCount, 1)) == 0) {
        memos = std::move(before);
        memoCount = countBefore;
        return false;
    }
    editedMemo = -1;
    editorText.clear();
    noteEditor_.reset();
    newMemo = false;
    (void)ReadMemos();
    RefreshMemos();
    SetFocus();
    return true;
}

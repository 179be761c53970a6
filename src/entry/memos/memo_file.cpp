// The well's memo file (".mem"): loading the memo list with its templates, saving and sorting it.
#include <algorithm>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "app/LogWindow.h"
#include "platform/sys/Clock.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/Paths.h"
#include "platform/ui/MessageHost.h"
#include "services/LiveShareCopy.h"
#include "wellfile/companions/DepthBarrierSort.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/RecordFile.h"

namespace {

constexpr std::size_t kSpareMemos = 10;
constexpr std::size_t kSpareMemosOfNewList = 100;
constexpr int32_t kDescriptionSlot = 10;
constexpr int32_t kFirstMemoBelowStart = 50;
constexpr int32_t kSavedBelowStart = 10;

std::string MemoPath(const LogWindow& w)
{
    return sys::JoinPath(w.wellFolder, w.wellBaseName + ".mem");
}

DVMEMO TemplateOf(const DVMEMO& memo)
{
    DVMEMO copy = memo;
    SetFixedText(copy.text, "");
    return copy;
}

// The memo a well without a memo file starts with: today's date, not drawn, 50 ft below the
// file start.
DVMEMO DatedMemo(const LogWindow& w)
{
    DVMEMO memo;
    memo.depth = w.startDepth + kFirstMemoBelowStart;
    memo.number = 1;
    memo.slot = 1;
    memo.rectangle = 1;
    memo.visible = 0;
    memo.textColor = gfx::kBlack;
    memo.backColor = gfx::kWhite;
    const sys::SystemTime today = sys::LocalTime();
    SetFixedText(memo.text, FormatText("%d-%02d-%02d", today.month, today.day, today.year));
    memo.font = ToStoredFont(w.memoFont);
    return memo;
}

} // namespace

std::span<DVMEMO> DataEntry::MemosInUse()
{
    const auto count = static_cast<std::size_t>(std::max(memoCount, 0));
    return std::span<DVMEMO>(memos).first(std::min(count, memos.size()));
}

void DataEntry::LoadMemos()
{
    LogWindow& w = win();
    oneInchDescriptionMemos = false;
    std::optional<std::vector<DVMEMO>> loaded;
    try {
        loaded = ReadAllRecords<DVMEMO>(MemoPath(w));
        if (loaded)
            loaded->resize(loaded->size() + kSpareMemos);
    } catch (const std::bad_alloc&) {
        memos.clear();
        memoCount = 0;
        ui::MessageBox("MEMO ALLOCATION FAILED", "Memo File");
        return;
    }

    if (!loaded) {
        memos.clear();
        memoCount = 0;
        std::vector<DVMEMO> list(1 + kSpareMemosOfNewList);
        list[0] = DatedMemo(w);
        // A memo file that is there and cannot be read holds the well's memos all the same: no
        // dated memo takes its place, and the log shows none until it can be read.
        const bool unreadable = sys::WhyUnreadable(MemoPath(w)).has_value();
        if (!unreadable)
            SaveMemos(std::span<const DVMEMO>(list.data(), 1));

        DVMEMO description = TemplateOf(list[0]);
        description.defaultDescription = 1;
        description.rectangle = 0;
        description.slot = kDescriptionSlot;
        description.visible = 1;
        defaultDescriptionMemo = description;
        DVMEMO note = TemplateOf(list[0]);
        note.defaultNote = 1;
        note.visible = 1;
        defaultNoteMemo = note;

        if (unreadable)
            list[0] = DVMEMO{};
        memos = std::move(list);
        memoCount = unreadable ? 0 : 1;
        return;
    }

    memos = std::move(*loaded);
    memoCount = static_cast<int32_t>(memos.size() - kSpareMemos);
    // A lone memo is the dated one of a new file: it names no template.
    if (memoCount <= 1)
        return;
    for (DVMEMO& memo : MemosInUse()) {
        if (memo.oneInch && memo.isDescription && memo.depth > w.startDepth + kFirstMemoBelowStart)
            oneInchDescriptionMemos = true;
        if (memo.isDescription)
            memo.slot = kDescriptionSlot;
        if (memo.defaultDescription)
            defaultDescriptionMemo = TemplateOf(memo);
        else if (memo.defaultNote)
            defaultNoteMemo = TemplateOf(memo);
    }
}

void DataEntry::SaveMemos(std::span<const DVMEMO> list)
{
    const LogWindow& w = win();
    if (w.transfer.remoteWellView)
        return;
    std::vector<DVMEMO> kept;
    for (const DVMEMO& memo : list) {
        const int32_t depth = memo.depth;
        if (depth > w.startDepth + kSavedBelowStart && depth <= w.currentDepth &&
            !FixedText(memo.text).empty())
            kept.push_back(memo);
    }
    if (kept.empty())
        return;
    if (kept.size() > 1)
        SortMemos(kept);
    const std::string path = MemoPath(w);
    if (const sys::Result written = ReplaceRecordFile(path, std::span<const DVMEMO>(kept));
        !written) {
        // Refused as a memo file that cannot be read: that was told once, with its reason.
        if (!win().TellRefusedAsUnreadable(path))
            ui::MessageBox(memos.empty() ? "Memo Create File" : "Memo Write File", "File Error");
        return;
    }
    WindowServices& services = win().windowServices;
    CopyChangedFileToLiveShare(services, services, services, ".mem");
}

void DataEntry::SortMemos(std::span<DVMEMO> list)
{
    SortByDepthBetweenBarriers(list, [](DVMEMO& memo, int32_t number) { memo.number = number; });
}

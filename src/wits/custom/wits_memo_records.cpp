// Memo lines as WITS record 22 blocks for the custom link's relay role, and their sending: a
// tick sends as many whole blocks as its memo buffer holds, the rest on the next ticks.
#include <algorithm>
#include <cstring>

#include "acquisition/Acquisition.h"
#include "wellfile/WellStore.h"
#include "wellfile/companions/DVMEMO.h"
#include "platform/sys/Clock.h"
#include "wellfile/records/FormatText.h"
#include "wits/custom/CUSTWITS.h"
#include "wits/outgoing/RecordStamp.h"
#include "wits/outgoing/WITSBLOCK.h"

namespace {

constexpr int32_t kMemoLineDepthStep = 2;

} // namespace

void WitsLinks::BuildWitsMemoRecords(const DVMEMO& memo)
{
    // Each non-empty line of the memo becomes one block, two feet below the one before. A memo at
    // 5000 reading "Sand", a blank line and "Shale" gives blocks at 5000 and 5002, because blank
    // lines take no depth.
    Acquisition& acq = this->acq();
    if (!acq.customWits)
        return;
    CUSTWITS& link = *acq.customWits;
    // Blocks of an earlier memo that are still waiting are dropped here.
    link.memoBlocks.clear();
    int32_t depth = memo.depth;
    // The length is bounded by the field, so a memo that fills it without a terminator is still
    // read correctly.
    const std::string_view text(memo.text, strnlen(memo.text, sizeof memo.text));
    const sys::SystemTime now = sys::LocalTime();
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        const std::string_view line = text.substr(start, end - start);
        // Stepping one past the break splits "\r\n" into a line and an empty one, which is
        // skipped; after the last line it ends the loop.
        start = end + 1;
        if (line.empty())
            continue;
        WITSBLOCK block;
        block.Item("2201", acq.Store().wellIdText)
            .Item("2205", RecordDateText(now))
            .Item("2206", RecordTimeText(now))
            .Item("2208", FormatText("%d", depth))
            .Item("2210", line);
        link.memoBlocks.push_back(std::move(block).Close());
        depth += kMemoLineDepthStep;
    }
}

void CUSTWITS::AppendMemoBlocks(std::string& text)
{
    std::size_t taken = 0;
    while (!memoBlocks.empty()) {
        const std::string& block = memoBlocks.front();
        // The first block goes out whatever its size; otherwise one larger than the buffer would
        // stay at the front and hold up the rest for good.
        if (taken > 0 && taken + block.size() > kMemoBufferSize)
            return;
        taken += block.size();
        text += block;
        // The block is a reference to the front entry, so it is removed only after its text is
        // copied.
        memoBlocks.pop_front();
    }
}

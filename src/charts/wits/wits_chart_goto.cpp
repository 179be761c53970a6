// Go To on the WITS chart: a depth found in the day on display, or searched for day by day.
#include <algorithm>
#include <optional>

#include "charts/ChartFrame.h"
#include "charts/ChartHost.h"
#include "charts/wits/WitsChartDlg.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/dialogs/NumberBox.h"
#include "platform/ui/dialogs/NumberPrompt.h"
#include "wellfile/WellStore.h"
#include "wellfile/records/StoredNumber.h"

namespace {

constexpr int kDepthCharacters = 6;
// The first and last records of a day are left out of its depth range: the feed settles there.
constexpr int32_t kRangeMargin = 10;
constexpr int32_t kLeastSlotAfterSearch = 10;

// The record of the day on display whose hole depth is the depth; the search ends at a record
// deeper than it.
std::optional<int32_t> FindInShownDay(const std::vector<WITSSAMPLE>& records, int32_t count,
                                      int32_t depth)
{
    for (int32_t i = 0; i < std::min(count, WitsChartDlg::kDaySlots); ++i) {
        const int32_t hole = Whole(records[static_cast<std::size_t>(i)].holeDepth);
        if (hole == depth)
            return i;
        if (hole > depth)
            return std::nullopt;
    }
    return std::nullopt;
}

struct DepthRange {
    int32_t smallest = 0;
    int32_t largest = 0;
    bool Holds(int32_t depth) const { return smallest > 0 && smallest <= depth && depth <= largest; }
};

DepthRange RangeOf(const std::vector<WITSSAMPLE>& records, int32_t count)
{
    DepthRange range;
    for (int32_t i = kRangeMargin; i < count - kRangeMargin; ++i) {
        const int32_t hole = Whole(records[static_cast<std::size_t>(i)].holeDepth);
        if (hole <= 0)
            continue;
        range.smallest = range.smallest == 0 ? hole : std::min(range.smallest, hole);
        range.largest = std::max(range.largest, hole);
    }
    return range;
}

// The record at which the hole reaches the depth: the first one of the range whose hole depth
// in whole feet is the depth. A day whose feed jumped over the depth has none.
std::optional<int32_t> FindReached(const std::vector<WITSSAMPLE>& records, int32_t count,
                                   int32_t depth)
{
    for (int32_t i = kRangeMargin; i < count - kRangeMargin; ++i) {
        if (Whole(records[static_cast<std::size_t>(i)].holeDepth) == depth)
            return i;
    }
    return std::nullopt;
}

} // namespace

void WitsChartDlg::CmGoTo()
{
    const WellStore& well = host.Store();
    const NumberBox depthBox{0, "Depth", static_cast<double>(well.startDepth + 10),
                             static_cast<double>(well.currentDepth), true};
    const std::optional<double> typed = InputNumber(host.Frame().ChartParent(), "StartDepth", "Enter Depth to view", {}, depthBox, kDepthCharacters);
    if (!typed)
        return;
    const auto depth = static_cast<int32_t>(*typed);
    if (const std::optional<int32_t> found = FindInShownDay(day, recordCount, depth)) {
        currentSlot = *found;
        if (scrollBar_)
            scrollBar_->SetPosition(currentSlot);
        (void)ShowSlotValues(day, currentSlot, false);
        DrawChartImage();
        return;
    }
    (void)SearchOtherDays(depth);
}

bool WitsChartDlg::SearchOtherDays(int32_t depth)
{
    const int step = depth <= largestDepth ? -1 : 1;
    chart_days::Date searched = shown;
    for (;;) {
        searched = chart_days::Stepped(searched, step);
        const std::string path =
            host.WitsFolder() + host.Store().wellBaseName + chart_days::DateTag(searched) + ".wit";
        if (!host.Store().FileExists(path)) {
            ui::MessageBox(path, "File not found in search");
            return false;
        }
        int32_t count = 0;
        const std::vector<WITSSAMPLE> records = host.ReadWitsDayFile(path, count);
        if (records.empty()) {
            ui::MessageBox("NO DATA 1", "");
            return false;
        }
        if (!RangeOf(records, count).Holds(depth))
            continue;
        const std::optional<int32_t> reached = FindReached(records, count, depth);
        if (!reached) {
            ui::MessageBox("File error, depth not found", "ERROR");
            return false;
        }
        dayFilePath = path;
        shown = searched;
        Enable(kNextDay, !ShowsToday());
        currentSlot = std::max(*reached - kSlotsBeforeNow, kLeastSlotAfterSearch);
        if (scrollBar_)
            scrollBar_->SetPosition(currentSlot);
        ReadDayFile();
        (void)ShowSlotValues(day, currentSlot, false);
        DrawChartImage();
        return true;
    }
}

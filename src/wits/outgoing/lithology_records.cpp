// Record 15: the lithology of each depth record sent to the rig's data system, queued on the
// link that sends lithology and drained one block per poll.
#include <array>
#include <vector>

#include "acquisition/Acquisition.h"
#include "wellfile/records/LithologyPercents.h"
#include "wellfile/records/LithologyText.h"
#include "platform/sys/Clock.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/WellStore.h"
#include "wits/Wits.h"
#include "wits/custom/CUSTWITS.h"
#include "wits/outgoing/LithologyBlock.h"
#include "wits/outgoing/RecordStamp.h"
#include "wits/outgoing/WITSBLOCK.h"

namespace {

// The rig system's name of each lithology kind.
constexpr std::array<const char*, lithology_kind::kCount> kRecord15Names = {
    "blank", "dolo", "sand", "anhy", "lime", "chert", "silt", "silt", "shale", "coal",
    "salt", "granite", "conglomerate", "ool limestone", "glauc lime", "fosf lime",
    "bentonite", "glauc sand", "fosf dolo", "glauc dolo", "ool dolo", "fractured",
    "carb shale", "granite wash", "quartz", "cement", "Carbonate Wash", "Red Shale",
    "Orange Shale", "Green Shale", "Cust1", "Cust2", "Cust3", "Cust4", "Cust5", "Cust6",
    "chalk", "Volc", "", "", "", "", "", "", "",
};
constexpr std::size_t kNameLength = 15;
constexpr std::size_t kMaxLithologies = 5;
// The item pairs of the 1st to 5th lithology: name, then percentage.
constexpr std::array<std::array<const char*, 2>, kMaxLithologies> kLithologyItems = {{
    {"1511", "1512"}, {"1524", "1525"}, {"1537", "1538"}, {"1540", "1541"}, {"1543", "1544"},
}};

struct TakenLithology {
    LithologyKind kind;
    int32_t percent;
};

// The logged kinds in kind order, at most five, ending where they make up exactly 100 %.
std::vector<TakenLithology> TakeLithologies(const LithologyPercents& shares)
{
    std::vector<TakenLithology> taken;
    int32_t total = 0;
    for (LithologyKind kind = 0; kind < lithology_kind::kCount; ++kind) {
        const int32_t percent = shares.percent[static_cast<std::size_t>(kind)];
        if (percent <= 0)
            continue;
        taken.push_back({kind, percent});
        total += percent;
        if (taken.size() == kMaxLithologies || total == 100)
            break;
    }
    return taken;
}

std::string LithologyBlock(const Acquisition& acq, const RECORD& record,
                           const LithologyPercentSwitches& switches)
{
    const sys::SystemTime now = sys::LocalTime();
    WITSBLOCK block;
    block.Item("1501", acq.Store().wellIdText);
    block.Item("1502", "0");
    block.Item("1503", "15");
    block.Item("1504", "1");
    block.Item("1505", RecordDateText(now));
    block.Item("1506", RecordTimeText(now));
    const int32_t depth = record.depth;
    block.Item("1508", FormatText("%d", depth));
    const std::vector<TakenLithology> taken =
        TakeLithologies(ParseLithologyPercents(record, switches));
    for (std::size_t i = 0; i < taken.size(); ++i) {
        const std::string_view name = kRecord15Names[static_cast<std::size_t>(taken[i].kind)];
        block.Item(kLithologyItems[i][0], name.substr(0, kNameLength));
        block.Item(kLithologyItems[i][1], FormatText("%d", taken[i].percent));
    }
    return std::move(block).Close();
}

// The record at the current depth is still being drilled; records beyond it, or without a
// depth, are not of the well.
bool Sendable(const Acquisition& acq, int32_t depth)
{
    return depth != 0 && depth < acq.Store().currentDepth;
}

} // namespace

std::string LithologyBlockOf(const Acquisition& acq, const RECORD& record)
{
    return LithologyBlock(acq, record, {false, acq.Store().wellSettings.combineShalesInLas != 0});
}

int WitsLinks::QueueWitsLithologyRecords(std::span<const RECORD> records)
{
    Acquisition& acq = this->acq();
    WitsSendQueue* queue = nullptr;
    if (acq.customWits && acq.customWits->sendLithOut)
        queue = &acq.customWits->sendQueue;
    else if (acq.witsLink && acq.witsLink->sendLithology)
        queue = &acq.witsLink->sendQueue;
    const LithologyPercentSwitches switches{false,
                                            acq.Store().wellSettings.combineShalesInLas != 0};
    if (!queue)
        return 0;
    for (const RECORD& record : records) {
        const int32_t depth = record.depth;
        if (Sendable(acq, depth))
            (void)queue->Add(LithologyBlock(acq, record, switches), depth);
    }
    return queue->count;
}

// The window's short report list as the mouse and the depth changes of the well move it.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "reports/ReportHost.h"

namespace {

// An insert or delete of this many feet or more leaves the short reports where they are.
constexpr int32_t kLargestShiftedBlockFt = 100;

// The reports of a list before its spare, never more than count.
template <class R>
std::span<R> ReportsBeforeSpare(std::span<R> list, int32_t count)
{
    if (list.empty())
        return {};
    return list.first(std::min(static_cast<std::size_t>(std::max(count, 0)), list.size() - 1));
}

} // namespace

std::span<QREPORT> ReportHost::ShortReportsInUse()
{
    return ReportsBeforeSpare(std::span<QREPORT>(shortReports), shortReportCount);
}

std::span<const QREPORT> ReportHost::ShortReportsInUse() const
{
    return ReportsBeforeSpare(std::span<const QREPORT>(shortReports), shortReportCount);
}

int32_t ReportHost::ShortReportAtOrBelow(int32_t depth) const
{
    const std::span<const QREPORT> reports = ShortReportsInUse();
    for (std::size_t i = 0; i < reports.size(); ++i)
        if (reports[i].depth >= depth)
            return static_cast<int32_t>(i);
    return -1;
}

void ReportHost::PlaceShortReportBlock(int32_t report, bool mechanical, int32_t depth,
                                       int32_t slot, int32_t fineOffset)
{
    const std::span<QREPORT> reports = ShortReportsInUse();
    if (report < 0 || static_cast<std::size_t>(report) >= reports.size())
        return;
    QREPORT& placed = reports[static_cast<std::size_t>(report)];
    if (mechanical) {
        placed.depth = depth;
        placed.mechanicalSlot = slot;
        placed.mechanicalFineOffset = fineOffset;
        return;
    }
    // The mud block of a report with both blocks stands beside the mechanical one's depth.
    if (placed.blockType == kShortReportMudOnly)
        placed.depth = depth;
    placed.mudSlot = slot;
    placed.mudFineOffset = fineOffset;
}

int ReportHost::ShiftShortReports(int32_t feet, int32_t fromDepth, DepthShift shift)
{
    if (shortReports.empty())
        return 0;
    const int32_t block = std::abs(feet);
    if (shift == DepthShift::RecordBlock && block >= kLargestShiftedBlockFt)
        return 0;
    bool moved = false;
    for (QREPORT& report : ShortReportsInUse()) {
        const int32_t depth = report.depth;
        const bool moves = shift == DepthShift::WholeWell ? depth >= feet
                                                          : depth >= block && depth > fromDepth;
        if (!moves)
            continue;
        report.depth = depth + feet;
        moved = true;
    }
    if (!moved)
        return 0;
    const bool saved = SaveShortReports();
    LoadShortReports();
    return saved ? 1 : 0;
}

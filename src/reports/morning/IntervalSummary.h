#pragma once

#include <cstdint>
#include <functional>
#include <span>

class ReportHost;
class WellStore;
struct RECORD;
struct DVMEMO;
struct REPORTEX;

// What a new morning report learns from the depth records drilled since the report before it.
namespace interval_summary {

// The memos the marker tests look at: those of the list while memos are shown on the log.
std::span<const DVMEMO> MemosTakingPart(ReportHost& host);
// The feet the background gas is averaged over, narrower while drilling slowly.
int32_t BackgroundWindow(float rateFeetPerHour);

// Visits the well's depth records in depth order from the record of depth from, up to and with
// the first one whose depth is not above endDepth (or the file's last): the walk both interval
// summaries make. False, nothing visited, when the record file cannot be read.
bool ForEachIntervalRecord(const WellStore& store, int32_t from, int32_t endDepth,
                           const std::function<void(const RECORD&)>& visit);

// Fills the report's gas rows, hours on bottom, average gas, lithology and survey lines from the
// well's depth records between start and the current depth. Nothing changes when the record
// file cannot be read.
void SummarizeInterval(ReportHost& host, REPORTEX& report, int32_t start);

} // namespace interval_summary

#pragma once

#include <cstdint>
#include <span>
#include <string_view>

class ReportHost;
struct DVMEMO;
struct REPORTEX;

// What a new morning report learns from the depth records drilled since the report before it.
namespace interval_summary {

// The memos the marker tests look at: those of the list while memos are shown on the log.
std::span<const DVMEMO> MemosTakingPart(ReportHost& host);
// The feet the background gas is averaged over, narrower while drilling slowly.
int32_t BackgroundWindow(float rateFeetPerHour);

// The gas markers of a record at depth, from the memos near it and its note (and the note of the
// record before): connection-like gas (1), a trap or calibration gas (2), none (0).
int ClassifyGasMarker(std::span<const DVMEMO> memos, int32_t depth, std::string_view note,
                      std::string_view previousNote);
bool HasTripMarker(std::span<const DVMEMO> memos, int32_t depth, std::string_view note,
                   std::string_view previousNote);
bool HasCltMarker(std::span<const DVMEMO> memos, int32_t depth, std::string_view note,
                  std::string_view previousNote);

// Fills the report's gas rows, hours on bottom, average gas, lithology and survey lines from the
// well's depth records between start and the current depth. Nothing changes when the record
// file cannot be read.
void SummarizeInterval(ReportHost& host, REPORTEX& report, int32_t start);

} // namespace interval_summary

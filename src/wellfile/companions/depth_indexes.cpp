// The depth indexes the log marks without reading the report files at every paint: DST reports,
// shows, morning reports and downtime notes.
#include <algorithm>
#include <cstdlib>

#include "wellfile/WellStore.h"
#include "platform/sys/AsciiCase.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/Paths.h"
#include "wellfile/companions/DSTREPORT.h"
#include "wellfile/companions/CompanionFiles.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/StoredNumber.h"

namespace {

// Clears the whole array first, so depths of an earlier load can't linger when the new one has
// fewer records. Slots past the last record stay 0, and records beyond the N slots are left out.
template <std::size_t N, class Records, class DepthOf>
void FillIndex(std::array<int32_t, N>& depths, const Records& records, std::size_t count,
               DepthOf depthOf)
{
    depths.fill(0);
    // The smallest of the three bounds keeps the loop inside both the records and the array,
    // whatever count the caller derived from a size.
    const std::size_t n = std::min({count, records.size(), N});
    for (std::size_t i = 0; i < n; ++i)
        depths[i] = depthOf(records[i]);
}

int32_t WholeNumber(std::string_view text)
{
    // The view need not end in a zero, which atoi needs, hence the string. Reading stops at the
    // first character that is no digit: "8200.5" gives 8200, and a text without a leading number
    // gives 0.
    return std::atoi(std::string(text).c_str());
}

} // namespace

void WellStore::LoadDstDepths()
{
    int64_t bytes = 0;
    const std::vector<DSTREPORT> records =
        LoadCompanionRecords<DSTREPORT>(sys::JoinPath(wellFolder, wellBaseName + ".dst"), 0, bytes)
            .value_or(std::vector<DSTREPORT>{});
    // When the load gave nothing the records are empty, and this call still clears the old depths.
    FillIndex(dstDepths, records, records.size(),
              [](const DSTREPORT& dst) { return WholeNumber(FixedText(dst.fromDepth)); });
}

void WellStore::LoadShowDepths()
{
    int64_t size = 0;
    const std::vector<SHOWREPORT> shows = LoadShows(size);
    // Whole records only: 3960 bytes / 1320 = 3 shows.
    FillIndex(showDepths, shows, static_cast<std::size_t>(size / int64_t(sizeof(SHOWREPORT))),
              [this](const SHOWREPORT& show) {
                  // The parser needs a place for the bottom depth; only its returned value enters
                  // the index.
                  int32_t bottom = 0;
                  return ParseShowInterval(show, bottom);
              });
}

void WellStore::LoadReportDepths()
{
    int64_t size = 0;
    if (running_.UsesExtendedMorningReports()) {
        const std::vector<REPORTEX> reports = LoadReportsEx(size);
        FillIndex(reportDepths, reports, static_cast<std::size_t>(size / int64_t(sizeof(REPORTEX))),
                  [](const REPORTEX& report) { return StoredWholeOr(report.depth, 0); });
        return;
    }
    const std::vector<REPORT> reports = LoadReports(size);
    FillIndex(reportDepths, reports, static_cast<std::size_t>(size / int64_t(sizeof(REPORT))),
              [](const REPORT& report) { return StoredWholeOr(report.depth, 0); });
}

// LoadDowntimeDepths finds the notes by this name and reads the depth back from it, so the two
// must change together.
std::string WellStore::DowntimeReportPath(int32_t depth) const
{
    return sys::JoinPath(wellFolder, FormatText("%s-DT@%d.txt", wellBaseName.c_str(), depth));
}

void WellStore::LoadDowntimeDepths()
{
    constexpr std::string_view kMarker = "-DT@";
    downtimeDepths.fill(0);
    const std::vector<std::string> names =
        sys::ListMatchingNames(sys::JoinPath(wellFolder, "*.txt"));
    // Both names are compared in upper case, so the letter case on disk doesn't matter; the marker
    // must therefore stay in capitals.
    const std::string base = sys::UpperAscii(wellBaseName);
    std::size_t slot = 0;
    for (const std::string& name : names) {
        // Once the array is full, the remaining names in the listing are ignored.
        if (slot == downtimeDepths.size())
            break;
        const std::string upper = sys::UpperAscii(name);
        const std::size_t marker = upper.find(kMarker);
        if (marker == std::string::npos || upper.find(base) == std::string::npos)
            continue;
        const std::size_t from = marker + kMarker.size();
        const std::size_t to = std::min(upper.find('.', from), upper.size());
        downtimeDepths[slot++] = WholeNumber(std::string_view(upper).substr(from, to - from));
    }
}

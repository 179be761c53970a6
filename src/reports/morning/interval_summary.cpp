// The interval summary of a new morning report: which records are gas markers (connections,
// trips, trap and calibration gases), and the maxima, background, hours and lines the rest give.
#include "reports/morning/IntervalSummary.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "paint/LogPainter.h"
#include "platform/sys/AsciiCase.h"
#include "reports/ReportDrilling.h"
#include "reports/ReportFrame.h"
#include "reports/ReportHost.h"
#include "reports/morning/GasMarkers.h"
#include "reports/text/EndOfWellSources.h"
#include "services/RunMode.h"
#include "wellfile/WellStore.h"
#include "wellfile/companions/REPORTEX.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/RecordFile.h"
#include "wellfile/records/StoredNumber.h"

namespace interval_summary {
namespace {

// Walks the records of one report interval and turns them into the report's gas rows, averages,
// hours and text lines. SummarizeInterval works out the depths and the background window, then
// passes a visitor to ForEachIntervalRecord, which reads in blocks and calls it in file order. The
// visitor carries the previous note and the last connection and trip depths from record to record,
// so that order matters. Marked records stay out of the background and formation figures. The gas
// rows must be zero on entry, as maxima are compared with them and background sums added to them;
// averages are taken after the walk.
constexpr int32_t kRecordsPerRead = 500;
constexpr int32_t kConnectionReach = 4;
constexpr int32_t kTripReach = 6;
constexpr int kTotal = 0;
// The site whose reports carry the day's average background gas in their first comment line.
constexpr uint16_t kAverageGasProfile = 110;
enum Row { kBackground = 0, kFormation = 1, kConnection = 2, kTrip = 3 };

// The order is that of the columns in gasRows, total first, so kTotal finds the total and a whole
// row can be copied at once.
std::array<float, 8> GasValues(const RECORD& r)
{
    return {r.totalGas, r.c1, r.c2, r.c3, r.ic4, r.nc4, r.ic5, r.nc5};
}

} // namespace

// A rate of 35 gives 50. Zero, negative and NaN rates fail both tests and get the widest window,
// 100.
int32_t BackgroundWindow(float rateFeetPerHour)
{
    if (rateFeetPerHour > 0 && rateFeetPerHour <= 20)
        return 20;
    if (rateFeetPerHour > 0 && rateFeetPerHour <= 50)
        return 50;
    return 100;
}

// With both memo switches off the span is empty, and markers then rest on notes and rig events
// alone.
std::span<const DVMEMO> MemosTakingPart(ReportHost& host)
{
    const bool shown = host.Renderer().SwitchOn(LogPainter::kSwitchMemoDescriptions) ||
                       host.Renderer().SwitchOn(LogPainter::kSwitchMemoNotes);
    if (!shown)
        return {};
    return host.Entries().MemosInUse();
}

// False means only that the file did not open. A start that gives a negative index visits nothing,
// and a file that ends early just stops the walk; both return true.
bool ForEachIntervalRecord(const WellStore& store, int32_t from, int32_t endDepth,
                           const std::function<void(const RECORD&)>& visit)
{
    const RecordFile file = RecordFile::Open(store.dvwPath, RecordFile::Mode::Read);
    if (!file)
        return false;
    std::vector<RECORD> chunk(kRecordsPerRead);
    int64_t index = (from - store.startDepth) / kRecordSpacing;
    bool done = index < 0;
    while (!done) {
        const int32_t read = file.Read(std::span<RECORD>(chunk), index);
        if (read <= 0)
            break;
        index += read;
        for (int32_t i = 0; i < read && !done; ++i) {
            const RECORD& r = chunk[static_cast<std::size_t>(i)];
            // The flag is set before the visit but does not prevent it, so the first record at or
            // past endDepth is still visited.
            done = r.depth >= endDepth;
            visit(r);
        }
    }
    return true;
}

void SummarizeInterval(ReportHost& host, REPORTEX& report, int32_t start)
{
    const WellStore& store = host.Store();
    const std::span<const DVMEMO> memos = MemosTakingPart(host);
    // Rounds down to an even depth, for negative depths too: 1235 gives 1234 and -3 gives -4.
    const int32_t endDepth = store.currentDepth - (store.currentDepth % 2 + 2) % 2;
    const int32_t window = BackgroundWindow(host.Drilling().RateFeetPerHour());
    const int32_t lagDepth = host.Drilling().LagDepth();
    const int32_t fileStartPlus50 = store.startDepth + 50;

    float minutes = 0;
    int32_t lastConnection = 0;
    int32_t lastTrip = 0;
    int32_t backgroundCount = 0;
    int32_t gasSum = 0;
    // Starts at one so that an interval with only marked records does not divide by zero; it ends
    // as the number of unmarked records plus one.
    int32_t divisor = 1;
    std::string previousNote;
    const bool read = ForEachIntervalRecord(store, start, endDepth, [&](const RECORD& r) {
        const int32_t depth = r.depth;
        minutes += std::isfinite(r.drillRateTwoFoot) ? r.drillRateTwoFoot : 0;
        std::array<float, 8> gas = GasValues(r);
        // A NaN left in would spoil the sums and make every later comparison false, so values that
        // are not finite, like negative ones, count as zero.
        for (float& v : gas)
            v = std::isfinite(v) ? std::max(v, 0.0f) : 0.0f;
        const float tg = gas[kTotal];
        const std::string_view note = FixedText(r.note);

        bool marker = false;
        const int v = gas_markers::ClassifyGasMarker(gas_markers::kMorningReport, memos, depth, note, previousNote);
        if (v > 0 || r.rigEvent != 0) {
            marker = true;
            // Only a strictly larger total replaces the row, so on a tie the earlier record and
            // its depth stay.
            if ((v == 1 || r.rigEvent == 1) && tg > report.gasRows[kConnection][kTotal]) {
                std::copy(gas.begin(), gas.end(), report.gasRows[kConnection]);
                report.connectionGasDepth = depth;
                lastConnection = depth;
            }
        }
        if (gas_markers::HasTripMarker(gas_markers::kMorningReport, memos, depth, note, previousNote)) {
            marker = true;
            if (tg > report.gasRows[kTrip][kTotal]) {
                for (std::size_t k = 0; k < gas.size(); ++k)
                    report.gasRows[kTrip][k] = static_cast<float>(Whole(gas[k]));
                lastTrip = depth;
            }
        }
        if (gas_markers::HasCltMarker(gas_markers::kMorningReport, memos, depth, note, previousNote))
            marker = true;
        // Records close after the current maximum still carry its gas: a connection maximum at
        // 5000 also marks 5002 and 5004, a trip maximum reaches two feet further.
        if ((lastConnection > 0 && std::abs(depth - lastConnection) <= kConnectionReach) ||
            (lastTrip > 0 && std::abs(depth - lastTrip) <= kTripReach))
            marker = true;
        if (!marker && tg > report.gasRows[kFormation][kTotal]) {
            std::copy(gas.begin(), gas.end(), report.gasRows[kFormation]);
            report.formationGasDepth = depth;
        }
        if (!marker) {
            gasSum = Whole(static_cast<double>(gasSum) + tg);
            ++divisor;
        }
        if (lagDepth != 0) {
            // Both ends are excluded: lag depth 5000 with a window of 50 takes depths 4951 to
            // 4999.
            if (lagDepth - window < depth && depth < lagDepth && !marker) {
                if (tg > 0)
                    ++backgroundCount;
                for (std::size_t k = 0; k < gas.size(); ++k)
                    report.gasRows[kBackground][k] += gas[k];
            }
            const std::string_view lithology = FixedText(r.lithology);
            if (lagDepth > fileStartPlus50 && lagDepth >= depth &&
                sys::UpperAscii(lithology) != "100BL") {
                // Each fitting record overwrites the line, so the last one at or above the lag
                // depth stands; the text gives the lag depth, not the record's own.
                const std::string words = host.Frame().DescribeLithology(lithology, false);
                const std::string line = FormatText("%s at %d ", words.c_str(), lagDepth);
                SetFixedText(report.lithology1, std::string_view(line).substr(0, 79));
            }
        }
        if (r.surveyTvd > 0) {
            const std::string survey =
                FormatText("MD %d' TVD %.1f' AZM %.1f INCL %.1f", depth,
                           static_cast<double>(r.surveyTvd),
                           static_cast<double>(r.surveyAzimuth),
                           static_cast<double>(r.surveyInclination));
            SetFixedText(report.survey, survey);
        }
        // Copied because the note is a view into the read buffer, which the next block overwrites.
        previousNote = std::string(note);
    });
    if (!read)
        return;
    // Adds NC4 into the IC4 column and clears NC4 in all rows: 3 and 5 become 8 and 0. It waits
    // until the walk is over, since the maxima are copied in as whole rows.
    if (store.wellSettings.combineIc4Nc4 != 0) {
        for (auto& row : report.gasRows) {
            row[4] += row[5];
            row[5] = 0;
        }
    }
    if (backgroundCount > 0)
        for (float& value : report.gasRows[kBackground])
            value /= static_cast<float>(backgroundCount);
    report.averageTotalGas = gasSum / divisor;
    if (host.Mode().InstalledSiteProfile() == kAverageGasProfile)
        SetFixedText(report.comments[0], FormatText("24 HR Avg BG Gas=%d", report.averageTotalGas));
    report.hoursOnBottom = minutes / 30;
}

} // namespace interval_summary

// The interval summary of a new older-form morning report: connection, trip and calibration gas
// markers from memos and notes, the gas maxima and background, the hours on bottom, and the
// 24-hour statistics text made from them.
#include "reports/morning/OlderIntervalSummary.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "paint/LogPainter.h"
#include "reports/ReportDrilling.h"
#include "reports/ReportFrame.h"
#include "reports/ReportHost.h"
#include "services/Installation.h"
#include "wellfile/WellStore.h"
#include "wellfile/companions/DVMEMO.h"
#include "wellfile/settings/ProfileTraits.h"
#include "platform/sys/AsciiCase.h"
#include "wellfile/companions/REPORT.h"
#include "reports/morning/FullGasCell.h"
#include "reports/morning/IntervalSummary.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/RECORD.h"
#include "wellfile/records/RecordFile.h"
#include "wellfile/records/StoredNumber.h"

namespace older_interval_summary {
namespace {

constexpr std::size_t kOlderMemoTextLooked = 10;
constexpr int32_t kOlderRecordsPerRead = 500;
constexpr int32_t kNearMaximum = 4;
enum OlderRow { kOlderBackground = 0, kOlderFormation = 1, kOlderConnection = 2, kOlderTrip = 3 };
// The sites whose total gas row is the sum of the chromatographs when the hot wire is off.
constexpr uint16_t kSummedTotalProfiles[] = {1, 12};

bool Contains(std::string_view text, std::string_view word)
{
    return text.find(word) != std::string_view::npos;
}

std::string OlderMemoHead(const DVMEMO& memo)
{
    const std::string_view text = FixedText(memo.text);
    return sys::UpperAscii(text.substr(0, std::min(kOlderMemoTextLooked, text.size())));
}

std::span<const DVMEMO> MemosFromDepth(std::span<const DVMEMO> memos, int32_t from)
{
    const auto first = std::find_if(memos.begin(), memos.end(),
                                    [&](const DVMEMO& m) { return m.depth >= from; });
    return memos.subspan(static_cast<std::size_t>(first - memos.begin()));
}

// The memos from two feet above the depth down to reach below it, the walk ending after a memo
// whose successor lies more than two feet below the depth.
template <class Test>
bool MemoRunHolds(std::span<const DVMEMO> memos, int32_t depth, int32_t reach, Test test)
{
    const std::span<const DVMEMO> near = MemosFromDepth(memos, depth - 2);
    for (std::size_t i = 0; i < near.size() && near[i].depth <= depth + reach; ++i) {
        if (test(OlderMemoHead(near[i])))
            return true;
        if (i + 1 < near.size() && near[i + 1].depth > depth + 2)
            break;
    }
    return false;
}

bool ConnectionGasWord(std::string_view t)
{
    return Contains(t, "CG") || Contains(t, "SVY") || Contains(t, "DTG") || Contains(t, "SG");
}

bool TrapGasWord(std::string_view t)
{
    return Contains(t, "TT") || Contains(t, "TRAP");
}

uint16_t Cell(double value)
{
    return static_cast<uint16_t>(std::clamp(Whole(std::fabs(value)), 0, 65535));
}

std::array<uint16_t, 6> SixGases(const RECORD& r)
{
    return {Cell(r.totalGas), Cell(r.c1), Cell(r.c2), Cell(r.c3), Cell(r.ic4), Cell(r.nc4)};
}

// The largest of the values that went into cells when one was beyond what a cell holds.
void NoteUnfit(double& unfit, std::initializer_list<double> values)
{
    for (const double value : values)
        if (std::isfinite(value) && std::fabs(value) > kFullGasCell)
            unfit = std::max(unfit, std::fabs(value));
}

void NoteUnfitGases(double& unfit, const RECORD& r)
{
    NoteUnfit(unfit, {r.totalGas, r.c1, r.c2, r.c3, r.ic4, r.nc4});
}


// Whole seconds as "hh:mm:ss".
std::string ClockText(int32_t seconds)
{
    return FormatText("%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

} // namespace

int ClassifyGasMarker(std::span<const DVMEMO> memos, int32_t depth, std::string_view note,
                      std::string_view previousNote)
{
    for (const DVMEMO& memo : MemosFromDepth(memos, depth)) {
        if (memo.depth > depth + 4)
            break;
        const std::string head = OlderMemoHead(memo);
        if (ConnectionGasWord(head) || TrapGasWord(head) || Contains(head, "CAL"))
            return 1;
    }
    const std::string upperNote = sys::UpperAscii(note);
    const std::string upperPrevious = sys::UpperAscii(previousNote);
    const bool previous = !previousNote.empty();
    if (ConnectionGasWord(upperNote) || (previous && ConnectionGasWord(upperPrevious)))
        return 1;
    if (TrapGasWord(upperNote) || (previous && TrapGasWord(upperPrevious)))
        return 2;
    return 0;
}

bool HasTripMarker(std::span<const DVMEMO> memos, int32_t depth, std::string_view note,
                   std::string_view previousNote)
{
    const auto memoTrip = [](std::string_view t) {
        return t.starts_with("TG") || Contains(t, "TRIP");
    };
    // A note counts only as the word itself: "trip gas" is a description, not a trip.
    const auto noteTrip = [](std::string_view t) { return t.starts_with("TG") || t == "TRIP"; };
    return MemoRunHolds(memos, depth, 10, memoTrip) || noteTrip(sys::UpperAscii(note)) ||
           (!previousNote.empty() && noteTrip(sys::UpperAscii(previousNote)));
}

bool HasCltMarker(std::span<const DVMEMO> memos, int32_t depth, std::string_view note,
                  std::string_view previousNote)
{
    const auto clt = [](std::string_view t) { return Contains(t, "CLT"); };
    return MemoRunHolds(memos, depth, 6, clt) || clt(sys::UpperAscii(note)) ||
           clt(sys::UpperAscii(previousNote));
}

int32_t ChromatographSum(const RECORD& r)
{
    const int32_t sum = Whole(static_cast<double>(r.c1) + r.c2 + r.c3 + r.ic4 + r.nc4 + r.ic5);
    return sum > 0 ? sum : Whole(r.totalGas);
}

Results SummarizeInterval(ReportHost& host, REPORT& report, int32_t from)
{
    const WellStore& store = host.Store();
    Results results;
    const RecordFile file = RecordFile::Open(store.dvwPath, RecordFile::Mode::Read);
    if (!file)
        return results;
    std::fill(std::begin(report.gasRows[kOlderBackground]),
              std::end(report.gasRows[kOlderBackground]), uint16_t{0});
    const std::span<const DVMEMO> memos = interval_summary::MemosTakingPart(host);
    const int32_t window = interval_summary::BackgroundWindow(host.Drilling().RateFeetPerHour());
    const int32_t endDepth = store.currentDepth / 2 * 2;
    const int32_t lagDepth = host.Drilling().LagDepth();
    const int32_t fileStartPlus50 = store.startDepth + 50;
    const uint16_t profile = host.Installed().InstalledSiteProfile();
    const bool chromatographMaximum =
        host.Renderer().hotWireTotal && !ProfileHas(profile, ProfileTrait::PercentReportGases);

    double minutes = 0;
    double gasSum = 0;
    int32_t gasCount = 1;
    std::array<double, 6> backgroundSums{};
    int32_t backgroundCount = 0;
    int32_t bestSum = 0;
    std::string previousNote;
    std::vector<RECORD> chunk(kOlderRecordsPerRead);
    int64_t index = (from - store.startDepth) / kRecordSpacing;
    bool done = index < 0;
    while (!done) {
        const int32_t read = file.Read(std::span<RECORD>(chunk), index);
        if (read <= 0)
            break;
        index += read;
        for (int32_t i = 0; i < read && !done; ++i) {
            const RECORD& r = chunk[static_cast<std::size_t>(i)];
            const int32_t d = r.depth;
            done = d >= endDepth;
            const double pair = static_cast<double>(r.drillRateShallowFoot) + r.drillRateDeepFoot;
            minutes += std::isfinite(pair) ? pair : 0;
            const std::array<uint16_t, 6> gas = SixGases(r);
            const uint16_t total = gas[0];
            const std::string_view note = FixedText(r.note);

            bool marker = false;
            const int v = ClassifyGasMarker(memos, d, note, previousNote);
            if (v == 1 || v == 2 || r.rigEvent == 1) {
                marker = true;
                if (report.gasRows[kOlderConnection][0] < total) {
                    NoteUnfitGases(results.unfitGas, r);
                    std::copy(gas.begin(), gas.end(), report.gasRows[kOlderConnection]);
                    report.connectionGasDepth = Cell(d);
                }
            }
            if (HasTripMarker(memos, d, note, previousNote)) {
                marker = true;
                if (report.gasRows[kOlderTrip][0] < total) {
                    NoteUnfitGases(results.unfitGas, r);
                    std::copy(gas.begin(), gas.end(), report.gasRows[kOlderTrip]);
                    report.tripGasDepth = Cell(d);
                }
            }
            if (HasCltMarker(memos, d, note, previousNote))
                marker = true;
            for (const uint16_t near : {report.connectionGasDepth, report.tripGasDepth})
                if (near != 0 && std::abs(d - near) <= kNearMaximum)
                    marker = true;
            if (!marker) {
                const int32_t sum = ChromatographSum(r);
                const bool higher = chromatographMaximum
                                        ? sum > bestSum
                                        : report.gasRows[kOlderFormation][0] < total;
                if (higher) {
                    NoteUnfitGases(results.unfitGas, r);
                    std::copy(gas.begin(), gas.end(), report.gasRows[kOlderFormation]);
                    report.formationGasDepth = Cell(d);
                    if (chromatographMaximum)
                        bestSum = sum;
                }
                gasSum += total;
                ++gasCount;
            }
            if (lagDepth != 0) {
                if (lagDepth - window < d && d < lagDepth && !marker) {
                    for (std::size_t k = 0; k < gas.size(); ++k)
                        backgroundSums[k] += gas[k];
                    if (total > 0)
                        ++backgroundCount;
                }
                const std::string_view lithology = FixedText(r.lithology);
                if (lagDepth > fileStartPlus50 && d <= lagDepth &&
                    sys::UpperAscii(lithology) != "100BL") {
                    const std::string words = host.Frame().DescribeLithology(lithology, false);
                    const std::string line = FormatText("%s at %d ", words.c_str(), d);
                    SetFixedText(report.lithology1, std::string_view(line).substr(0, 79));
                }
            }
            if (r.surveyTvd > 0)
                SetFixedText(report.survey,
                             FormatText("MD %-5d' TVD %-7.1f'  AZM %-4.1f  INCL %-4.1f VS %6.1f",
                                        d, static_cast<double>(r.surveyTvd),
                                        static_cast<double>(r.surveyAzimuth),
                                        static_cast<double>(r.surveyInclination),
                                        static_cast<double>(r.verticalSection)));
            previousNote = std::string(note);
        }
    }
    results.hoursOnBottom = static_cast<float>(minutes / 60);
    results.averageGas = static_cast<float>(gasSum / gasCount);
    if (results.hoursOnBottom > 0)
        results.averageRop = static_cast<float>(report.footage) / results.hoursOnBottom;
    if (store.wellSettings.combineIc4Nc4 != 0) {
        for (auto* row : {&report.gasRows[kOlderFormation], &report.gasRows[kOlderConnection],
                          &report.gasRows[kOlderTrip]}) {
            const double butanes = static_cast<double>((*row)[4]) + (*row)[5];
            NoteUnfit(results.unfitGas, {butanes});
            (*row)[4] = Cell(butanes);
            (*row)[5] = 0;
        }
    }
    if (backgroundCount > 0)
        for (std::size_t k = 0; k < backgroundSums.size(); ++k)
        {
            NoteUnfit(results.unfitGas, {backgroundSums[k] / backgroundCount});
            report.gasRows[kOlderBackground][k] = Cell(backgroundSums[k] / backgroundCount);
        }
    if (!host.Renderer().hotWireTotal &&
        std::find(std::begin(kSummedTotalProfiles), std::end(kSummedTotalProfiles),
                  profile) != std::end(kSummedTotalProfiles)) {
        for (auto& row : report.gasRows) {
            const double sum = static_cast<double>(row[1]) + row[2] + row[3] + row[4] + row[5];
            NoteUnfit(results.unfitGas, {sum});
            row[0] = Cell(sum);
        }
    }
    return results;
}

std::string DayStatisticsText(const Results& summary, const REPORT& report)
{
    const double h = summary.hoursOnBottom;
    const double p = summary.averageRop;
    // More than 24 hours on bottom in one interval leaves no time off bottom, never less.
    const double offBottom = std::max(24 - h, 0.0);
    std::string text = "LAST 24 HOUR CALCULATED STATISTICS\n\n";
    text += "Total Off Bottom Time: " + ClockText(Whole(offBottom * 3600)) + "\n";
    text += "Total On Bottom Time:  " + ClockText(Whole(h * 3600)) + "\n";
    text += FormatText("Percentage Off Bottom Time: %.1f%%\n", offBottom / 24 * 100);
    text += FormatText("Percentage Drilling Time: %.1f%%\n", h / 24 * 100);
    text += FormatText("Average Gas Units: %d\n", Whole(summary.averageGas));
    text += FormatText("Average (On Bottom) ROP Min/Ft: %.1f\n", p > 0 ? 60 / p : 0.0);
    text += FormatText("Average (On Bottom) ROP Ft/Hr: %.1f\n", p);
    text += "Max Gas Units: " + GasCellText(report.gasRows[kOlderFormation][0]) + "\n";
    text += FormatText("Total Feet Drilled: %d\n", static_cast<int>(report.footage));
    return text;
}

} // namespace older_interval_summary

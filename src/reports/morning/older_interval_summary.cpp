// The interval summary of a new older-form morning report: connection, trip and calibration gas
// markers from memos and notes, the gas maxima and background, the hours on bottom, and the
// 24-hour statistics text made from them.
#include "reports/morning/OlderIntervalSummary.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <initializer_list>

#include "paint/LogPainter.h"
#include "platform/sys/AsciiCase.h"
#include "reports/ReportDrilling.h"
#include "reports/ReportFrame.h"
#include "reports/ReportHost.h"
#include "reports/morning/FullGasCell.h"
#include "reports/morning/GasMarkers.h"
#include "reports/morning/IntervalSummary.h"
#include "services/RunMode.h"
#include "wellfile/WellStore.h"
#include "wellfile/companions/DVMEMO.h"
#include "wellfile/companions/REPORT.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/RECORD.h"
#include "wellfile/records/StoredNumber.h"
#include "wellfile/settings/ProfileTraits.h"

namespace older_interval_summary {
namespace {

constexpr int32_t kNearMaximum = 4;
enum OlderRow { kOlderBackground = 0, kOlderFormation = 1, kOlderConnection = 2, kOlderTrip = 3 };
// The sites whose total gas row is the sum of the chromatographs when the hot wire is off.
constexpr uint16_t kSummedTotalProfiles[] = {1, 12};

// A gas as its 16-bit cell holds it: whole units, the cell's largest for more.
uint16_t Cell(double value)
{
    return static_cast<uint16_t>(std::min(std::trunc(value), double{kFullGasCell}));
}

// The six gases of a record as the summary counts them: their sizes (a labelled peak is stored
// negative), no number as none. They stay fractional and unbounded until they reach a cell.
using SixGases = std::array<double, 6>;

SixGases GasesOf(const RECORD& r)
{
    SixGases gas{r.totalGas, r.c1, r.c2, r.c3, r.ic4, r.nc4};
    for (double& value : gas)
        value = std::isfinite(value) ? std::fabs(value) : 0;
    return gas;
}

// A maximum row while the records are read: the gases of the record that gave it, and its depth.
struct PeakRow {
    SixGases gas{};
    int32_t depth = 0;

    void Take(const SixGases& from, int32_t at)
    {
        gas = from;
        depth = at;
    }
};

// Writes a row into the report's cells, noting the largest value a cell could not hold.
void StoreRow(uint16_t (&cells)[6], const SixGases& gas, double& unfit)
{
    for (std::size_t k = 0; k < gas.size(); ++k) {
        if (std::trunc(gas[k]) > double{kFullGasCell})
            unfit = std::max(unfit, gas[k]);
        cells[k] = Cell(gas[k]);
    }
}

// Whole seconds as "hh:mm:ss".
std::string ClockText(int32_t seconds)
{
    return FormatText("%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

} // namespace

double ChromatographSum(const RECORD& r)
{
    const SixGases gas = GasesOf(r);
    const double ic5 = std::isfinite(r.ic5) ? std::fabs(r.ic5) : 0;
    const double sum = std::trunc(gas[1] + gas[2] + gas[3] + gas[4] + gas[5] + ic5);
    return sum > 0 ? sum : std::trunc(gas[0]);
}

Results SummarizeInterval(ReportHost& host, REPORT& report, int32_t from)
{
    const WellStore& store = host.Store();
    Results results;
    const std::span<const DVMEMO> memos = interval_summary::MemosTakingPart(host);
    const int32_t window = interval_summary::BackgroundWindow(host.Drilling().RateFeetPerHour());
    const int32_t endDepth = store.currentDepth / 2 * 2;
    const int32_t lagDepth = host.Drilling().LagDepth();
    const int32_t fileStartPlus50 = store.startDepth + 50;
    const uint16_t profile = host.Mode().InstalledSiteProfile();
    const bool chromatographMaximum =
        host.Renderer().hotWireTotal && !ProfileHas(profile, ProfileTrait::PercentReportGases);

    double minutes = 0;
    double gasSum = 0;
    int32_t gasCount = 1;
    SixGases backgroundSums{};
    int32_t backgroundCount = 0;
    double bestSum = 0;
    PeakRow formation;
    PeakRow connection;
    PeakRow trip;
    std::string previousNote;
    const auto visit = [&](const RECORD& r) {
        const int32_t d = r.depth;
        const double pair = static_cast<double>(r.drillRateShallowFoot) + r.drillRateDeepFoot;
        minutes += std::isfinite(pair) ? pair : 0;
        const SixGases gas = GasesOf(r);
        const double total = gas[0];
        const std::string_view note = FixedText(r.note);

        bool marker = false;
        const int v = gas_markers::ClassifyGasMarker(gas_markers::kOlderReport, memos, d, note, previousNote);
        if (v == 1 || v == 2 || r.rigEvent == 1) {
            marker = true;
            if (connection.gas[0] < total)
                connection.Take(gas, d);
        }
        if (gas_markers::HasTripMarker(gas_markers::kOlderReport, memos, d, note, previousNote)) {
            marker = true;
            if (trip.gas[0] < total)
                trip.Take(gas, d);
        }
        if (gas_markers::HasCltMarker(gas_markers::kOlderReport, memos, d, note, previousNote))
            marker = true;
        for (const int32_t near : {connection.depth, trip.depth})
            if (near != 0 && std::abs(d - near) <= kNearMaximum)
                marker = true;
        if (!marker) {
            const double sum = ChromatographSum(r);
            const bool higher = chromatographMaximum ? sum > bestSum : formation.gas[0] < total;
            if (higher) {
                formation.Take(gas, d);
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
    };
    if (!interval_summary::ForEachIntervalRecord(store, from, endDepth, visit))
        return results;
    results.hoursOnBottom = static_cast<float>(minutes / 60);
    results.averageGas = static_cast<float>(gasSum / gasCount);
    if (results.hoursOnBottom > 0)
        results.averageRop = static_cast<float>(report.footage) / results.hoursOnBottom;
    // The rows are whole units of the records' own values, summed, averaged and combined before
    // they are cut to a cell. The maxima combine their butanes; the background keeps them apart.
    if (store.wellSettings.combineIc4Nc4 != 0) {
        for (PeakRow* row : {&formation, &connection, &trip}) {
            row->gas[4] = std::trunc(row->gas[4]) + std::trunc(row->gas[5]);
            row->gas[5] = 0;
        }
    }
    SixGases background{};
    if (backgroundCount > 0)
        for (std::size_t k = 0; k < background.size(); ++k)
            background[k] = backgroundSums[k] / backgroundCount;
    std::array<SixGases*, 4> rows{};
    rows[kOlderBackground] = &background;
    rows[kOlderFormation] = &formation.gas;
    rows[kOlderConnection] = &connection.gas;
    rows[kOlderTrip] = &trip.gas;
    if (!host.Renderer().hotWireTotal &&
        std::find(std::begin(kSummedTotalProfiles), std::end(kSummedTotalProfiles),
                  profile) != std::end(kSummedTotalProfiles)) {
        for (SixGases* row : rows) {
            double sum = 0;
            for (std::size_t k = 1; k < row->size(); ++k)
                sum += std::trunc((*row)[k]);
            (*row)[0] = sum;
        }
    }
    for (std::size_t k = 0; k < rows.size(); ++k)
        StoreRow(report.gasRows[k], *rows[k], results.unfitGas);
    report.formationGasDepth = Cell(formation.depth);
    report.connectionGasDepth = Cell(connection.depth);
    report.tripGasDepth = Cell(trip.depth);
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

// A new morning report: the next number, the counts of days, the values carried from the report
// before, the interval summary; and the bit line with the bit's hours on bottom.
#include "reports/morning/ReportDlgEx.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "platform/sys/Clock.h"
#include "reports/ReportDrilling.h"
#include "reports/ReportHost.h"
#include "reports/morning/IntervalSummary.h"
#include "reports/morning/MorningReportTexts.h"
#include "reports/morning/ReportSaving.h"
#include "services/LocalClock.h"
#include "services/RunMode.h"
#include "wellfile/WellStore.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/StoredNumber.h"

namespace {

// The cast to unsigned char is needed because toupper is undefined for the negative values a plain
// char can hold.
std::string UpperText(std::string_view text)
{
    std::string upper(text);
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

// The slowly changing values a new report takes over from the one before it.
void CarryForward(REPORTEX& to, const REPORTEX& from)
{
    // Only values that tend to stay the same from day to day are listed. Depth, footage,
    // operations, time and date are left out because NewReport sets them itself.
    CopyFixedText(to.nextTop, from.nextTop, 39);
    CopyFixedText(to.formation, from.formation, 39);
    CopyFixedText(to.survey, from.survey, 79);
    CopyFixedText(to.unitPhone, from.unitPhone);
    CopyFixedText(to.mudWeightOut, from.mudWeightOut);
    CopyFixedText(to.mudWeightIn, from.mudWeightIn);
    CopyFixedText(to.viscosity, from.viscosity);
    CopyFixedText(to.ph, from.ph);
    CopyFixedText(to.filtrate, from.filtrate);
    CopyFixedText(to.filterCake, from.filterCake);
    CopyFixedText(to.solids, from.solids);
    CopyFixedText(to.chlorides, from.chlorides);
    to.mudCheckDepth = from.mudCheckDepth;
    to.yieldPoint = from.yieldPoint;
    to.plasticViscosity = from.plasticViscosity;
    CopyFixedText(to.gels, from.gels);
    CopyFixedText(to.hthpFiltrate, from.hthpFiltrate);
    to.pm = from.pm;
    to.mf = from.mf;
    CopyFixedText(to.calcium, from.calcium);
    to.sandPercent = from.sandPercent;
    to.oilPercent = from.oilPercent;
    to.waterPercent = from.waterPercent;
    CopyFixedText(to.oilWaterRatio, from.oilWaterRatio);
    to.electricalStability = from.electricalStability;
    to.calciumChloride = from.calciumChloride;
    to.salt = from.salt;
    to.lostCirculationMaterial = from.lostCirculationMaterial;
    to.excessLime = from.excessLime;
    to.totalMudCost = from.totalMudCost;
    CopyFixedText(to.weightOnBit, from.weightOnBit);
    to.rotarySpeed = from.rotarySpeed;
    to.pumpPressure = from.pumpPressure;
    // ShowReport hands the strokes to the lag text together with the lag, so a new report needs
    // them from the start.
    to.pumpStrokes = from.pumpStrokes;
}

} // namespace

// Fills the record in steps that build on each other: the slot first, then the counts and carried
// values, then the interval summary, and the controls last. SetupWindow also calls it when the
// file holds no report.
void ReportDlgEx::NewReport()
{
    WellStore& store = host_.Store();
    store.localTime = host_.Clock().Now();
    // The report before comes back as a copy, so it stays good even if the list moves its records
    // while growing. The reference to the new record is taken only afterwards for the same reason.
    const std::optional<REPORTEX> previous =
        report_saving::TakeNewReportSlot(reports_, count_, current_);
    REPORTEX& r = Current();
    r.dayNumber = DaysSinceSpud();
    r.depth = static_cast<float>(store.currentDepth);
    if (!previous) {
        r.daysLogging = 1;
        // The first report counts its footage from the file start plus 50: start 5000 and current
        // depth 5300 give 250. A current depth above that point gives 0.
        r.footage = static_cast<float>(std::max(store.currentDepth - FileStartPlus50(), 0));
    } else {
        r.downDays = previous->downDays;
        const int32_t sinceStart = DaysSinceLoggingStart();
        // Down days come off only when fewer than the days since logging started. Twelve days with
        // 2 down give 10, while 3 days with 5 down stay 3, so the count does not fall to zero or
        // below through them.
        r.daysLogging = r.downDays < sinceStart ? sinceStart - r.downDays : sinceStart;
        r.estimatedTotalDepth = previous->estimatedTotalDepth;
        // From 5300 to 5520 is 220 feet; a previous report deeper than this one gives 0 and not a
        // negative footage.
        r.footage = std::max(r.depth - previous->depth, 0.0f);
        CarryForward(r, *previous);
        SetFixedText(r.operations, "drilling");
    }
    // Time and date come from the one clock reading taken at the top, so they agree even when
    // midnight passes meanwhile.
    SetFixedText(r.time, morning_report::ReportTimeText(store.localTime));
    SetFixedText(r.date, morning_report::ReportDateText(store.localTime));
    // The lag is set only in drilling mode and only when the rig clock has one to give.
    if (host_.Mode().RunsDrillingMode())
        if (const std::optional<float> lag = host_.Drilling().RigClockLag())
            r.lag = *lag;
    const std::optional<int32_t> previousDepth =
        previous ? std::optional<int32_t>(Whole(previous->depth)) : std::nullopt;
    // No start depth means no summary. The summary runs before ShowReport so that the boxes show
    // the finished record.
    if (const std::optional<int32_t> start =
            report_saving::SummaryStart(previousDepth, FileStartPlus50(), store.currentDepth))
        interval_summary::SummarizeInterval(host_, r, *start);
    if (editable_)
        ShowReport();
    newMade_ = true;
    Enable(kNewButton, false);
}

// Writes the number of the first bit whose run holds the report's depth. Both ends count, so where
// bit 1 came out and bit 2 went in at 6200, a report at 6200 gets bit 1. With no match, or a
// number already above the last bit's, the report keeps what it had.
void ReportDlgEx::FindBitInUse(REPORTEX& r) const
{
    if (bitCount_ <= 0 || r.bitNumber > bits_[static_cast<std::size_t>(bitCount_ - 1)].number)
        return;
    for (int i = 0; i < bitCount_; ++i) {
        const BITRECORD& bit = bits_[static_cast<std::size_t>(i)];
        if (bit.depthIn <= r.depth && bit.depthOut >= r.depth) {
            r.bitNumber = bit.number;
            return;
        }
    }
}

BITRECORD* ReportDlgEx::BitOfReport(const REPORTEX& report)
{
    return report_saving::BitOfReport(bits_, bitCount_, report);
}

// Gives 0 for a bit that went in or came out above the file start plus 50. An out depth of 0 means
// the bit has not come out and does not rule it out.
float ReportDlgEx::BitHoursOnBottom(const BITRECORD& bit, float reportDepth) const
{
    WellStore& store = host_.Store();
    const int32_t fileStart50 = FileStartPlus50();
    if (bit.depthIn < fileStart50 || (bit.depthOut > 0 && bit.depthOut < fileStart50))
        return 0;
    int32_t end = Whole(reportDepth);
    // A report without a depth is counted down to the current depth.
    if (end == 0)
        end = store.currentDepth;
    // Minutes become hours here: 900 minutes are 15 hours.
    return static_cast<float>(store.MinutesDrillingFeet(bit.depthIn, end) / 60);
}

// Also stores footage and hours in the bit record. A bit in at 6200 on a report at 6500 reads
// DRILLED 300 FT. When no bit is found the line keeps its old text.
void ReportDlgEx::ShowBitLine()
{
    const REPORTEX& r = Current();
    BITRECORD* bit = BitOfReport(r);
    if (!bit)
        return;
    bit->feetDrilled = Whole(r.depth) - bit->depthIn;
    bit->hours = BitHoursOnBottom(*bit, r.depth);
    SetText(kBitLineEdit,
            FormatText("%s %s  IN AT %d FT. DRILLED %d FT IN %.1f HRS ON BOTTOM",
                       UpperText(FixedText(bit->brand)).c_str(),
                       UpperText(FixedText(bit->type)).c_str(), bit->depthIn, bit->feetDrilled,
                       static_cast<double>(bit->hours)));
}

// Applies the same number range as ShowReport, but a number outside it leaves the line alone
// instead of blanking it.
void ReportDlgEx::ShowStoredBitLine()
{
    const REPORTEX& r = Current();
    if (bitCount_ > 0 && r.bitNumber >= 1 &&
        r.bitNumber <= bits_[static_cast<std::size_t>(bitCount_ - 1)].number)
        ShowBitLine();
}

// Gives the painted page the figures ShowBitLine puts in the dialog, but in a struct of its own,
// leaving the bit record unchanged. FindBitInUse may still correct the report's bit number on the
// way. No bits, or no match, gives an empty result.
std::optional<daily_report_page::BitRun> ReportDlgEx::PageBitRun()
{
    if (bitCount_ <= 0)
        return std::nullopt;
    REPORTEX& r = Current();
    FindBitInUse(r);
    BITRECORD* bit = BitOfReport(r);
    if (!bit)
        return std::nullopt;
    daily_report_page::BitRun run;
    run.number = bit->number;
    // The names are copied into strings, so the run does not lean on the bit records afterwards.
    run.brand = std::string(FixedText(bit->brand));
    run.type = std::string(FixedText(bit->type));
    run.depthIn = bit->depthIn;
    run.footage = Whole(r.depth) - bit->depthIn;
    run.hours = BitHoursOnBottom(*bit, r.depth);
    return run;
}

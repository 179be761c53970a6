// A new older-form morning report: the next number, the values carried from the report before,
// the time, rate and lag, the interval summary; and the bit in use with its hours on bottom.
#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/sys/AsciiCase.h"
#include "platform/sys/Clock.h"
#include "platform/ui/MessageHost.h"
#include "reports/ReportDrilling.h"
#include "reports/ReportHost.h"
#include "reports/morning/MorningReportTexts.h"
#include "reports/morning/ReportSaving.h"
#include "reports/morning/reportDlg.h"
#include "services/LocalClock.h"
#include "services/RunMode.h"
#include "wellfile/WellStore.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/RECORD.h"
#include "wellfile/records/StoredNumber.h"

namespace older_report_new {
namespace {

// Report depths and footages are 16-bit, so a value is clamped before the cast. A negative
// difference becomes 0 and 70000 becomes 65535, where a bare cast would wrap it to 4464.
uint16_t Feet(int32_t value)
{
    return static_cast<uint16_t>(std::clamp(value, 0, 65535));
}

// The slowly changing values a new report takes over from the one before it.
void CarryOlderFields(REPORT& to, const REPORT& from)
{
    CopyFixedText(to.nextTop, from.nextTop);
    CopyFixedText(to.formation, from.formation);
    CopyFixedText(to.survey, from.survey, 79);
    CopyFixedText(to.mudWeightOut, from.mudWeightOut);
    CopyFixedText(to.mudWeightIn, from.mudWeightIn);
    CopyFixedText(to.viscosity, from.viscosity);
    CopyFixedText(to.ph, from.ph);
    CopyFixedText(to.filtrate, from.filtrate);
    CopyFixedText(to.filterCake, from.filterCake);
    CopyFixedText(to.chlorides, from.chlorides);
    CopyFixedText(to.weightOnBit, from.weightOnBit);
    to.rotarySpeed = from.rotarySpeed;
    to.pumpPressure = from.pumpPressure;
    to.pumpStrokes = from.pumpStrokes;
}

} // namespace
} // namespace older_report_new

void reportDlg::NewReport()
{
    using namespace older_report_new;
    WellStore& store = host_.Store();
    // Nothing happens outside drilling mode, or once this dialog has already made its new report.
    if (!host_.Mode().RunsDrillingMode() || newMade_)
        return;
    newReport_ = true;
    // The earlier report is held as a copy, so its values stay readable while the list and the
    // current index change. It is empty for the first report.
    const std::optional<REPORT> previous =
        report_saving::TakeNewReportSlot(reports_, count_, current_);
    REPORT& r = Current();
    r.reportSequence = previous ? static_cast<uint16_t>(previous->reportSequence + 1) : 1;
    r.depth = Feet(store.currentDepth);
    if (!previous) {
        // With no report before it, the footage counts from the file start plus 50 ft: 1050 with a
        // current depth of 1800 gives 750. Feet turns a negative result into 0.
        r.footage = Feet(store.currentDepth - FileStartPlus50());
    } else {
        // A previous depth of 5000 and a new one of 5120 give 120. A hole no deeper than at the
        // last report gives 0.
        r.footage = previous->depth >= r.depth ? 0 : Feet(r.depth - previous->depth);
        CarryOlderFields(r, *previous);
        SetFixedText(r.operations, "drilling");
    }
    // The first report takes the lag the screen shows as well.
    if (const std::optional<float> lag = host_.Drilling().RigClockLag())
        r.lag = *lag;
    // One clock reading serves both time and date, so the two cannot fall on different sides of
    // midnight.
    const sys::SystemTime now = host_.Clock().Now();
    SetFixedText(r.time, morning_report::ReportTimeText(now));
    SetFixedText(r.date, morning_report::ReportDateText(now));
    const float tenFootRate = host_.Drilling().RateFeetPerHour();
    SetFixedText(r.averageRop, morning_report::AverageRateText(
                                   host_.Drilling().LastFootMinutes(), tenFootRate));
    // An empty value tells SummaryStart that there is no earlier report, which a depth of 0 could
    // not say clearly.
    const std::optional<int32_t> previousDepth =
        previous ? std::optional<int32_t>(previous->depth) : std::nullopt;
    if (const std::optional<int32_t> from =
            report_saving::SummaryStart(previousDepth, FileStartPlus50(), store.currentDepth))
        summary_ = older_interval_summary::SummarizeInterval(host_, r, *from);
    if (summary_.unfitGas > 0)
        ui::MessageBox(FormatText("Gas of %.0f units is more than this report form can hold:\n"
                                  "its boxes show 65535+ in its place.",
                                  summary_.unfitGas),
                       "Morning Report");
    ShowReport();
    // The guard at the top reads this flag, so a further call is refused even if it does not come
    // from the disabled button.
    newMade_ = true;
    Enable(kNewButton, false);
    Check(kTwentyFourHourCheck, false);
}

BITRECORD* reportDlg::BitOfReport(const REPORT& report)
{
    return report_saving::BitOfReport(bits_, bitCount_, report);
}

// Besides building the text, this stores the feet and hours by the report's depth in the bit
// record. A single space stands for no bit, and PaintReportPage compares against exactly that.
std::string reportDlg::BitText(REPORT& report)
{
    if (report.bitNumber < 1 || report.bitNumber > LastBitNumber())
        return " ";
    BITRECORD* bit = BitOfReport(report);
    if (!bit)
        return " ";
    bit->feetDrilled = report.depth - bit->depthIn;
    bit->hours = BitHoursOnBottom(*bit, report.depth);
    return FormatText("%s %s IN AT %d FT. DRILLED %d FT IN %.1f HRS ON BOTTOM",
                      sys::UpperAscii(FixedText(bit->brand)).c_str(),
                      sys::UpperAscii(FixedText(bit->type)).c_str(), bit->depthIn,
                      bit->feetDrilled, static_cast<double>(bit->hours));
}

float reportDlg::BitHoursOnBottom(const BITRECORD& bit, int32_t reportDepth) const
{
    WellStore& store = host_.Store();
    const int32_t fileStart50 = FileStartPlus50();
    // A bit that went in or came out above the file start plus 50 ft gets 0 hours, not a partial
    // figure. With that limit at 1050, a bit in at 900 gives 0. A depthOut of 0 is left out of the
    // test.
    if (bit.depthIn < fileStart50 || (bit.depthOut > 0 && bit.depthOut < fileStart50))
        return 0;
    // A report depth of 0 means up to the current depth.
    const int32_t to = reportDepth != 0 ? reportDepth : store.currentDepth;
    // The store answers in minutes, so 480 of them become 8 hours.
    return static_cast<float>(store.MinutesDrillingFeet(bit.depthIn, to) / 60);
}

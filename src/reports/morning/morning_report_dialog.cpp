// The morning report dialog: opening on the well's reports, showing a report in the controls and
// taking it back, the depth and hours boxes, paging, the journal lines and the close.
#include "reports/morning/ReportDlgEx.h"

#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "common/TypedNumbers.h"
#include "dialogs/DVEdit.h"
#include "dialogs/RecordPaging.h"
#include "platform/print/Printer.h"
#include "platform/sys/Clock.h"
#include "platform/ui/KeyboardState.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/dialogs/NumberBox.h"
#include "reports/ReportDrilling.h"
#include "reports/ReportFrame.h"
#include "reports/ReportHost.h"
#include "reports/morning/MorningReportControls.h"
#include "reports/morning/MorningReportTexts.h"
#include "services/EditState.h"
#include "services/LocalClock.h"
#include "services/RunMode.h"
#include "wellfile/WellStore.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/StoredNumber.h"

namespace morning_report_dialog {
namespace {

using D = ReportDlgEx;
using morning_report_controls::FieldControl;
using morning_report_controls::Shown;

// The site whose reports keep the day's average total gas in a box of their own.
constexpr uint16_t kAverageGasProfile = 110;
// The test against this is strict, so depths 1.9 feet apart count as one depth and depths 2 feet
// apart do not.
constexpr int32_t kSameReportDepth = 2;
// A text field that keeps 39 characters gives its edit a limit of 40. TakeValue still copies no
// more than the 39 the record has room for.
constexpr int kEditLimitOf(int keep) { return keep + 1; }

// Finds the field by its byte offset in the record and copies it out with memcpy, which makes no
// demand on alignment. The offset and kind in the control table must match the record's real
// layout, since nothing here can check them.
std::string ShownValue(const REPORTEX& report, const FieldControl& c)
{
    const auto* at = reinterpret_cast<const char*>(&report) + c.offset;
    switch (c.kind) {
    case Shown::Text: {
        const std::size_t room = static_cast<std::size_t>(c.keep);
        std::size_t length = 0;
        // Stops at the first zero or at the end of the field, so a text that fills its field with
        // no closing zero is not read past its end.
        while (length < room && at[length] != 0)
            ++length;
        return std::string(at, length);
    }
    case Shown::Int32: {
        int32_t v;
        std::memcpy(&v, at, sizeof v);
        return FormatText("%d", v);
    }
    case Shown::Uint16: {
        uint16_t v;
        std::memcpy(&v, at, sizeof v);
        return FormatText("%d", static_cast<int>(v));
    }
    case Shown::Float: {
        float v;
        std::memcpy(&v, at, sizeof v);
        // A stored NaN or infinity is shown as 0, so the box holds a number that can be read back.
        return FormatText(c.format, std::isfinite(v) ? static_cast<double>(v) : 0.0);
    }
    }
    return {};
}

// The way back from ShownValue, with the same table of offsets. It writes only the bytes of the
// new value, so the record has to be cleared beforehand, as TakeControls does.
void TakeValue(REPORTEX& report, const FieldControl& c, const std::string& text)
{
    auto* at = reinterpret_cast<char*>(&report) + c.offset;
    switch (c.kind) {
    case Shown::Text: {
        const std::size_t length = std::min(text.size(), static_cast<std::size_t>(c.keep));
        // No closing zero is written here. In a record that was not cleared, a shorter text would
        // keep the tail of the longer one before it.
        std::memcpy(at, text.data(), length);
        return;
    }
    case Shown::Int32: {
        const int32_t v = TypedInteger(text);
        std::memcpy(at, &v, sizeof v);
        return;
    }
    case Shown::Uint16: {
        // Typed numbers are held to what 16 bits can store: 70000 is kept as 65535 and -5 as 0.
        // Without the clamp the cast would wrap 70000 round to 4464.
        const auto v = static_cast<uint16_t>(std::clamp<int32_t>(TypedInteger(text), 0, 65535));
        std::memcpy(at, &v, sizeof v);
        return;
    }
    case Shown::Float: {
        const float v = TypedFloat(text);
        std::memcpy(at, &v, sizeof v);
        return;
    }
    }
}

} // namespace
} // namespace morning_report_dialog

namespace {

// Whole fields hold depths, gas units and counts, number fields costs too; reports written
// elsewhere may keep a negative value, which saves again as it came.
constexpr double kLargestReportWhole = 999999;
constexpr double kLargestReportNumber = 1000000000;

} // namespace

// Only the controls are set up here; bits, header and reports are read in SetupWindow. The report
// number asked for counts from 1, and zero or less asks for no special report.
ReportDlgEx::ReportDlgEx(ReportHost& host, bool editable, int32_t reportNumber)
    : ui::Dialog(host.Frame().ReportParent(), editable ? morning_report_controls::Resource()
                                                        : morning_report_controls::PreviewResource()),
      host_(host),
      editable_(editable), requestedNumber_(reportNumber)
{
    using namespace morning_report_dialog;
    for (const FieldControl& c : morning_report_controls::FieldControls()) {
        if (c.id == kCommentEdits[3] || c.id == kCommentEdits[4])
            continue; // plain edits: Enter does not move on
        // The limit for text follows the room in the record, while numeric boxes all get 10.
        new DVEdit(*this, c.id, c.kind == Shown::Text ? kEditLimitOf(c.keep) : 10);
    }
    for (int id : {kNumberEdit, kDepthEdit, kAverageRopEdit, kDayNumberEdit, kDaysLoggingEdit,
                   kBitNumberEdit})
        new DVEdit(*this, id, id == kAverageRopEdit ? 30 : 10);
    for (int id : {kLagEdit, kSpudEdit, kStartLoggingEdit})
        new DVEdit(*this, id, 20);
    // The loop above passes over these two comment edits, so they need their limits set here.
    SetTextLimit(kCommentEdits[3], 99);
    SetTextLimit(kCommentEdits[4], 99);
    SetTextLimit(kBitLineEdit, 255);

    On(kPrintButton, ui::Notify::Clicked, [this] { PrintReport(); });
    On(kNewButton, ui::Notify::Clicked, [this] { NewReport(); });
    On(kSaveButton, ui::Notify::Clicked, [this] { SaveReport(); });
    On(kPreviousButton, ui::Notify::Clicked, [this] { PreviousReport(); });
    On(kNextButton, ui::Notify::Clicked, [this] { NextReport(); });
    On(kPrinterSetupButton, ui::Notify::Clicked, [this] { PrinterSetup(); });
    On(kDeleteButton, ui::Notify::Clicked, [this] { DeleteReport(); });
    On(kSaveShortReportButton, ui::Notify::Clicked, [this] { SaveShortReport(); });
    // On leaving the bit number box the line is built from the number in the report record, not
    // from the text just typed.
    On(kBitNumberEdit, ui::Notify::KillFocus, [this] { ShowStoredBitLine(); });
    On(kHoursEdit, ui::Notify::KillFocus, [this] { UpdateAverageRop(); });
    On(kDepthEdit, ui::Notify::KillFocus, [this] { CheckDepth(); });
}

// The index is clamped, so a current_ below or beyond the list gives the first or last record. The
// list must hold at least one record, which SetupWindow sees to before its first call.
REPORTEX& ReportDlgEx::Current()
{
    return reports_[static_cast<std::size_t>(
        std::clamp<int32_t>(current_, 0, static_cast<int32_t>(reports_.size()) - 1))];
}

// The least depth a report may have: a well file starting at 5000 gives 5050. Showing and taking a
// report both raise a smaller depth to it, and the depth box uses it as its lower limit.
int32_t ReportDlgEx::FileStartPlus50() const
{
    return host_.Store().startDepth + 50;
}

// Bits and well header are loaded before any report is made or shown, because ShowReport and
// NewReport work out bit numbers and day counts from them.
void ReportDlgEx::SetupWindow()
{
    using namespace morning_report_dialog;
    WellStore& store = host_.Store();
    bits_ = store.LoadBitRecords(bitCount_);
    // The last bit is reached as bits_[bitCount_ - 1] in many places, so the count may not exceed
    // the records really held.
    bitCount_ = std::min<int>(bitCount_, static_cast<int>(bits_.size()));
    // The last bit is taken as still in the hole down to the current depth. This lets FindBitInUse
    // match it to reports made since it went in. Only the copy in memory is changed here.
    if (bitCount_ > 0)
        bits_[static_cast<std::size_t>(bitCount_ - 1)].depthOut = store.currentDepth;
    for (int id : {kBitNumberEdit, kBitLineEdit, kBitNumberLabel})
        Show(id, editable_ && bitCount_ > 0);
    if (host_.Mode().InstalledSiteProfile() != kAverageGasProfile) {
        Show(kAverageGasEdit, false);
        Show(kAverageGasLabel, false);
    }
    Show(kViewAsTextButton, false);
    (void)store.LoadWellHeader(header_);

    Show(kDeleteButton, false);
    Show(kSaveShortReportButton, false);
    // The delete and save buttons were hidden just above, so a preview keeps them hidden and only
    // the editable dialog brings them back.
    if (editable_) {
        for (int id : {kDeleteButton, kNewButton, kSaveButton, kSaveShortReportButton})
            Show(id, true);
        if (host_.Mode().RunsDrillingMode() && host_.Drilling().LagCountedInStrokes())
            SetText(kLagLabel, "LAG STROKES");
    }

    auto reports = host_.ReadReportFile(byteSize_);
    // The size is counted in units of 1600 bytes and one unit is taken off: 8000 bytes make 5 - 1
    // = 4 reports. A file of a single unit, or less, gives 0 and not a negative count.
    count_ = reports ? std::max<int32_t>(static_cast<int32_t>(byteSize_ / 1600) - 1, 0) : 0;
    // Moving the records out leaves the optional itself filled, so the tests of reports further
    // down still tell a failed read from a file without reports.
    if (reports)
        reports_ = std::move(*reports);
    // One record beyond the count is kept, so Current() has something to return even when the file
    // holds no report.
    if (reports_.size() < static_cast<std::size_t>(count_) + 1)
        reports_.resize(static_cast<std::size_t>(count_) + 1);
    // The dialog opens on the last report: with 4 reports, index 3.
    current_ = count_ > 0 ? count_ - 1 : 0;
    // Without drilling mode there is nothing to show and the dialog ends with a message. In
    // drilling mode a file that was read but is empty goes on to NewReport below.
    if ((!reports || count_ == 0) && !host_.Mode().RunsDrillingMode()) {
        ui::MessageBox("No reports available", "");
        EndDialog(ui::IDCANCEL);
        return;
    }
    if (!reports) {
        // A file that could not be read is never replaced by an empty one.
        EndDialog(ui::IDCANCEL);
        return;
    }
    // A request for the last report, or beyond it, needs no work, as current_ already stands on
    // the last. With 4 reports at 5000, 5001, 5002 and 5100, request 1 starts at index 0 and moves
    // on to index 2: each step compares with the report just reached, so a chain of small
    // differences is followed to its end.
    if (requestedNumber_ > 0 && requestedNumber_ < count_) {
        current_ = requestedNumber_ - 1;
        // Reports made at the same depth: the marker stands for the last of them.
        while (current_ + 1 < count_ &&
               std::abs(reports_[static_cast<std::size_t>(current_ + 1)].depth - Current().depth) <
                   kSameReportDepth)
            ++current_;
    }
    // NewReport fills the controls itself in the editable dialog, so ShowReport is called only on
    // the other branch. A preview calls neither and draws its page when the window is painted.
    if (count_ == 0) {
        NewReport();
        count_ = 1;
    } else if (editable_) {
        ShowReport();
    }

    Check(kTwentyFourHourCheck, false);
    Show(kTwentyFourHourCheck, false);
    Show(kPrintTopsCheck, false);
    Show(kPrintSurveysCheck, false);
    const bool settingsRead = store.LoadWellSettings(settings_) == 1;
    // If the settings cannot be read, surveys stay off.
    printSurveys_ = settingsRead && settings_.morningReportOptions[1] != 0;
    if (host_.Frame().WellHasSurveys()) {
        Show(kPrintSurveysCheck, editable_);
        Check(kPrintSurveysCheck, printSurveys_);
    }
    if (host_.Frame().WellHasSurveys() && host_.Frame().FirstSurveyStationTvd() > 0) {
        // Both ends of the logged interval count, hence the 1 added: a span of ten spacings needs
        // 11 records.
        const int32_t records = (store.currentDepth - store.startDepth) / kRecordSpacing + 1;
        surveyRecords_.assign(static_cast<std::size_t>(std::max(records, 0)) + 10, RECORD{});
        const int read = store.ReadDepthRecords(surveyRecords_, store.dvwPath, 0, records);
        // The buffer was made with ten records to spare and is cut to what was really read. A
        // negative result leaves it empty.
        surveyRecords_.resize(static_cast<std::size_t>(std::max(read, 0)));
    }
    const gfx::Size screen = host_.Frame().ScreenSize();
    if (screen.cx > 1024 && !host_.Mode().RunsDrillingMode())
        Window()->setGeometry(0, 0, screen.cx, screen.cy - 40);
    // Written last, so an opening that ended early above leaves no such line in the journal.
    Journal(" Open Morning ReportEx %d  %s");
}

// The format must take a whole number and then a text, in that order, for the current depth and
// the time of day.
void ReportDlgEx::Journal(const char* format)
{
    WellStore& store = host_.Store();
    const std::string time = store.TimeOfDayNow();
    store.AppendJournal(FormatText(format, store.currentDepth, time.c_str()), 0);
}

// Changes the header's own texts in place, over all 20 characters of each date, so 7/4 becomes
// 7-4. ShowReport calls it before showing the dates and TakeControls after storing the typed ones;
// a second run changes nothing.
void ReportDlgEx::CopyHeaderDates()
{
    for (char* text : {header_.spudDate, header_.startDate, header_.endDate})
        std::replace(text, text + 20, '/', '-');
}

// Counts to a reference day worked out from the date of the report on show and the clock, so
// paging to another report can change the result.
int32_t ReportDlgEx::DaysSince(std::string_view headerDate) const
{
    const std::string_view shown =
        reports_.empty() ? std::string_view{}
                         : FixedText(reports_[static_cast<std::size_t>(current_)].date);
    return morning_report::CountDays(morning_report::ParseReportDate(headerDate),
                                     morning_report::ReferenceDate(shown, host_.Clock().Now()));
}

int32_t ReportDlgEx::DaysSinceSpud() const
{
    return DaysSince(FixedText(header_.spudDate));
}

int32_t ReportDlgEx::DaysSinceLoggingStart() const
{
    return DaysSince(FixedText(header_.startDate));
}

// Showing a report can also alter it: the bit number and a depth that is too small are corrected
// in the record before the boxes are filled.
void ReportDlgEx::ShowReport()
{
    using namespace morning_report_dialog;
    REPORTEX& r = Current();
    FindBitInUse(r);
    CopyHeaderDates();
    // Written as a negated comparison so that a NaN depth is caught too; a plain less-than would
    // let it through. With a file start of 5000, a depth of 5020 becomes 5050.
    if (!(r.depth >= FileStartPlus50()))
        r.depth = static_cast<float>(FileStartPlus50());
    SetText(kNumberEdit, FormatText("%d", r.reportNumber));
    SetText(kDepthEdit, FormatText("%5.0f", static_cast<double>(r.depth)));
    for (const FieldControl& c : morning_report_controls::FieldControls())
        SetText(c.id, ShownValue(r, c));
    // The rate is worked out afresh from footage and hours: 240 feet in 16 hours shows 15.0.
    // Without hours the box is blank, which also avoids a division by zero.
    SetText(kAverageRopEdit,
            r.hoursOnBottom > 0
                ? FormatText("%3.1f", static_cast<double>(r.footage / r.hoursOnBottom))
                : "");
    SetText(kSpudEdit, std::string(FixedText(header_.spudDate)).substr(0, 19));
    SetText(kStartLoggingEdit, std::string(FixedText(header_.startDate)).substr(0, 19));
    SetText(kDayNumberEdit, FormatText("%d", DaysSinceSpud()));
    // Both day counts come from the header dates and not from those stored in the report. Twelve
    // days since logging started with 2 down days shows 10.
    SetText(kDaysLoggingEdit, FormatText("%d", DaysSinceLoggingStart() - r.downDays));
    SetText(kLagEdit, morning_report::DialogLagText(r.lag > 0 ? r.lag : 0, r.pumpStrokes));
    for (int k = 0; k < 4; ++k)
        Check(kSourceChecks[k], r.gasSources[k] == 1);
    Check(kTwentyFourHourCheck, r.twentyFourHourReport == 1);
    if (bitCount_ > 0) {
        SetText(kBitNumberEdit, FormatText("%d", r.bitNumber));
        const int32_t last = bits_[static_cast<std::size_t>(bitCount_ - 1)].number;
        // The last bit's number serves as the highest valid one. A number outside 1 to that leaves
        // the line blank.
        if (r.bitNumber < 1 || r.bitNumber > last)
            SetText(kBitLineEdit, " ");
        else
            ShowBitLine();
    }
}

// Stops at the first box that fails. PrintReport calls it before TakeControls, so a report with a
// bad number never reaches the record by that way.
bool ReportDlgEx::FieldsHoldNumbers()
{
    using morning_report_controls::FieldControl;
    using morning_report_controls::Shown;
    if (!NumberBoxHolds(*this, DepthBox()))
        return false;
    // A report leaves many boxes empty; a box with text holds a number its field can keep.
    for (const FieldControl& c : morning_report_controls::FieldControls()) {
        if (c.kind == Shown::Text)
            continue;
        const double largest = c.kind == Shown::Float    ? kLargestReportNumber
                               : c.kind == Shown::Uint16 ? 65535
                                                         : kLargestReportWhole;
        // A 16-bit field is held to the range TakeValue clamps to, so a number that passes here is
        // stored as typed. Other whole fields may run from -999999 to 999999.
        const NumberBox box{c.id, c.name, c.kind == Shown::Uint16 ? 0 : -largest, largest,
                            c.kind != Shown::Float, true};
        if (!NumberBoxHolds(*this, box))
            return false;
    }
    return true;
}

// Rebuilds the current record from the controls alone. A field added to the record needs a line
// here or an entry in the control table, or it comes out cleared.
void ReportDlgEx::TakeControls()
{
    using namespace morning_report_dialog;
    REPORTEX& r = Current();
    // Clearing first also gives the texts their closing zeros, since TakeValue copies only the
    // characters typed.
    r = REPORTEX{};
    r.reportNumber = TypedInteger(GetText(kNumberEdit));
    r.depth = std::max(TypedFloat(GetText(kDepthEdit)), static_cast<float>(FileStartPlus50()));
    for (const FieldControl& c : morning_report_controls::FieldControls())
        TakeValue(r, c, GetText(c.id));
    SetFixedText(r.averageRop, GetText(kAverageRopEdit));
    r.lag = TypedFloat(GetText(kLagEdit));
    SetFixedText(header_.spudDate, GetText(kSpudEdit).substr(0, 19));
    SetFixedText(header_.startDate, GetText(kStartLoggingEdit).substr(0, 19));
    CopyHeaderDates();
    r.dayNumber = TypedInteger(GetText(kDayNumberEdit));
    r.daysLogging = TypedInteger(GetText(kDaysLoggingEdit));
    for (int k = 0; k < 4; ++k)
        r.gasSources[k] = IsChecked(kSourceChecks[k]) ? 1 : 0;
    // The lag text depends on the pump strokes as well as the lag, so it is written again from the
    // values just taken.
    SetText(kLagEdit, morning_report::DialogLagText(r.lag, r.pumpStrokes));
    r.twentyFourHourReport = IsChecked(kTwentyFourHourCheck) ? 1 : 0;
    if (bitCount_ > 0)
        r.bitNumber = TypedInteger(GetText(kBitNumberEdit));
}

// Built on each call because its lower limit follows the start of the well file.
NumberBox ReportDlgEx::DepthBox() const
{
    return {kDepthEdit, "DEPTH", static_cast<double>(FileStartPlus50()), kLargestReportWhole,
            false};
}

// Leaving the box and saving answer a bad depth with the same message and range.
void ReportDlgEx::CheckDepth()
{
    (void)NumberBoxHolds(*this, DepthBox());
}

// Works from the text in the boxes, not the record: 250 feet in 20 hours gives 12.5. Hours of zero
// leave the old rate standing, where ShowReport would blank it.
void ReportDlgEx::UpdateAverageRop()
{
    const int32_t footage = TypedInteger(GetText(kFootageEdit));
    const float hours = TypedFloat(GetText(kHoursEdit));
    if (hours > 0)
        SetText(kAverageRopEdit, FormatText("%3.1f", static_cast<double>(footage / hours)));
}

void ReportDlgEx::ShowOrPaint()
{
    if (editable_)
        ShowReport();
    else
        (void)PaintPreview();
}

void ReportDlgEx::PreviousReport()
{
    using namespace morning_report_dialog;
    // No result means there is no report to go to; current_ then stays as it was and a beep
    // answers.
    const std::optional<int32_t> shown = PagedRecord(current_, count_, -1, ControlKeyDown());
    if (!shown) {
        ui::Beep();
        return;
    }
    current_ = *shown;
    ShowOrPaint();
}

void ReportDlgEx::NextReport()
{
    using namespace morning_report_dialog;
    const std::optional<int32_t> shown = PagedRecord(current_, count_, 1, ControlKeyDown());
    if (!shown) {
        ui::Beep();
        return;
    }
    current_ = *shown;
    ShowOrPaint();
}

// Closing is never refused. The store's report depths are loaded again first, as reports may have
// been added or changed while the dialog was open.
bool ReportDlgEx::CanClose()
{
    WellStore& store = host_.Store();
    store.LoadReportDepths();
    host_.Edits().SetBusyEditing(false);
    return true;
}

void ReportDlgEx::Finished()
{
    host_.Edits().SetBusyEditing(false);
    Journal(" Close Morning ReportEx %d  %s");
}

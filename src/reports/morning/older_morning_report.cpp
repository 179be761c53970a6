// The older morning report dialog: opening on the well's reports, showing a report in the
// controls and reading it back, the lag and gas cells, the depth check, paging and the close.
#include "reports/morning/OlderMorningReport.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "common/TypedNumbers.h"
#include "dialogs/RecordPaging.h"
#include "paint/LogPainter.h"
#include "platform/print/Printer.h"
#include "platform/sys/Clock.h"
#include "platform/ui/KeyboardState.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/dialogs/NumberBox.h"
#include "reports/ReportCopies.h"
#include "reports/ReportDrilling.h"
#include "reports/ReportFrame.h"
#include "reports/ReportHost.h"
#include "reports/morning/FullGasCell.h"
#include "reports/morning/MorningReportTexts.h"
#include "reports/morning/OldReportControls.h"
#include "reports/morning/OlderGasTable.h"
#include "reports/morning/OlderReportResource.h"
#include "reports/morning/reportDlg.h"
#include "services/EditState.h"
#include "services/LocalClock.h"
#include "services/RunMode.h"
#include "wellfile/WellStore.h"
#include "wellfile/datafolder/COMPANYINFO.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/RECORD.h"
#include "wellfile/records/StoredNumber.h"
#include "wellfile/settings/ProfileTraits.h"
#include "wellfile/settings/WELLHEADER.h"

namespace older_morning_report {
namespace {

using D = reportDlg;
// The sites whose header texts come from the company information, not the well header.
constexpr int32_t kOlderSameDepth = 2;
// Gas cells are numbered row by row, so cell / kGasColumns is the row and cell % kGasColumns the
// column.
constexpr int kGasColumns = 6;
// Lags above 500 are pump strokes; no hole needs more strokes than this to bring mud up.
constexpr double kOlderLargestLag = 100000;

// Tests the field's offset, not its control id. This relies on the four rows of six cells lying
// together in REPORT, with no other field between the first and the last.
bool IsGasCell(const OldReportControl& c)
{
    return c.offset >= old_report_controls::GasCell(0, 0) &&
           c.offset <= old_report_controls::GasCell(3, 5);
}

// Turns the byte distance from the first cell into a cell number: 16 bytes on is cell 8, which is
// row 1, column 2. The result has a meaning just for controls that pass IsGasCell.
std::size_t GasCellIndex(const OldReportControl& c)
{
    return (c.offset - old_report_controls::GasCell(0, 0)) / sizeof(uint16_t);
}

// How a control's field is shown and read: texts, 16-bit numbers, the 32-bit bit number, the
// check box and the lag box.
enum class FieldKind { Text, Number16, Number32, Flag, Lag };

// The order of the tests matters: the lag box and the bit number are picked out by id before the
// table's number mark is looked at, since neither is handled as a 16-bit number.
FieldKind KindOf(const OldReportControl& c)
{
    if (c.id == D::kLagEdit)
        return FieldKind::Lag;
    if (c.limit == 0)
        return FieldKind::Flag;
    if (c.id == D::kBitNumberEdit)
        return FieldKind::Number32;
    return c.number ? FieldKind::Number16 : FieldKind::Text;
}

uint16_t ReadU16(const REPORT& r, std::size_t offset)
{
    // Copying the bytes lets the table address a field by offset without forming a uint16_t
    // pointer into the record, which could break alignment or aliasing rules.
    uint16_t v;
    std::memcpy(&v, reinterpret_cast<const char*>(&r) + offset, sizeof v);
    return v;
}

void WriteU16(REPORT& r, std::size_t offset, uint16_t v)
{
    std::memcpy(reinterpret_cast<char*>(&r) + offset, &v, sizeof v);
}

// Out-of-range input stops at the nearest end instead of wrapping in the cast: 70000 becomes 65535
// and -5 becomes 0.
uint16_t TypedU16(std::string_view text)
{
    return static_cast<uint16_t>(std::clamp<int32_t>(TypedInteger(text), 0, 65535));
}

// The box as the dialog labels it: a gas cell by its row and column, the depth of a maximum by
// its row, the others by their label.
std::string OlderBoxName(const OldReportControl& c)
{
    static constexpr const char* kRows[4] = {"BACKGROUND GAS", "MAX FORMATION GAS",
                                             "MAX CG/DT/SG GAS", "MAX TRIP GAS"};
    static constexpr const char* kColumns[kGasColumns] = {"TOT", "C1", "C2", "C3", "IC4", "NC4"};
    if (IsGasCell(c)) {
        // Cell 13, for example, is row 13 / 6 = 2 and column 13 % 6 = 1, so its name is "MAX
        // CG/DT/SG GAS C1".
        const std::size_t cell = GasCellIndex(c);
        return std::string(kRows[cell / kGasColumns]) + " " + kColumns[cell % kGasColumns];
    }
    if (c.offset == offsetof(REPORT, formationGasDepth))
        return std::string(kRows[1]) + " DEPTH";
    if (c.offset == offsetof(REPORT, connectionGasDepth))
        return std::string(kRows[2]) + " DEPTH";
    if (c.offset == offsetof(REPORT, tripGasDepth))
        return std::string(kRows[3]) + " DEPTH";
    std::string label = c.label;
    if (!label.empty() && label.back() == ':')
        label.pop_back();
    return label;
}

// The text of a field up to its zero, never beyond its width.
std::string FieldText(const REPORT& r, std::size_t offset, std::size_t width)
{
    const char* at = reinterpret_cast<const char*>(&r) + offset;
    return std::string(at, strnlen(at, width));
}

// The width includes the closing zero, so at most width - 1 characters are kept and the width must
// be at least 1. Clearing the rest leaves nothing of a longer earlier text behind.
void SetFieldText(REPORT& r, std::size_t offset, std::size_t width, std::string_view text)
{
    char* at = reinterpret_cast<char*>(&r) + offset;
    const std::size_t length = std::min(text.size(), width - 1);
    std::memcpy(at, text.data(), length);
    std::memset(at + length, 0, width - length);
}

} // namespace
} // namespace older_morning_report

int RunOlderMorningReport(ReportHost& host, int32_t reportNumber)
{
    reportDlg dialog(host, reportNumber);
    return dialog.Execute();
}

reportDlg::reportDlg(ReportHost& host, int32_t wanted)
    : ui::Dialog(host.Frame().ReportParent(), older_report_resource::Resource()), host_(host),
      wanted_(wanted)
{
    // The lag box holds words beside its numbers, and a text like " 45 min  2700stk" already takes
    // 16 characters, so it gets its own limit of 19. Controls with limit 0 are check boxes and
    // take no text limit.
    for (const OldReportControl& c : kOldReportControls)
        if (c.limit > 0)
            SetTextLimit(c.id, c.id == kLagEdit ? 19 : c.limit);
    On(kSaveButton, ui::Notify::Clicked, [this] { SaveReport(); });
    On(kNewButton, ui::Notify::Clicked, [this] { NewReport(); });
    On(kPreviousButton, ui::Notify::Clicked, [this] { PreviousReport(); });
    On(kNextButton, ui::Notify::Clicked, [this] { NextReport(); });
    On(kDeleteButton, ui::Notify::Clicked, [this] { DeleteReport(); });
    On(kSaveShortReportButton, ui::Notify::Clicked, [this] { SaveShortReport(); });
    On(kPrintButton, ui::Notify::Clicked, [this] { PrintReport(); });
    On(kPrinterSetupButton, ui::Notify::Clicked, [this] { PrinterSetup(); });
    On(kSaveAsTextButton, ui::Notify::Clicked, [this] { SaveAsText(); });
    On(kDepthEdit, ui::Notify::KillFocus, [this] { CheckDepth(); });
}

// The index is held within the list's size, not within count_, so the entry at 0 can be used while
// count_ is still 0. The list itself must not be empty.
REPORT& reportDlg::Current()
{
    return reports_[static_cast<std::size_t>(
        std::clamp<int32_t>(current_, 0, static_cast<int32_t>(reports_.size()) - 1))];
}

// This is the lowest depth a report may carry. ShowReport, ReadControls and DepthBox all take it
// from here, so the shown, stored and checked limits agree.
int32_t reportDlg::FileStartPlus50() const
{
    return host_.Store().startDepth + 50;
}

int32_t reportDlg::LastBitNumber() const
{
    return bitCount_ > 0 ? bits_[static_cast<std::size_t>(bitCount_ - 1)].number : 0;
}

// Either the well setting or the site's profile is enough to turn percent on. ShowReport,
// ReadControls and FieldsHoldNumbers must use the same answer, or a cell would be shown in one
// unit and read in another.
bool reportDlg::PercentMode() const
{
    return host_.Store().wellSettings.chromatographPercent != 0 ||
           ProfileHas(host_.Mode().InstalledSiteProfile(), ProfileTrait::PercentReportGases);
}

void reportDlg::SetupWindow()
{
    using namespace older_morning_report;
    WellStore& store = host_.Store();
    bits_ = store.LoadBitRecords(bitCount_);
    // The count is cut to the entries bits_ holds, because later code indexes the list by
    // bitCount_ alone.
    bitCount_ = std::min<int>(bitCount_, static_cast<int>(bits_.size()));
    // The last bit run is taken to reach the current depth, so that FixBitNumber can match reports
    // made during it.
    if (bitCount_ > 0)
        bits_[static_cast<std::size_t>(bitCount_ - 1)].depthOut = store.currentDepth;
    for (int id : {kBitNumberEdit, kBitText, kBitNumberLabel})
        Show(id, bitCount_ > 0);

    if (const std::optional<RECORD> last = store.ReadLastDepthRecord(store.dvwPath)) {
        const float factors[7] = {1,
                                  last->gasTestFactors[0],
                                  last->gasTestFactors[1],
                                  last->gasTestFactors[2],
                                  last->gasTestFactors[3],
                                  last->gasTestFactors[4],
                                  last->gasTestFactors[5]};
        // A factor that is not finite or not above 1 becomes 1. ShowReport and FieldsHoldNumbers
        // divide by these, so zero must not get through. The leading 1 belongs to total gas, which
        // stays in units.
        for (std::size_t k = 0; k < gasFactors_.size(); ++k)
            gasFactors_[k] = std::isfinite(factors[k]) && factors[k] > 1 ? factors[k] : 1;
    }

    const bool companyInfo =
        ProfileHas(host_.Mode().InstalledSiteProfile(), ProfileTrait::CompanyInfoHeader);
    bool headerRead = false;
    if (companyInfo) {
        COMPANYINFO info;
        headerRead = store.LoadCompanyInfo(info) == 1;
        company_ = FixedText(info.company);
        well_ = FixedText(info.wellName);
        county_ = FixedText(info.county);
        state_ = FixedText(info.state);
    } else {
        WELLHEADER header;
        headerRead = store.LoadWellHeader(header) == 1;
        company_ = FixedText(header.company);
        well_ = FixedText(header.wellName);
        county_ = FixedText(header.county);
        state_ = FixedText(header.state);
    }
    if (!headerRead) {
        ui::MessageBox("No Header File", "");
        if (companyInfo) {
            // Without the company's texts the report cannot be headed: nothing else to offer.
            EndDialog(ui::IDCANCEL);
            return;
        }
        company_ = "A company";
        well_ = "A well";
    }
    SetText(kCompanyText, company_);
    SetText(kWellText, well_);

    // The short report button is hidden first and comes back with the other editing buttons in
    // drilling mode.
    Show(kSaveShortReportButton, false);
    if (host_.Mode().RunsDrillingMode()) {
        for (int id : {kSaveButton, kSaveShortReportButton, kDeleteButton, kNewButton})
            Show(id, true);
        if (host_.Drilling().LagCountedInStrokes())
            SetText(kLagLabel, "LAG STROKES");
    }

    (void)host_.Copies().MergeReceivedReportParts();
    ReadReportFile();
    // The last entry in the file is not counted as a report: with 4 entries count_ is 3 and
    // current_ is 2, the last counted one. The division drops an incomplete entry at the end, and
    // the max keeps an empty file at 0 instead of -1.
    const int64_t n = byteLength_ / static_cast<int64_t>(sizeof(REPORT));
    count_ = static_cast<int32_t>(std::max<int64_t>(n - 1, 0));
    current_ = n >= 2 ? static_cast<int32_t>(n - 2) : 0;
    // Outside drilling mode there is nothing to show without a counted report. In drilling mode an
    // empty but readable list goes on, and a new report is started below.
    if ((!listRead_ || n < 2) && !host_.Mode().RunsDrillingMode()) {
        ui::MessageBox("No reports available", "");
        EndDialog(ui::IDCANCEL);
        return;
    }
    if (!listRead_) {
        // A file that could not be read is never replaced by an empty one.
        EndDialog(ui::IDCANCEL);
        return;
    }
    // wanted_ counts from 1, so 3 opens index 2. A value equal to count_ needs no step here, as
    // current_ already stands on the last report; zero, negative or larger values open that one
    // too.
    if (wanted_ > 0 && wanted_ < count_) {
        current_ = wanted_ - 1;
        // Reports made at the same depth: the marker stands for the last of them.
        while (current_ + 1 < count_ &&
               std::abs(reports_[static_cast<std::size_t>(current_ + 1)].depth -
                        Current().depth) < kOlderSameDepth)
            ++current_;
    }
    if (count_ == 0) {
        NewReport();
        count_ = 1;
    }
    ShowReport();
    // ShowReport sets the check box from the record, so clearing it has to come afterwards or the
    // tick could return.
    Check(kTwentyFourHourCheck, false);
    Show(kTwentyFourHourCheck, false);
    ShowGasTitles();
    Journal(" Open Morning Report %d  %s", true);
}

void reportDlg::ShowGasTitles()
{
    const WellStore& store = host_.Store();
    // Titles and kTitleIds run in the same column order. With the butanes combined, the fifth and
    // sixth titles read C4 and C5 in place of IC4 and NC4.
    const auto titles = older_gas_table::Titles(host_.Renderer().hotWireTotal,
                                                store.wellSettings.combineIc4Nc4 != 0);
    for (std::size_t k = 0; k < titles.size(); ++k)
        SetText(older_gas_table::kTitleIds[k], titles[k]);
}

void reportDlg::Journal(const char* format, bool seconds)
{
    WellStore& store = host_.Store();
    const sys::SystemTime now = host_.Clock().Now();
    std::string time;
    // Zero is what is passed when no seconds are wanted, so a wanted time at second 0 is passed as
    // 1 to keep the two cases apart.
    store.FormatTimeOfDay(time, now.hour, now.minute, seconds ? std::max<int>(now.second, 1) : 0);
    // The format must take the depth as %d first and the time as %s second.
    store.AppendJournal(FormatText(format, store.currentDepth, time.c_str()), 0);
}

// Both ends of a run count and the first match wins: with runs 0 to 5000 and 5000 to 9000, a
// report at 5000 gets the first bit. If no run fits, the report keeps its number.
void reportDlg::FixBitNumber(REPORT& report) const
{
    for (int i = 0; i < bitCount_; ++i) {
        const BITRECORD& bit = bits_[static_cast<std::size_t>(i)];
        if (bit.depthIn <= report.depth && bit.depthOut >= report.depth) {
            report.bitNumber = bit.number;
            return;
        }
    }
}

void reportDlg::ShowLagText(const REPORT& report)
{
    // The text is kept because ReadControls and FieldsHoldNumbers compare the box with it to tell
    // a typed lag from the one shown.
    lagShown_ = morning_report::OlderLagText(report.lag, report.pumpStrokes);
    SetText(kLagEdit, lagShown_);
}

void reportDlg::ShowReport()
{
    using namespace older_morning_report;
    REPORT& r = Current();
    FixBitNumber(r);
    const bool percent = PercentMode();
    for (const OldReportControl& c : kOldReportControls) {
        switch (KindOf(c)) {
        // The lag is left to ShowLagText after the loop, which also remembers the text it shows.
        case FieldKind::Lag:
            break;
        case FieldKind::Flag:
            Check(c.id, r.twentyFourHourReport == 1);
            break;
        case FieldKind::Number32:
            if (bitCount_ > 0)
                SetText(c.id, FormatText("%d", r.bitNumber));
            break;
        case FieldKind::Number16: {
            int value = ReadU16(r, c.offset);
            // Just the shown depth is raised here; the record takes the raised value when
            // ReadControls reads the box.
            if (c.id == kDepthEdit)
                value = std::max(value, FileStartPlus50());
            std::string text = FormatText("%d", value);
            if (IsGasCell(c)) {
                const std::size_t cell = GasCellIndex(c);
                const std::size_t column = cell % kGasColumns;
                // A stored 250 with factor 100 is shown as 2.50. Column 0, the total gas, is left
                // in whole units.
                if (percent && column > 0)
                    text = FormatText("%3.2f ", value / static_cast<double>(gasFactors_[column]));
                SetText(c.id, MarkedGasText(static_cast<uint16_t>(value), text));
                // The text is read back from the box, so the later comparison is with what the
                // control really returns, not with what was sent to it.
                gasShown_[cell] = GetText(c.id);
                break;
            }
            SetText(c.id, text);
            break;
        }
        case FieldKind::Text:
            SetText(c.id, FieldText(r, c.offset, static_cast<std::size_t>(c.limit)));
            break;
        }
    }
    ShowLagText(r);
    if (bitCount_ > 0)
        SetText(kBitText, BitText(r));
}

void reportDlg::ReadControls()
{
    using namespace older_morning_report;
    REPORT& r = Current();
    FixBitNumber(r);
    const bool percent = PercentMode();
    for (const OldReportControl& c : kOldReportControls) {
        const std::string text = GetText(c.id);
        switch (KindOf(c)) {
        case FieldKind::Lag:
            // The box shows the lag in whole minutes and strokes; only a typed lag replaces it.
            if (text != lagShown_)
                r.lag = TypedFloat(text);
            break;
        case FieldKind::Flag:
            r.twentyFourHourReport = IsChecked(c.id) ? 1 : 0;
            break;
        case FieldKind::Number32:
            if (bitCount_ > 0)
                r.bitNumber = TypedInteger(text);
            break;
        case FieldKind::Number16: {
            uint16_t value = TypedU16(text);
            if (c.id == kDepthEdit)
                value = static_cast<uint16_t>(std::max<int32_t>(value, FileStartPlus50()));
            if (IsGasCell(c)) {
                const std::size_t cell = GasCellIndex(c);
                const std::size_t column = cell % kGasColumns;
                // A cell left as shown keeps its stored value, a full one included.
                if (text == gasShown_[cell])
                    break;
                // Reverses the division in ShowReport: a typed 2.5 with factor 100 is stored as
                // 250. Rounding matters because a value such as 2.55 may be held slightly low, and
                // cutting 254.99 would store 254.
                if (percent && column > 0) {
                    const double stored = TypedFloat(text) * static_cast<double>(gasFactors_[column]);
                    value = static_cast<uint16_t>(std::clamp<long>(std::lround(stored), 0, 65535));
                }
            }
            WriteU16(r, c.offset, value);
            break;
        }
        case FieldKind::Text:
            // The limit counts characters without the closing zero, so the field is one byte wider
            // than the limit.
            SetFieldText(r, c.offset, static_cast<std::size_t>(c.limit) + 1, text);
            break;
        }
    }
    // Shows a newly typed lag in both units and renews lagShown_, so the next read does not take
    // the same text for a new entry.
    ShowLagText(r);
}

// Stops at the first box that fails and changes no field of the report, so a refused entry leaves
// the record as it was.
bool reportDlg::FieldsHoldNumbers()
{
    using namespace older_morning_report;
    const bool percent = PercentMode();
    for (const OldReportControl& c : kOldReportControls) {
        if ((c.flags & ui::ReadOnly) != 0)
            continue;
        const std::string text = GetText(c.id);
        const FieldKind kind = KindOf(c);
        if (kind == FieldKind::Lag) {
            // The lag box shows minutes and strokes as words; only a typed lag is read.
            if (text == lagShown_)
                continue;
            // The name comes from the label on screen because SetupWindow may have changed it to
            // "LAG STROKES".
            std::string name = GetText(kLagLabel);
            if (!name.empty() && name.back() == ':')
                name.pop_back();
            if (!NumberBoxHolds(*this, {c.id, name, 0, kOlderLargestLag, false, true}))
                return false;
            continue;
        }
        // Texts, the check box and the 32-bit bit number are not checked here.
        if (kind != FieldKind::Number16)
            continue;
        const std::string name = OlderBoxName(c);
        NumberBox box = c.id == kDepthEdit ? DepthBox() : NumberBox{c.id, name, 0, 65535, true, true};
        if (IsGasCell(c)) {
            const std::size_t cell = GasCellIndex(c);
            const std::size_t column = cell % kGasColumns;
            // A cell left as shown keeps its stored value: a percent or a full cell's mark is no
            // typed number.
            if (text == gasShown_[cell])
                continue;
            if (percent && column > 0) {
                // The limit is the largest percent whose stored value still fits 16 bits: with
                // factor 100 it is 65535 / 100 = 655.35. Decimals must be allowed, since percents
                // are shown with two.
                box.highest = 65535 / static_cast<double>(gasFactors_[column]);
                box.whole = false;
            }
        }
        if (!NumberBoxHolds(*this, box))
            return false;
    }
    return true;
}

NumberBox reportDlg::DepthBox() const
{
    return {kDepthEdit, "DEPTH", static_cast<double>(FileStartPlus50()), 65535, true};
}

// Leaving the box and saving answer a bad depth with the same message and range.
void reportDlg::CheckDepth()
{
    (void)NumberBoxHolds(*this, DepthBox());
}

void reportDlg::PreviousReport()
{
    using namespace older_morning_report;
    // PagedRecord gets the direction, -1 here and 1 in NextReport, and the state of the Control
    // key. An empty answer means there is no report to go to, so the dialog beeps and current_
    // stays.
    const std::optional<int32_t> shown = PagedRecord(current_, count_, -1, ControlKeyDown());
    if (!shown) {
        ui::Beep();
        return;
    }
    current_ = *shown;
    ShowReport();
}

void reportDlg::NextReport()
{
    using namespace older_morning_report;
    const std::optional<int32_t> shown = PagedRecord(current_, count_, 1, ControlKeyDown());
    if (!shown) {
        ui::Beep();
        return;
    }
    current_ = *shown;
    ShowReport();
}

// Closing is not refused; this is the place for work due before the dialog goes, here loading the
// report depths again and clearing the busy flag.
bool reportDlg::CanClose()
{
    WellStore& store = host_.Store();
    store.LoadReportDepths();
    host_.Edits().SetBusyEditing(false);
    return true;
}

void reportDlg::Finished()
{
    host_.Edits().SetBusyEditing(false);
    // Pairs with the opening entry at the end of SetupWindow, which the early returns there do not
    // reach.
    Journal(" Close Morning Report %d  %s", true);
}

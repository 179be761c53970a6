// The older morning report's file, Save, the report part for the office, the 24-hour statistics,
// Delete, Save Short Report, Save As Text and Printer Setup.
#include <algorithm>
#include <optional>
#include <string>

#include "platform/print/PrintDialog.h"
#include "platform/print/Printer.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileWrite.h"
#include "platform/sys/Paths.h"
#include "platform/ui/MessageHost.h"
#include "reports/QREPORT.h"
#include "reports/ReportCopies.h"
#include "reports/ReportHost.h"
#include "reports/ReportPrinter.h"
#include "reports/ReportPrinting.h"
#include "reports/morning/ReportSaving.h"
#include "reports/morning/reportDlg.h"
#include "services/RunMode.h"
#include "wellfile/WellStore.h"
#include "wellfile/datafolder/DataFolders.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/RecordFile.h"

namespace older_report_save {
namespace {

// Above this many reports a rig sends the office the report it saved, not the whole file.
constexpr int32_t kWholeFileReports = 20;
// The site that keeps the 24-hour statistics of each new report.
constexpr uint16_t kDayStatisticsProfile = 55;

std::string ReportPath(const WellStore& store)
{
    return sys::JoinPath(store.wellFolder, store.wellBaseName + ".rpt");
}

// Report texts end their lines in CR LF, so they read the same on the Windows machines they are
// mailed to.
std::string WithTextModeLineEnds(std::string_view text)
{
    std::string bytes;
    for (char c : text) {
        // Each line feed gets a carriage return before it, so the text must come in with bare line
        // feeds; one that already has CR LF would end up with two carriage returns.
        if (c == '\n')
            bytes += '\r';
        bytes += c;
    }
    return bytes;
}

} // namespace
} // namespace older_report_save

// With the switch off, 20 reports still go as the whole file and 21 go as parts. The callers pass
// different switches, so the answer can differ between them.
bool reportDlg::SendsParts(bool wholeFileSwitch) const
{
    return count_ > older_report_save::kWholeFileReports && !wholeFileSwitch;
}

void reportDlg::ReadReportFile()
{
    WellStore& store = host_.Store();
    const std::string path = older_report_save::ReportPath(store);
    // Set ahead of the reading because a missing or short file also counts as read. Only a load
    // that brings back nothing clears it again.
    listRead_ = true;
    // A missing file or one too short for a report (a plug-back above the first report leaves an
    // empty one) holds no report: the list is the spare record alone.
    const std::optional<uint64_t> bytes = sys::FileSize(path);
    if (!bytes || *bytes < sizeof(REPORT)) {
        // The length counts the spare record too: a missing file gives 1264, the size of one
        // report.
        byteLength_ =
            static_cast<int64_t>(bytes.value_or(0)) + static_cast<int64_t>(sizeof(REPORT));
        reports_.assign(1, REPORT{});
        return;
    }
    int64_t size = 0;
    reports_ = store.LoadReports(size);
    // The file was long enough for a report but none came back, so the list is marked as not read.
    // One blank record is still put in, so the list is not empty.
    if (reports_.empty()) {
        listRead_ = false;
        byteLength_ = 0;
        reports_.assign(1, REPORT{});
        return;
    }
    byteLength_ = size + static_cast<int64_t>(sizeof(REPORT));
}

bool reportDlg::WriteReportFile()
{
    using namespace older_report_save;
    WellStore& store = host_.Store();
    const std::string path = ReportPath(store);
    (void)sys::ClearReadOnly(path);
    // Only the first count_ records are written. The spare record behind them stays out of the
    // file, so two reports make 2528 bytes.
    const std::span<const REPORT> kept(reports_.data(), static_cast<std::size_t>(count_));
    // On failure the function leaves here, before the length is updated or a copy goes to the send
    // folder.
    if (const sys::Result saved = ReplaceRecordFile(path, kept); !saved) {
        ui::MessageBox("File Error\n" + saved.error, "Report");
        return false;
    }
    byteLength_ = static_cast<int64_t>(count_) * static_cast<int64_t>(sizeof(REPORT));
    // The whole file is copied for sending unless parts apply and switch B is off. With 25 reports
    // and both switches off there is no copy; either switch brings it back, and 20 reports or
    // fewer are copied regardless.
    if (host_.Mode().RunsDrillingMode() &&
        !(SendsParts(host_.wholeReportSwitchA) && !host_.wholeReportSwitchB))
        (void)sys::CopyFile(path,
                            DataSubfolder(store.dataFolder, kSendFolderName) +
                                store.wellBaseName + ".rpt",
                            true);
    return true;
}

void reportDlg::WriteReportPart()
{
    WellStore& store = host_.Store();
    const std::string folder = sys::JoinPath(store.wellFolder, "sendfile/");
    (void)sys::CreateFolders(folder);
    // Only this well's earlier part and copy leave the folder; other wells' parts wait there.
    for (const char* tail : {".rpt", ".0??", ".1??", ".2??"})
        host_.Copies().DeleteMatchingFiles(folder + store.wellBaseName + tail);
    const REPORT& r = Current();
    // The report number becomes a three-digit extension, so report 7 ends in .007.
    const std::string part = folder + store.wellBaseName + FormatText(".%03d", r.reportNumber);
    // The part is a report file of a single record, the one on show.
    if (const sys::Result saved = ReplaceRecordFile(part, std::span<const REPORT>(&r, 1)); !saved)
        ui::MessageBox("File Error\n" + saved.error, "Report");
}

void reportDlg::SaveReport()
{
    using namespace older_report_save;
    WellStore& store = host_.Store();
    if (!FieldsHoldNumbers())
        return;
    // The boxes must be read into the record before the write, because WriteReportFile writes from
    // the list and not from the screen.
    ReadControls();
    (void)WriteReportFile();
    // The tests run from left to right, so the question appears only for a new report at this
    // site.
    if (newReport_ && host_.Mode().InstalledSiteProfile() == kDayStatisticsProfile &&
        ui::MessageBox("Write text file, Ok or cancel", "Write Text File, ", ui::MB_OKCANCEL) ==
            ui::IDOK) {
        // summary_ is filled by NewReport, so these statistics belong to a report made in this
        // dialog; that is why newReport_ is tested first.
        const std::string text = older_interval_summary::DayStatisticsText(summary_, Current());
        const std::string path = sys::JoinPath(store.dataFolder, store.wellBaseName + "-rpt.txt");
        if (!sys::ReplaceFile(path, WithTextModeLineEnds(text)))
            ui::MessageBox("write open fail", "");
    }
    host_.FinishMorningReportSave();
    const REPORT& r = Current();
    report_saving::StoreMudWeights(host_, r.depth, FixedText(r.mudWeightIn),
                                   FixedText(r.mudWeightOut));
    if (SendsParts(host_.wholeReportSwitchB))
        WriteReportPart();
    Journal("Save Morning Report at %d  %s", false);
    // Cleared last because the statistics question above depends on it. Saving the same report
    // again does not ask a second time.
    newReport_ = false;
}

void reportDlg::DeleteReport()
{
    const report_saving::ReportDeletion asked = report_saving::AskReportDeletion(host_, count_);
    // With the file gone the list is emptied and the dialog ends. The test below then returns, so
    // nothing touches the empty list afterwards.
    if (asked == report_saving::ReportDeletion::FileRemoved) {
        reports_.clear();
        count_ = 0;
        EndDialog(ui::IDCANCEL);
    }
    if (asked != report_saving::ReportDeletion::TakeOffList)
        return;
    // The last report has none after it to move or renumber, so the view steps back: with 5
    // reports and index 4 on show, 4 remain and index 3 is shown.
    if (current_ == count_ - 1) {
        --count_;
        --current_;
    } else {
        // The later reports move down one place and their numbers drop by one: after deleting
        // number 3 of 5, the old 4 and 5 become 3 and 4. current_ stays, so the report that
        // followed is shown next. reportSequence moves along unchanged.
        for (int32_t i = current_; i + 1 < count_; ++i) {
            REPORT& moved = reports_[static_cast<std::size_t>(i)];
            moved = reports_[static_cast<std::size_t>(i + 1)];
            moved.reportNumber = static_cast<uint16_t>(moved.reportNumber - 1);
        }
        --count_;
    }
    // count_ is already lowered, so this is the place just behind the last report. Blanking it
    // makes it the spare record and removes the leftover copy.
    reports_[static_cast<std::size_t>(count_)] = REPORT{};
    ShowReport();
}

void reportDlg::SaveShortReport()
{
    if (!FieldsHoldNumbers())
        return;
    ReadControls();
    const REPORT& r = Current();
    // The lambda fills the short record from the report on show, which it borrows by reference.
    const bool appended = report_saving::AppendShortReport(host_, [&](QREPORT& q) {
        q.depth = r.depth;
        q.blockType = 0;
        report_saving::CopyDrillingAndMudValues(q, r);
    });
    // The short report is sent on only if it was appended.
    if (appended)
        report_saving::SendShortReport(host_, !host_.wholeReportSwitchB);
}

void reportDlg::SaveAsText()
{
    // The path is handed over without an extension.
    WellStore& store = host_.Store();
    (void)host_.WriteMorningReportText(sys::JoinPath(store.wellFolder, store.wellBaseName),
                                       Current());
}

void reportDlg::PrinterSetup()
{
    RunReportPrinterSetup(host_.Printer());
}

// Save, Delete and Save Short Report of the morning report dialog.
#include "reports/morning/ReportDlgEx.h"

#include <algorithm>
#include <cctype>

#include "app/LogWindow.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/Paths.h"
#include "platform/ui/MessageHost.h"
#include "reports/QREPORT.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/RecordFile.h"
#include "wellfile/records/StoredNumber.h"

namespace morning_report_save {
namespace {

// Mud weights are read from the typed text's leading digits and points.
float LeadingMudWeight(std::string_view text)
{
    std::size_t length = 0;
    while (length < text.size() &&
           (std::isdigit(static_cast<unsigned char>(text[length])) || text[length] == '.'))
        ++length;
    if (length < 1 || length > 19)
        return 0;
    return std::strtof(std::string(text.substr(0, length)).c_str(), nullptr);
}

constexpr int32_t kFirstMudWeightRecord = 25;
// The live-well installation sends its short reports on.
constexpr uint16_t kLiveWellProfile = 23;

} // namespace
} // namespace morning_report_save

void ReportDlgEx::SaveReport()
{
    LogWindow& w = owner_;
    TakeControls();
    if (!w.WriteReportFile(std::span<const REPORTEX>(reports_.data(),
                                                     static_cast<std::size_t>(count_))))
        return;
    w.FinishMorningReportSave();
    if (w.LoadWellSettings(settings_) == 1) {
        settings_.morningReportOptions[0] = 0;
        settings_.morningReportOptions[1] = IsChecked(kPrintSurveysCheck) ? 1 : 0;
        (void)w.SaveWellSettings(settings_);
    }
    StoreMudWeights(Current());
    Journal("Save ReportEx at %d  %s");
}

void ReportDlgEx::StoreMudWeights(const REPORTEX& report)
{
    using namespace morning_report_save;
    LogWindow& w = owner_;
    const std::string_view in = FixedText(report.mudWeightIn);
    const std::string_view out = FixedText(report.mudWeightOut);
    const int32_t index = (Whole(report.depth) - w.startDepth) / kRecordSpacing;
    if ((in.empty() && !(w.drillingMode && !out.empty())) || index <= kFirstMudWeightRecord)
        return;
    std::array<RECORD, 2> record{};
    if (w.ReadDepthRecords(record, w.dvwPath, index, 1) != 1)
        return;
    record[0].mudWeightOut = LeadingMudWeight(out);
    record[0].mudWeightIn = LeadingMudWeight(in);
    if (record[0].mudWeightOut > 0 || record[0].mudWeightIn > 0)
        (void)w.WriteDepthRecords(std::span<const RECORD>(record.data(), 1), w.dvwPath, index, 1);
}

void ReportDlgEx::DeleteReport()
{
    LogWindow& w = owner_;
    if (count_ <= 1) {
        // The only report goes with its file at once: the user is told so before it happens.
        if (ui::MessageBox("The only report will be deleted with its file at once.\nClick OK to "
                           "delete it now,\nor Click CANCEL to return unchanged",
                           "Delete report", ui::MB_OKCANCEL) != ui::IDOK)
            return;
        (void)w.DeleteFiles(sys::JoinPath(w.wellFolder, w.wellBaseName + ".rpt"), {}, false);
        w.reportDepths.fill(0);
        w.InvalidateWindow(true);
        EndDialog(ui::IDCANCEL);
        return;
    }
    if (ui::MessageBox("Report will be permanently deleted when you press Save.\nClick OK to "
                       "continue and then press save to delete,\nor Click CANCEL to return "
                       "unchanged",
                       "Delete report", ui::MB_OKCANCEL) != ui::IDOK)
        return;
    const auto at = reports_.begin() + current_;
    reports_.erase(at);
    reports_.push_back(REPORTEX{});
    --count_;
    if (current_ >= count_)
        current_ = count_ - 1;
    for (int32_t i = 0; i < count_; ++i)
        reports_[static_cast<std::size_t>(i)].reportNumber = i + 1;
    ShowOrPaint();
}

void ReportDlgEx::SaveShortReport()
{
    using namespace morning_report_save;
    LogWindow& w = owner_;
    TakeControls();
    const REPORTEX& r = Current();
    const std::string path = sys::JoinPath(w.wellFolder, w.wellBaseName + ".qpt");
    // A new report starts as a copy of the file's last one, keeping its number and places.
    std::vector<QREPORT> all = ReadAllRecords<QREPORT>(path).value_or(std::vector<QREPORT>{});
    QREPORT q = all.empty() ? QREPORT{} : all.back();
    q.depth = Whole(r.depth);
    q.blockType = 0;
    CopyFixedText(q.weightOnBit, r.weightOnBit);
    SetFixedText(q.rotarySpeed, FormatText("%d", r.rotarySpeed));
    SetFixedText(q.pumpPressure, FormatText("%d", r.pumpPressure));
    SetFixedText(q.pumpStrokes, FormatText("%d", r.pumpStrokes));
    CopyFixedText(q.mudWeightOut, r.mudWeightOut);
    CopyFixedText(q.mudWeightIn, r.mudWeightIn);
    CopyFixedText(q.viscosity, r.viscosity);
    CopyFixedText(q.ph, r.ph);
    CopyFixedText(q.filtrate, r.filtrate);
    CopyFixedText(q.chlorides, r.chlorides);
    CopyFixedText(q.solids, r.solids);
    CopyFixedText(q.filterCake, r.filterCake);
    SetFixedText(q.yieldPoint, FormatText("%d", r.yieldPoint));
    SetFixedText(q.plasticViscosity, FormatText("%d", r.plasticViscosity));
    all.push_back(q);
    if (!ReplaceRecordFile(path, std::span<const QREPORT>(all))) {
        ui::MessageBox("File Error", "Report");
        return;
    }
    w.LoadShortReports();
    if (w.siteProfile == kLiveWellProfile && w.drillingMode && w.liveUpdateOn)
        (void)w.CopyWellFileToFolder(".qpt", "");
    w.CopyToBackupDrive(".qpt");
}

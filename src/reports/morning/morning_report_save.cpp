// Save, Delete and Save Short Report of the morning report dialog.
#include "reports/morning/ReportDlgEx.h"

#include <algorithm>
#include <cctype>

#include "platform/sys/FileOps.h"
#include "platform/sys/Paths.h"
#include "platform/ui/MessageHost.h"
#include "reports/QREPORT.h"
#include "reports/ReportHost.h"
#include "reports/files/ReportFileRemoval.h"
#include "reports/morning/ReportSaving.h"
#include "services/Installation.h"
#include "services/RedrawRequests.h"
#include "wellfile/WellStore.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/RecordFile.h"
#include "wellfile/records/StoredNumber.h"

namespace morning_report_save {
namespace {

// The live-well installation sends its short reports on.
constexpr uint16_t kLiveWellProfile = 23;

} // namespace
} // namespace morning_report_save

void ReportDlgEx::SaveReport()
{
    WellStore& store = host_.Store();
    if (!FieldsHoldNumbers())
        return;
    TakeControls();
    if (!host_.WriteReportFile(std::span<const REPORTEX>(reports_.data(),
                                                     static_cast<std::size_t>(count_))))
        return;
    host_.FinishMorningReportSave();
    if (store.LoadWellSettings(settings_) == 1) {
        settings_.morningReportOptions[0] = 0;
        settings_.morningReportOptions[1] = IsChecked(kPrintSurveysCheck) ? 1 : 0;
        (void)store.SaveWellSettings(settings_);
    }
    StoreMudWeights(Current());
    Journal("Save ReportEx at %d  %s");
}

void ReportDlgEx::StoreMudWeights(const REPORTEX& report)
{
    report_saving::StoreMudWeights(host_, Whole(report.depth), FixedText(report.mudWeightIn),
                                   FixedText(report.mudWeightOut));
}

void ReportDlgEx::DeleteReport()
{
    WellStore& store = host_.Store();
    if (count_ <= 1) {
        // The only report goes with its file at once: the user is told so before it happens.
        if (ui::MessageBox("The only report will be deleted with its file at once.\nClick OK to "
                           "delete it now,\nor Click CANCEL to return unchanged",
                           "Delete report", ui::MB_OKCANCEL) != ui::IDOK)
            return;
        RemoveReportFile(sys::JoinPath(store.wellFolder, store.wellBaseName + ".rpt"));
        store.reportDepths.fill(0);
        host_.Redraws().Redraw(true);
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
    WellStore& store = host_.Store();
    if (!FieldsHoldNumbers())
        return;
    TakeControls();
    const REPORTEX& r = Current();
    const bool appended = report_saving::AppendShortReport(host_, [&](QREPORT& q) {
        q.depth = Whole(r.depth);
        q.blockType = 0;
        report_saving::CopyDrillingAndMudValues(q, r);
        SetFixedText(q.yieldPoint, FormatText("%d", r.yieldPoint));
        SetFixedText(q.plasticViscosity, FormatText("%d", r.plasticViscosity));
    });
    if (!appended)
        return;
    const Installation& installed = host_.Installed();
    if (installed.InstalledSiteProfile() == kLiveWellProfile && installed.RunsDrillingMode() &&
        installed.CopiesLiveUpdates())
        (void)host_.Session().CopyWellFileToFolder(".qpt", "");
    store.CopyToBackupDrive(".qpt");
}

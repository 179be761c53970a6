// Save, Delete and Save Short Report of the morning report dialog.
#include "reports/morning/ReportDlgEx.h"

#include <algorithm>
#include <cctype>

#include "platform/sys/FileOps.h"
#include "platform/sys/Paths.h"
#include "platform/ui/MessageHost.h"
#include "reports/QREPORT.h"
#include "reports/ReportHost.h"
#include "reports/morning/ReportSaving.h"
#include "wellfile/WellStore.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/RecordFile.h"
#include "wellfile/records/StoredNumber.h"

// The order is check, copy, write, then follow-up: FieldsHoldNumbers stops the save before
// TakeControls runs, and a failed write returns before the well settings and mud weights are
// touched.
void ReportDlgEx::SaveReport()
{
    WellStore& store = host_.Store();
    if (!FieldsHoldNumbers())
        return;
    TakeControls();
    // The span covers the first count_ entries, since the blank ones DeleteReport adds at the end
    // of the list are not reports.
    if (!host_.WriteReportFile(std::span<const REPORTEX>(reports_.data(),
                                                     static_cast<std::size_t>(count_))))
        return;
    host_.FinishMorningReportSave();
    // The settings are loaded again just before the change, so that saving them back alters two
    // options and keeps the rest as loaded.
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
    const report_saving::ReportDeletion asked = report_saving::AskReportDeletion(host_, count_);
    if (asked == report_saving::ReportDeletion::FileRemoved)
        EndDialog(ui::IDCANCEL);
    if (asked != report_saving::ReportDeletion::TakeOffList)
        return;
    const auto at = reports_.begin() + current_;
    reports_.erase(at);
    // The blank entry restores the length the erase took away, so the list keeps its size while
    // count_ falls by one.
    reports_.push_back(REPORTEX{});
    --count_;
    if (current_ >= count_)
        current_ = count_ - 1;
    // Numbers follow list position again: with report 2 of 1, 2, 3, 4 deleted, the remaining 1, 3,
    // 4 become 1, 2, 3.
    for (int32_t i = 0; i < count_; ++i)
        reports_[static_cast<std::size_t>(i)].reportNumber = i + 1;
    ShowOrPaint();
}

void ReportDlgEx::SaveShortReport()
{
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
    if (appended)
        report_saving::SendShortReport(host_, false);
}

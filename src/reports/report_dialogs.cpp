// The morning and short report dialogs opened on one record.
#include "reports/ReportHost.h"
#include "reports/morning/OlderMorningReport.h"
#include "reports/morning/ReportDlgEx.h"
#include "reports/shortreports/QREPORTDLG.h"
#include "services/EditState.h"
#include "services/RunMode.h"

bool ReportHost::MorningReportEditable() const
{
    return mode_.RunsDrillingMode() || officeEditMode;
}

// Defined here because deleting needs the complete ReportDlgEx type, which this file includes.
void ReportHost::PreviewCloser::operator()(ReportDlgEx* dialog) const
{
    delete dialog;
}

int ReportHost::OpenMorningReportDialog(int32_t reportNumber, bool extended)
{
    if (!extended)
        return HoldingWell([&] { return RunOlderMorningReport(*this, reportNumber); });
    // An earlier preview is closed before either extended path goes on, so an editable dialog
    // never opens beside a stale read-only one.
    morningReportPreview.reset();
    if (!MorningReportEditable()) {
        morningReportPreview.reset(new ReportDlgEx(*this, false, reportNumber));
        morningReportPreview->Create();
        // Create can leave the dialog already ended; it is then released at once and reported as
        // cancelled instead of being painted.
        if (morningReportPreview->Ended()) {
            morningReportPreview.reset();
            return ui::IDCANCEL;
        }
        // The preview outlives this call in morningReportPreview and, unlike the dialogs run
        // through HoldingWell, does not mark the well as busy.
        return morningReportPreview->PaintPreview();
    }
    return HoldingWell([&] {
        ReportDlgEx dialog(*this, true, reportNumber);
        return dialog.Execute();
    });
}

int ReportHost::HoldingWell(const std::function<int()>& runDialog)
{
    const bool wasHeld = edits_.DialogHoldsWell();
    edits_.SetBusyEditing(true);
    const int result = runDialog();
    // Puts back the earlier state rather than false, so a dialog run inside another one does not
    // release the outer dialog's hold on the well.
    edits_.SetBusyEditing(wasHeld);
    return result;
}

int ReportHost::OpenShortReportDialog(int32_t report)
{
    edits_.SetBusyEditing(true);
    QREPORTDLG dialog(*this, report);
    return dialog.Execute();
}

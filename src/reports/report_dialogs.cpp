// The morning and short report dialogs opened on one record.
#include "app/LogWindow.h"
#include "reports/morning/OlderMorningReport.h"
#include "reports/morning/ReportDlgEx.h"
#include "reports/shortreports/QREPORTDLG.h"

bool ReportHost::MorningReportEditable() const
{
    return win().drillingMode || officeEditMode;
}

void ReportHost::PreviewCloser::operator()(ReportDlgEx* dialog) const
{
    delete dialog;
}

int ReportHost::OpenMorningReportDialog(int32_t reportNumber, bool extended)
{
    LogWindow& w = win();
    if (!extended) {
        const bool wasBusy = w.busyEditing;
        w.busyEditing = true;
        const int result = RunOlderMorningReport(*this, reportNumber);
        w.busyEditing = wasBusy;
        return result;
    }
    morningReportPreview.reset();
    if (!MorningReportEditable()) {
        morningReportPreview.reset(new ReportDlgEx(*this, false, reportNumber));
        morningReportPreview->Create();
        if (morningReportPreview->Ended()) {
            morningReportPreview.reset();
            return ui::IDCANCEL;
        }
        return morningReportPreview->PaintPreview();
    }
    const bool wasBusy = w.busyEditing;
    w.busyEditing = true;
    ReportDlgEx dialog(*this, true, reportNumber);
    const int result = dialog.Execute();
    w.busyEditing = wasBusy;
    return result;
}

int ReportHost::OpenShortReportDialog(int32_t report)
{
    LogWindow& w = win();
    w.busyEditing = true;
    QREPORTDLG dialog(w, report);
    return dialog.Execute();
}

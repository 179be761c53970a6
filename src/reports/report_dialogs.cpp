// The show, DST, morning and short report dialogs opened on one record.
#include "app/LogWindow.h"
#include "reports/shortreports/QREPORTDLG.h"

int ReportHost::OpenShowDialog(int32_t)
{
    // Not yet built: runs the show report dialog on the show.
    return 0;
}

int ReportHost::OpenDstDialog(int32_t)
{
    // Not yet built: runs the DST report dialog on the test.
    return 0;
}

int ReportHost::OpenMorningReportDialog(int32_t, bool)
{
    // Not yet built: runs the morning report dialog on the report.
    return 0;
}

int ReportHost::OpenShortReportDialog(int32_t report)
{
    LogWindow& w = win();
    w.busyEditing = true;
    QREPORTDLG dialog(w, report);
    return dialog.Execute();
}

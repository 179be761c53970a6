#include "app/LogWindow.h"
#include "horizontal/HorzDlg.h"
#include "platform/sys/Paths.h"
#include "platform/ui/MessageHost.h"
#include "drilling/WindowBusy.h"

void ReportHost::OpenMorningReport()
{
    LogWindow& w = win();
    if (w.busyEditing || WindowBusy(w)) {
        ui::Beep();
        return;
    }
    const std::string path = sys::JoinPath(w.wellFolder, w.wellBaseName + ".rpt");
    if (!w.drillingMode && !w.FileExists(path)) {
        ui::MessageBox("No report file available", path);
        return;
    }
    (void)OpenMorningReportDialog(-1, w.extendedMorningReports);
}

void ReportHost::CmShortReport()
{
    const LogWindow& w = win();
    if (w.horizontalView && w.horizontalView->IsVisible()) {
        ui::MessageBox("You must close the horizontal window to view short reports", "");
        return;
    }
    (void)OpenShortReportDialog(0);
}

// Opening a well of the recent list: the open well's objects are released first; a well no
// longer there is told and leaves the list.
#include "app/LogWindow.h"
#include "app/opening/MissingWell.h"
#include "common/CommandIds.h"
#include "app/dialogs/QBTNDLG.h"
#include "curves/custom/CUSTOMDATA.h"
#include "curves/elog/Curves.h"
#include "horizontal/HorzDlg.h"
#include "platform/sys/FileSearch.h"
#include "platform/ui/MessageHost.h"

void LogWindow::CmOpenRecent(int commandId)
{
    const auto slot = static_cast<std::size_t>(commandId - kFirstRecentId);
    if (slot >= recentFiles.size())
        return;
    const std::string path = recentFiles[slot];
    if (path.empty())
        return;
    if (!sys::Exists(path)) {
        ui::MessageBox(MissingWellText(*this, path), "File Not Found");
        ForgetMissingWell(*this, path);
        RebuildMenu(-1);
        return;
    }
    // The records viewer would only go on showing the well being left: it gives way.
    CloseDataTextWindows();
    if (transfer.mailHelperRunning)
        transfer.CloseMailHelper();
    HideTooltip();
    if (gasAsPercent)
        CmGasAsPercent();
    ReleaseOpenWellObjects();
    OpenWell(path);
    if (!BaseNameOfPath(path).starts_with('~'))
        SaveStartupIni(path, StartupIniPlacement());
    RebuildMenu(-1);
}

void LogWindow::ReleaseOpenWellObjects()
{
    curves.reset();
    screenCustomData.reset();
    extRecordBuffer.clear();
    fitBuffer.clear();
    if (quickViewBar) {
        quickViewBar->SavePosition();
        quickViewBar.reset();
    }
    tops.clear();
    reports.shortReports.clear();
    reports.shortReportCount = 0;
    zoomImage.reset();
    // The horizontal view keeps its stamps and sections in the well's files before it goes.
    if (horizontalView) {
        horizontalView->SaveStateAndRelease();
        horizontalView.reset();
        CheckMenuItem(kCmViewHorizontal, false);
    }
    derivedWell = false;
    picturesShown = false;
}

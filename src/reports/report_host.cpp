#include "paint/LogPainter.h"
#include "platform/sys/Paths.h"
#include "platform/ui/MessageHost.h"
#include "reports/ReportFrame.h"
#include "reports/ReportHost.h"
#include "services/EditState.h"
#include "services/Installation.h"
#include "wellfile/WellStore.h"

void ReportHost::OpenMorningReport()
{
    if (edits_.DialogHoldsWell() || edits_.WindowBusy()) {
        ui::Beep();
        return;
    }
    const WellStore& store = well_.Store();
    const std::string path = sys::JoinPath(store.wellFolder, store.wellBaseName + ".rpt");
    if (!installation_.RunsDrillingMode() && !store.FileExists(path)) {
        ui::MessageBox("No report file available", path);
        return;
    }
    (void)OpenMorningReportDialog(-1, renderer_.extendedMorningReports);
}

void ReportHost::CmShortReport()
{
    if (frame_.HorizontalViewShown()) {
        ui::MessageBox("You must close the horizontal window to view short reports", "");
        return;
    }
    (void)OpenShortReportDialog(0);
}

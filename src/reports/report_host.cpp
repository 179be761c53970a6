/*
 * Checks whether a report dialog may open at all, then hands over to the functions that run it. A
 * morning report is refused while the well is held or the window is busy, and outside drilling
 * mode also when the well has no report file; a short report is refused while the horizontal view
 * is shown. The well's store is asked for through the OpenWellStore at each use instead of being
 * remembered here.
 */
#include "paint/LogPainter.h"
#include "platform/sys/Paths.h"
#include "platform/ui/MessageHost.h"
#include "reports/ReportFrame.h"
#include "reports/ReportHost.h"
#include "services/EditState.h"
#include "services/OpenWellStore.h"
#include "services/RunMode.h"
#include "wellfile/WellStore.h"

ReportHost::ReportHost(OpenWellStore& well, WellFileCopies& fileCopies, const RunMode& mode,
                       const LiveSharing& sharing, EditState& edits, const LocalClock& clock,
                       RedrawRequests& redraws, const LogPainter& renderer,
                       EndOfWellSources& endOfWell, ReportFrame& frame, ReportCopies& copies,
                       ReportDrilling& drilling, ReportPrinter& printer)
    : well_(well), fileCopies_(fileCopies), mode_(mode), sharing_(sharing), edits_(edits),
      clock_(clock), redraws_(redraws), renderer_(renderer), endOfWell_(endOfWell), frame_(frame),
      copies_(copies), drilling_(drilling), printer_(printer)
{
}

WellStore& ReportHost::Store()
{
    return well_.Store();
}

void ReportHost::OpenMorningReport()
{
    // DialogHoldsWell is the state HoldingWell saves and restores around its dialogs, so a second
    // morning report cannot open on top of one.
    if (edits_.DialogHoldsWell() || edits_.WindowBusy()) {
        ui::Beep();
        return;
    }
    const WellStore& store = well_.Store();
    const std::string path = sys::JoinPath(store.wellFolder, store.wellBaseName + ".rpt");
    // In drilling mode a missing file is no obstacle, and the dialog opens without one.
    if (!mode_.RunsDrillingMode() && !store.FileExists(path)) {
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

// Opening a well chosen on the live wells bar in place of the open one.
#include "paint/page/PictureNames.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/Paths.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/Sound.h"
#include "services/Installation.h"
#include "services/WellSession.h"
#include "transfer/LogPictures.h"
#include "transfer/WellCurves.h"
#include "transfer/WellReopening.h"
#include "transfer/WellTransfer.h"
#include "wellfile/WellStore.h"

namespace {

constexpr uint16_t kLiveEasternProfile = 19;

} // namespace

int WellTransfer::OpenLiveWell(const std::string& path)
{
    WellStore& w = Store();
    if (Reopening().NoteOrTextWindowOpen()) {
        ui::Beep();
        return 0;
    }
    if (path.empty() || !sys::Exists(path)) {
        ui::MessageBox(path, "File error in Open");
        return 0;
    }

    // What belongs to the well being left goes first: the horizontal view keeps its state in
    // the well's files, the charts close, and the user's login log says it was closed.
    Reopening().LeaveOpenWell();

    const std::string previous = w.dvwPath;
    w.dvwPath = path;
    Reopening().OpenWell(path);
    // The opening stands the sample well in for a refused file: the well left opens again.
    if (!w.wellFileOpen || w.validationRefusal != WellStore::WellRefusal::None) {
        if (!previous.empty()) {
            w.dvwPath = previous;
            Reopening().OpenWell(previous);
        }
        return 0;
    }

    if (!Curves().CurvesLoaded()) {
        const std::string curveFile = sys::JoinPath(w.wellFolder, w.wellBaseName + ".dvc");
        if (sys::Exists(curveFile))
            (void)Curves().LoadCurveFile(curveFile);
    }
    w.captionText.clear();
    w.LoadHeaderSummary();
    // A shared well keeps its WITS day files and pictures beside it.
    Session().SetWitsFolder(w.wellFolder);
    Pictures().SetPictureFolder(sys::JoinPath(w.wellFolder, kPictureFolderName));
    Pictures().ListPictures();
    w.LoadShowDepths();
    w.LoadDstDepths();
    w.LoadReportDepths();
    w.ScanGasAndDescribedDepths();
    Session().SetWellTimeZone(
        Installed().InstalledSiteProfile() == kLiveEasternProfile ? 0 : w.HeaderTimeZoneOffset());
    // The caption tells when the rig last wrote the well, as every later reload does.
    ShowSharedWellUpdate();
    Reopening().EnterOpenedWell();
    return 1;
}

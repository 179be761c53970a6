// Opening a well chosen on the live wells bar in place of the open one.
#include "app/LogWindow.h"
#include "common/WindowSurface.h"
#include "entry/DataEntry.h"
#include "las/TextDlg.h"
#include "paint/page/PictureNames.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/Paths.h"
#include "platform/ui/MessageHost.h"

namespace {

constexpr uint16_t kLiveEasternProfile = 19;

} // namespace

int WellTransfer::OpenLiveWell(const std::string& path)
{
    LogWindow& w = win();
    if (w.noteDialog || w.las.dataTextWindow) {
        ui::Beep();
        return 0;
    }
    if (path.empty() || !sys::Exists(path)) {
        ui::MessageBox(path, "File error in Open");
        return 0;
    }

    // What belongs to the well being left goes first: the horizontal view keeps its state in
    // the well's files, the charts close, and the user's login log says it was closed.
    w.HideTooltip();
    if (w.gasAsPercent)
        w.CmGasAsPercent();
    w.ReleaseOpenWellObjects();
    w.CloseChartWindows();
    (void)w.WriteUserLoginLine(true);
    w.ClearCustomTrackState();
    w.customTracksOn = false;

    const std::string previous = w.dvwPath;
    w.dvwPath = path;
    w.OpenWell(path);
    // The opening stands the sample well in for a refused file: the well left opens again.
    if (!w.wellFileOpen || w.validationRefusal != WellStore::WellRefusal::None) {
        if (!previous.empty()) {
            w.dvwPath = previous;
            w.OpenWell(previous);
        }
        return 0;
    }

    if (!w.curves) {
        const std::string curveFile = sys::JoinPath(w.wellFolder, w.wellBaseName + ".dvc");
        if (sys::Exists(curveFile))
            w.LoadCurveFile(curveFile);
    }
    w.captionText.clear();
    w.LoadHeaderSummary();
    // A shared well keeps its WITS day files and pictures beside it.
    w.witsFolder = w.wellFolder;
    w.pictureFolder = sys::JoinPath(w.wellFolder, kPictureFolderName);
    w.ListPictures();
    w.LoadShowDepths();
    w.LoadDstDepths();
    w.LoadReportDepths();
    w.ScanGasAndDescribedDepths();
    w.sharedWellTimeZone = w.siteProfile == kLiveEasternProfile ? 0 : w.HeaderTimeZoneOffset();
    // The caption tells when the rig last wrote the well, as every later reload does.
    ShowSharedWellUpdate();
    (void)w.WriteUserLoginLine(false);
    w.RebuildMenu(-1);
    return 1;
}

// The Open command: the user chooses a well or a well archive, the open well's windows close,
// and a well that cannot be opened gives way to the previous one again.
#include <string>

#include "app/LogWindow.h"
#include "app/shell/WellFileJournal.h"
#include "app/dialogs/QBTNDLG.h"
#include "platform/sys/AsciiCase.h"
#include "platform/sys/Folders.h"
#include "platform/ui/dialogs/CommonDialogs.h"
#include "platform/ui/MessageHost.h"
#include "wellfile/records/FormatText.h"
#include "app/shell/Contains.h"

namespace {

constexpr const char* kOpenFilter = "Drevano Data Files (*.dvw )|*.dvw|";
constexpr const char* kOpenDefaultExtension = "LOG";

constexpr const char* kDesktopOpenText =
    "FILES ON THE DESKTOP CAN NOT BE OPENDED BY DREVANO.\n\rTHIS FILE IS NOT COMPLETE TO TD, AND "
    "IS LIKELY DISCONNECTED FROM\n\rSUPPORT FILES. DO NOT OPEN, AND DO NOT COPY TO THE "
    "DREVANO\n\rFOLDER OR YOU WILL LOSE A LARGE PORTION OF YOU DATA.\n\rTHIS FILE SHOULD BE "
    "DELETED FROM THE DESKTOP.\n\r\n\rDREVANO FILES SHOULD NEVER BE PLACED ON THE DESKTOP\n\r";

// A package ("TD_") always goes to the archive path; a compressed well ("DV_") does too, except
// while drilling, when it opens as a record file.
bool ChosenAsArchive(const std::string& chosen, bool drilling)
{
    const std::string upper = sys::UpperAscii(chosen);
    return Contains(upper, "TD_") || (Contains(upper, "DV_") && !drilling);
}

} // namespace

void LogWindow::CloseOpenWellWindows()
{
    HideTooltip();
    wellHasSurveys = false;
    picturesListed = false;
    derivedWell = false;
    if (gasAsPercent)
        CmGasAsPercent();
    ClearCustomTrackState();
    paint::DisplayOptions options = Options();
    options.customTracksOn = false;
    TakeOptions(options);
    ReleaseOpenWellObjects();
    CloseChartWindows();
}

void LogWindow::CloseChartWindows()
{
    charts.CloseGasChart();
    charts.CloseWitsChart();
}

bool LogWindow::RefusedBeforeOpening(const std::string& chosen)
{
    // Archives are checked by their unpacking; a record file by its first record, read only.
    bool recordSizeWrong = false;
    if (OpensAsWellOrArchive(chosen) &&
        (ChosenAsArchive(chosen, drillingMode) ||
         LeadingRecordRefusal(chosen, recordSizeWrong) == WellRefusal::None))
        return false;
    // Refused before the open well is touched: nothing is written, the menus and the recent
    // list stay, and no sample well stands in.
    TellNotAWellFile(chosen);
    return true;
}

void LogWindow::CmFileOpen()
{
    // The records viewer would only go on showing the well being left: it gives way.
    CloseDataTextWindows();
    if (DepthEditsRefused()) {
        ui::Beep();
        return;
    }
    if (transfer.mailHelperRunning)
        transfer.CloseMailHelper();
    JournalWellFileCommand(*this, "File Open", dvwPath);

    (void)sys::ChangeCurrentFolder(dataFolder);
    const std::optional<std::string> chosen =
        ui::GetOpenFileName({kOpenFilter, kOpenDefaultExtension, dataFolder});
    if (!chosen) {
        (void)sys::ChangeCurrentFolder(dataFolder);
        return;
    }
    if (RefusedBeforeOpening(*chosen)) {
        (void)sys::ChangeCurrentFolder(dataFolder);
        return;
    }
    CloseOpenWellWindows();
    const std::string previous = dvwPath;
    // A well on the desktop was carried away from its companions: opening it would look like
    // data lost.
    if (sys::IsInsideFolder(*chosen, sys::Folder::Desktop)) {
        ui::MessageBox(kDesktopOpenText, *chosen);
        if (drillingMode)
            AppendJournal("Opened Failed(desktop)", 0);
        return;
    }

    const bool chosenWhileDrilling = drillingMode;
    picturesListed = false;
    depthStep = 2;
    if (drillingMode)
        CmDrilling();
    (void)sys::ChangeCurrentFolder(dataFolder);
    LoadRecentList();
    if (!previous.empty())
        AddRecentFile(previous);

    if (ChosenAsArchive(*chosen, chosenWhileDrilling)) {
        OpenFileOrArchive(*chosen);
        return;
    }
    dvwPath = *chosen;
    if (drillingMode)
        AppendJournal("Opened From File Open", 0);
    OpenWell(dvwPath);
    SaveStartupIni(dvwPath, StartupIniPlacement());
    // The opening stands in the sample well for a refused file; the user goes back to the well
    // left instead, when there was one.
    if (previous.empty() || (wellFileOpen && validationRefusal == WellRefusal::None)) {
        RebuildMenu(-1);
        return;
    }
    dvwPath = previous;
    OpenWell(dvwPath);
    captionText.clear();
    LoadHeaderSummary();
    if (drillingMode)
        ScanGasAndDescribedDepths();
    SaveStartupIni(dvwPath, StartupIniPlacement());
}

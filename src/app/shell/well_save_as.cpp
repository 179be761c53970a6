// Save As (Backup in drilling mode) and Change File Name: the open well is copied under a new
// name, and the user may go on in the copy.
#include <string>

#include "app/LogWindow.h"
#include "app/shell/WellFileJournal.h"
#include "curves/custom/CUSTOMDATA.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/Folders.h"
#include "platform/sys/Paths.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/WaitCursor.h"
#include "platform/ui/dialogs/CommonDialogs.h"
#include "wellfile/records/FormatText.h"

namespace {

constexpr const char* kSaveFilter = "Drevano Files (*.dvw)|*.DVW|";
constexpr const char* kSaveDefaultExtension = "DVW";

constexpr const char* kDesktopSaveText =
    "FILES CANNOT BE SAVED TO OR FROM THE DESKTOP, AND CANNOT\n\rBE OPENDED BY DREVANO IF ON THE "
    "DESKTOP\n\rTHIS FILE IS NOT COMPLETE TO TD, AND IS LIKELY DISCONNECTED FROM\n\rSUPPORT "
    "FILES.DO NOT COPY TO  THE DREVANO FOLDER\n\rOR YOU WILL LOSE A LARGE PORTION OF YOU "
    "DATA\n\rTHIS FILE SHOULD BE DELETED FROM THE DESKTOP, DREVANO FILES SHOULD NEVER BE PLACED "
    "ON THE DESKTOP\n\r";

// True when the user chose to go on in the copy.
bool AskToOpenCopy(const std::string& path)
{
    return ui::MessageBox(FormatText(" %s  has been created.\n Click OK to open %s\n or click "
                                     "Cancel to stay in the current file",
                                     path.c_str(), path.c_str()),
                          "File Open", ui::MB_OKCANCEL) == ui::IDOK;
}

// Copies the open well to target (rewritten to its .dvw form) under the wait cursor, drilling
// mode stopped first when asked; 1 when the record file was copied.
int CopyOpenWell(LogWindow& w, std::string& target, int32_t depthLimit, bool stopDrilling)
{
    const ui::WaitCursor wait;
    if (stopDrilling && w.drillingMode)
        w.CmDrilling();
    std::string source = w.dvwPath;
    return w.CopyWellAs(source, target, depthLimit);
}

} // namespace

std::optional<std::string> LogWindow::AskWellCopyName()
{
    const std::optional<std::string> chosen = ui::GetSaveFileName(
        {kSaveFilter, kSaveDefaultExtension, dataFolder}, wellFolder + wellBaseName + ".dvw");
    if (!chosen) {
        (void)sys::ChangeCurrentFolder(wellFolder);
        return std::nullopt;
    }
    std::string path = *chosen;
    CleanWellFileName(path);
    if (sys::IsInsideFolder(path, sys::Folder::Desktop) ||
        sys::IsInsideFolder(dvwPath, sys::Folder::Desktop)) {
        ui::MessageBox(kDesktopSaveText, "");
        return std::nullopt;
    }
    return path;
}

void LogWindow::CmFileSaveAs()
{
    if (DepthEditsRefused()) {
        ui::Beep();
        return;
    }
    if (drillingMode) {
        if (!transfer.BackupWell(false))
            return;
        WELLSETTINGS settings;
        if (LoadWellSettings(settings)) {
            settings.lastBackupDepth = acquisition.lastBackupDepth;
            (void)SaveWellSettings(settings);
        }
        return;
    }
    if (derivedWell) {
        ui::MessageBox("Can not rename TVD File", "");
        return;
    }
    const std::optional<std::string> chosen = AskWellCopyName();
    if (!chosen)
        return;
    std::string target = *chosen;
    const int copied = CopyOpenWell(*this, target, 0, false);
    (void)sys::ChangeCurrentFolder(wellFolder);
    // A refused copy has said so; there is nothing to open.
    if (copied && AskToOpenCopy(target))
        SwitchToWellCopy(target);
}

void LogWindow::CmChangeFileName()
{
    const std::optional<std::string> chosen = AskWellCopyName();
    if (!chosen)
        return;
    std::string target = *chosen;
    if (CopyOpenWell(*this, target, currentDepth, true) && AskToOpenCopy(target)) {
        SwitchToWellCopy(target);
        return;
    }
    // Drilling goes on in the well it was stopped in.
    CmDrilling();
}

void LogWindow::SwitchToWellCopy(const std::string& path)
{
    ClearCustomTrackState();
    screenCustomData.reset();
    extRecordBuffer.clear();
    paint::DisplayOptions options = Options();
    options.customTracksOn = false;
    TakeOptions(options);
    picturesListed = false;
    curves.reset();
    curvePath.clear();

    (void)sys::ChangeCurrentFolder(dataFolder);
    LoadRecentList();
    AddRecentFile(dvwPath);
    SaveRecentList();
    OpenWell(path);
    SaveStartupIni(path, StartupIniPlacement());

    JournalWellFileCommand(*this, "File SAVE AS", path);

    const std::string ownCurveFile = wellFolder + wellBaseName + ".dvc";
    if (sys::Exists(ownCurveFile)) {
        LoadCurveFile(ownCurveFile);
        SetCurveFileName(ownCurveFile);
    }
    RebuildMenu(-1);
}

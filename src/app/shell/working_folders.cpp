// The working folders beneath the data folder and the live-well share folders.
#include "app/LogWindow.h"
#include "wellfile/datafolder/DataFolders.h"

#include "platform/sys/FileOps.h"
#include "platform/sys/Folders.h"
#include "platform/sys/Paths.h"
#include "wellfile/records/FormatText.h"

namespace {

constexpr uint16_t kProfileWithShareBackup = 21;

std::string Numbered(const std::string& prefix, uint16_t number, const char* format)
{
    return prefix + FormatText(format, unsigned{number});
}

} // namespace

void LogWindow::CreateFolders()
{
    // If the data folder cannot be entered, witsFolder and the share paths keep their earlier
    // values.
    if (!sys::ChangeCurrentFolder(dataFolder))
        return;
    witsFolder = sharedLiveWellView ? wellFolder : WitsDayFolder(dataFolder);

    // The three paths are set even when sharing is off; folders are made only under a share root
    // that already exists.
    const std::string shareRoot = dataFolder + transfer.syncMarker + "/";
    shareSendFolder = Numbered(shareRoot + "remote", installationNumber, "%u") + "/";
    shareBackupFolder = shareSendFolder + "Backup/";
    shareChartFolder = Numbered(shareRoot + "chart", installationNumber, "%u") + "/";
    if (liveWellSharing && !officeInstallation && sys::IsFolder(shareRoot)) {
        // The "remote" name is kept only if that folder is there already; otherwise all three
        // paths move to the company code and a three-digit number: 7 gives "remote7" first, then
        // the code followed by "007".
        if (!sys::IsFolder(shareSendFolder)) {
            const std::string named = Numbered(shareRoot + companyCode, installationNumber, "%03u");
            shareSendFolder = named + "/";
            shareBackupFolder = shareSendFolder + "Backup/";
            shareChartFolder = named + "_chart/";
            (void)sys::CreateFolders(shareSendFolder);
        }
        if (siteProfile == kProfileWithShareBackup)
            (void)sys::CreateFolders(shareSendFolder + "backup");
        (void)sys::CreateFolders(shareSendFolder + "Bitmaps");
        if (siteProfile != kProfileWithShareBackup)
            (void)sys::CreateFolders(shareChartFolder);
    }

    CreateWorkingFolders();
}

// SetupState also calls this by itself, so it needs only dataFolder to be set, not the share
// paths.
void LogWindow::CreateWorkingFolders()
{
    for (const std::string_view folder : kWorkingFolderNames)
        (void)sys::CreateFolders(sys::JoinPath(dataFolder, folder));
}

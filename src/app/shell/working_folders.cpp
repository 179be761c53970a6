// The working folders beneath the data folder and the live-well share folders.
#include <algorithm>

#include "app/LogWindow.h"
#include "app/shell/WorkingFolders.h"

#include "platform/sys/CaseLookup.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/NoCase.h"
#include "platform/sys/Folders.h"
#include "platform/sys/Paths.h"
#include "wellfile/records/FormatText.h"

namespace {

constexpr std::string_view kWorkingFolders[] = {"DELETED", kViewsFolderName, "WITS", "HELP",
                                               "chart",   "gas",            "sendfile",
                                               "mudloglas", "bitmaps",      "archives",
                                               "backup"};

constexpr uint16_t kProfileWithShareBackup = 21;

std::string Numbered(const std::string& prefix, uint16_t number, const char* format)
{
    return prefix + FormatText(format, unsigned{number});
}

} // namespace

std::string ViewsFolder(std::string_view dataFolder)
{
    return sys::ActualPath(sys::JoinPath(dataFolder, kViewsFolderName)) + "/";
}

std::string InViewsFolder(std::string_view dataFolder, const std::string& chosen)
{
    if (!sys::FolderOf(chosen).empty())
        return chosen;
    return ViewsFolder(dataFolder) + chosen;
}

std::vector<std::string> ViewsFolders(std::string_view dataFolder)
{
    const std::string views = ViewsFolder(dataFolder);
    const std::string viewsName = sys::NameOf(views.substr(0, views.size() - 1));
    std::vector<std::string> folders = {views};
    for (const sys::FoundFile& entry : sys::FindFiles(sys::JoinPath(dataFolder, "*"))) {
        if (entry.isFolder && entry.name != viewsName &&
            sys::EqualsNoCase(entry.name, kViewsFolderName))
            folders.push_back(sys::JoinPath(dataFolder, entry.name) + "/");
    }
    return folders;
}

std::vector<std::string> SavedViewNames(std::string_view dataFolder, std::string_view pattern)
{
    std::vector<std::string> names;
    for (const std::string& folder : ViewsFolders(dataFolder))
        for (std::string& name : sys::ListMatchingNames(folder + std::string(pattern)))
            if (std::none_of(names.begin(), names.end(),
                             [&name](const std::string& listed) { return sys::EqualsNoCase(listed, name); }))
                names.push_back(std::move(name));
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return sys::LessNoCase(a, b); });
    return names;
}

std::string SavedViewPath(std::string_view dataFolder, std::string_view fileName)
{
    const std::vector<std::string> folders = ViewsFolders(dataFolder);
    for (const std::string& folder : folders)
        if (const std::string found = sys::FirstMatchingFile(folder + std::string(fileName)); !found.empty())
            return folder + found;
    return folders.front() + std::string(fileName);
}

void LogWindow::CreateFolders()
{
    if (!sys::ChangeCurrentFolder(dataFolder))
        return;
    witsFolder = sharedLiveWellView ? wellFolder : dataFolder + "wits/";

    const std::string shareRoot = dataFolder + transfer.syncMarker + "/";
    shareSendFolder = Numbered(shareRoot + "remote", installationNumber, "%u") + "/";
    shareBackupFolder = shareSendFolder + "Backup/";
    shareChartFolder = Numbered(shareRoot + "chart", installationNumber, "%u") + "/";
    if (liveWellSharing && !officeInstallation && sys::IsFolder(shareRoot)) {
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

void LogWindow::CreateWorkingFolders()
{
    for (const std::string_view folder : kWorkingFolders)
        (void)sys::CreateFolders(sys::JoinPath(dataFolder, folder));
}

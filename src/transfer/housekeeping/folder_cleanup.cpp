// Emptying folders of well files: a folder of old copies, and the transfer folders before a new
// well starts or a package is gathered.
#include <array>
#include <initializer_list>
#include <span>

#include "platform/sys/FileOps.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/Paths.h"
#include "services/Installation.h"
#include "transfer/TransferFolders.h"
#include "transfer/WellTransfer.h"
#include "wellfile/WellStore.h"
#include "wellfile/datafolder/DataFolders.h"

namespace {

// Every kind of file a well may leave in a folder; ".wit" and ".topx" stand twice, which does
// no harm, as a file already deleted is simply not found again.
constexpr std::array<const char*, 32> kWellFileKinds = {
    ".dvw", ".dvx", ".hdr", ".rpt", ".sho", ".dst", ".cfg", ".hor", ".grdx", ".lfg", ".sch",
    ".las", ".dvc", ".topx", ".wit", ".cht", ".wfg", ".qpt", ".lag", ".pdf", ".wit", ".jpg",
    ".pek", ".dv_", ".td_", ".fit", ".clr", ".dbc", ".mem", ".hxt", ".topx", ".trg"};

// Day files and texts a folder of old copies drops whoever's they are.
constexpr std::array<const char*, 4> kLooseFiles = {"*.txt", "*.wit", "*.cht", "*.dvc"};

// The well files of the data folder's "remote" folder and of the share send folder.
constexpr std::array<const char*, 29> kRemoteFolderFiles = {
    "*.dvw", "*.cfg", "*.hdr", "*.rpt", "*.sho", "*.dst", "*.dvc", "*.topx", "*.top", "*.wit",
    "*.zl9", "*.dv_", "*.cht", "*.ch_", "*.td_", "*.dvx", "*.grdx", "*.qpt", "*.lfg", "*.lag",
    "*.pdf", "*.hor", "*.las", "*.mem", "*.clr", "*.hxt", "*.wfg", "*.fit", "*.txt"};
constexpr std::array<const char*, 31> kShareSendFolderFiles = {
    "*.dvw", "*.cfg", "*.hdr", "*.rpt", "*.sho", "*.dst", "*.dvc", "*.topx", "*.top", "*.wit",
    "*.hor", "*.zl9", "*.dv_", "*.cht", "*.ch_", "*.td_", "*.dvx", "*.grdx", "*.qpt", "*.lfg",
    "*.lag", "*.pdf", "*.jpg", "*.sch", "*.las", "*.mem", "*.hxt", "*.clr", "*.wfg", "*.fit",
    "*.txt"};
// The packages of the send folder; ".pdf" and ".txt" are names of their own, not patterns.
constexpr std::array<const char*, 17> kSendFolderPackages = {
    "*.dv_", "*.sl_", "*.dl_", "*.cl_", "*.cr_", "*.td_", "*.zip", "*.bt_", "*.dv_",
    ".pdf",  ".txt",  "*.rpt", "*.0??", "*.1??", "*.2??", "*.hdr", "*.las"};
constexpr std::array<const char*, 4> kBackupRecordFiles = {"*.dvw", "*.dvx", "*.mem", "*.hxt"};
// What the send folder drops after the package texts, whatever the switches. Printouts stay:
// the program told the user it wrote them there, and only Send File takes them.
constexpr std::array<const char*, 15> kSendFolderWellFiles = {
    "*.dvc", "*.topx", "*.top", "*.wit", "*.cht", "*.dvx", "*.grdx", "*.qpt",
    "*.lag", "*.sch",  "*.hor", "*.cfg", "*.txt", "*.wfg", "*.fit"};

// The installation that keeps its transfer folders to itself.
constexpr uint16_t kProfileKeepingRemoteFolders = 37;
// The installation whose send folder keeps its reports and partial record files.
constexpr uint16_t kProfileKeepingReports = 2;

// A name's own files: the name followed by "." or "@" (a dated copy), never a longer name that
// begins with it.
bool OwnFileOf(std::string_view fileName, std::string_view name)
{
    return fileName.size() > name.size() &&
           (fileName[name.size()] == '.' || fileName[name.size()] == '@');
}

} // namespace

int WellTransfer::ClearWellFilesInFolder(std::string_view folder, bool alsoBackup)
{
    const WellStore& w = Store();
    if (transfer::SameFolder(folder, w.dataFolder) || transfer::SameFolder(folder, w.wellFolder) ||
        !sys::IsFolder(folder))
        return 0;
    const std::string native = sys::NativePath(folder);
    const std::string parent = sys::FolderOf(native);
    const std::string name = sys::NameOf(native);

    for (const char* extension : kWellFileKinds) {
        const std::string pattern = parent + name + "*" + extension;
        if (name.empty()) {
            (void)DeleteFiles({}, pattern, false);
            continue;
        }
        for (const sys::FoundFile& found : sys::FindFiles(pattern)) {
            if (!found.isFolder && OwnFileOf(found.name, name))
                (void)DeleteFiles(parent + found.name, {}, false);
        }
    }
    for (const char* pattern : kLooseFiles)
        (void)DeleteFiles({}, sys::JoinPath(native, pattern), false);
    (void)DeleteOtherWellsWitsFiles(parent);
    if (!alsoBackup)
        return 1;

    const std::string backup = parent + "backup/";
    if (!sys::IsFolder(backup))
        return 1;
    for (const char* extension : kWellFileKinds)
        (void)DeleteFiles(backup + name + extension, {}, true);
    return 1;
}

int WellTransfer::ClearTransferFolders(bool alsoRemote)
{
    const WellStore& w = Store();
    const Installation& installed = Installed();
    const std::string shareSendFolder = installed.ShareSendFolder();
    const auto deleteAll = [this](const std::string& folder, std::span<const char* const> patterns) {
        for (const char* pattern : patterns)
            (void)DeleteFiles({}, sys::JoinPath(folder, pattern), false);
    };
    if (alsoRemote) {
        (void)DeleteFiles({}, sys::JoinPath(w.dataFolder, "*.mdm"), false);
        if (installed.InstalledSiteProfile() != kProfileKeepingRemoteFolders) {
            const std::string remote = sys::JoinPath(w.dataFolder, "remote/");
            if (sys::IsFolder(remote))
                deleteAll(remote, kRemoteFolderFiles);
            // Without a share folder the patterns would name the current folder's files.
            if (!shareSendFolder.empty() && sys::IsFolder(shareSendFolder))
                deleteAll(shareSendFolder, kShareSendFolderFiles);
        }
    }

    const std::string send = transfer::SendFolder(w.dataFolder);
    if (!sys::IsFolder(send))
        return 0;
    if (alsoRemote) {
        deleteAll(send, kSendFolderPackages);
        const std::string backup = DataSubfolder(w.dataFolder, kBackupFolderName);
        if (sys::IsFolder(backup))
            deleteAll(backup, kBackupRecordFiles);
        if (!sys::IsFolder(send))
            return 0;
    }

    const bool keepsReports = installed.InstalledSiteProfile() == kProfileKeepingReports;
    const bool liveWells = installed.ViewsSharedLiveWell();
    // No package takes reports from the send folder, so copies an earlier run left there go.
    if (!keepsReports)
        deleteAll(send, std::initializer_list<const char*>{"*.rpt"});
    deleteAll(send, std::initializer_list<const char*>{"*.log", "*.dvw", "*.mem", "*.hxt", "*.clr"});
    if (!keepsReports) {
        deleteAll(send, std::initializer_list<const char*>{"*.0??", "*.1??", "*.2??"});
        if (liveWells)
            deleteAll(send, std::initializer_list<const char*>{"*.las"});
    }
    deleteAll(send, std::initializer_list<const char*>{"*.sho", "*.dst"});
    deleteAll(send, std::initializer_list<const char*>{"*.5??"});
    // A backup's well package takes the send folder's pictures along.
    if (!buildingBackupPackage || liveWells)
        deleteAll(send, std::initializer_list<const char*>{"*.jpg"});
    deleteAll(send, kSendFolderWellFiles);
    return 1;
}

// The send folder and the other folders changed well files are copied into: the live share, the
// WITS day-file folder, and the state file a package carries.
#include <algorithm>
#include <array>

#include "platform/sys/FileOps.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/Paths.h"
#include "services/Installation.h"
#include "services/WellSession.h"
#include "transfer/DayFiles.h"
#include "transfer/TransferFolders.h"
#include "transfer/WellTransfer.h"
#include "wellfile/WellStore.h"
#include "wellfile/records/SingleRecordFile.h"

namespace {

// What a send folder drops between packages; PDF files only when asked.
constexpr std::array<const char*, 5> kSendFolderLeftovers = {"*.jpg", "*.zip", "*.txt", "*.wit",
                                                             "*.cht"};

// The shared well state's flag for the horizontal view's state file.
constexpr std::size_t kHorizontalStateKind = 2;

// Copies the file into the folder under its own name, overwriting; a missing source is no error.
void CopyIntoFolder(const std::string& source, const std::string& folder)
{
    (void)sys::CopyFile(source, sys::JoinPath(folder, sys::NameOf(source)), true);
}

} // namespace

int WellTransfer::CopyWellFileToFolder(std::string_view extension, std::string_view folder)
{
    const WellStore& w = Store();
    const std::string targetFolder = folder.empty()
                                         ? Installed().ShareSendFolder()
                                         : transfer::FolderInDataFolder(w.dataFolder, folder);
    if (targetFolder.empty())
        return 1;
    const std::string name = w.wellBaseName + std::string(extension);
    const std::string source = sys::JoinPath(w.dataFolder, name);
    const std::string target = sys::JoinPath(targetFolder, name);
    const std::optional<std::uint64_t> sourceBytes = sys::FileSize(source);
    if (!sourceBytes)
        return 1;
    // A larger copy is kept: the well file was cut back, and the office still has the feet.
    if (const std::optional<std::uint64_t> copyBytes = sys::FileSize(target);
        copyBytes && *sourceBytes < *copyBytes)
        return 1;
    (void)sys::ClearReadOnly(target);
    return sys::CopyFile(source, target, true) ? 1 : 0;
}

int WellTransfer::ClearSendFolder(bool withPdfFiles)
{
    const std::string send = transfer::SendFolder(Store().dataFolder);
    if (!sys::IsFolder(send))
        return 0;
    for (const char* pattern : kSendFolderLeftovers)
        (void)DeleteFiles({}, send + pattern, false);
    if (withPdfFiles)
        (void)DeleteFiles({}, send + "*.pdf", false);
    return 1;
}

int WellTransfer::CopyWitsLogToSendFolder()
{
    const WellStore& w = Store();
    std::string tag;
    MakeDateTag(tag, false);
    CopyIntoFolder(sys::JoinPath(w.dataFolder, "witsData--IN" + tag + ".txt"),
                   transfer::SendFolder(w.dataFolder));
    return 1;
}

int WellTransfer::CopyWitsDayFileToSendFolder()
{
    CopyIntoFolder(DayFileOwners().WitsDayFilePath(), transfer::SendFolder(Store().dataFolder));
    return 1;
}

int WellTransfer::CopyChartDayFileToSendFolder()
{
    CopyIntoFolder(DayFileOwners().ChartDayFilePath(), transfer::SendFolder(Store().dataFolder));
    return 1;
}

int WellTransfer::CopyWitsFilesToWitsFolder()
{
    const WellStore& w = Store();
    std::string source = w.dataFolder;
    if (Installed().LogsInSharedFolder()) {
        source = w.wellFolder;
        Session().SetWitsFolder(w.wellFolder + "wits/");
        (void)sys::CreateFolders(Session().WitsFolder());
    }
    const std::string witsFolder = Session().WitsFolder();
    // Until the start-up names the WITS folder there is nowhere to copy to.
    if (witsFolder.empty())
        return 0;
    bool copied = false;
    for (const sys::FoundFile& found : sys::FindFiles(sys::JoinPath(source, "*.wit"))) {
        if (found.isFolder)
            continue;
        CopyIntoFolder(sys::JoinPath(source, found.name), witsFolder);
        copied = true;
    }
    return copied ? 1 : 0;
}

int WellTransfer::LoadHorizontalStateFile(std::span<uint8_t, kHorizontalStateBytes> buffer)
{
    const WellStore& w = Store();
    std::fill(buffer.begin(), buffer.end(), uint8_t{0});
    const bool inDataFolder =
        w.filesInDataFolder[kHorizontalStateKind] != 0 || Installed().IsOfficeInstallation();
    const std::string path =
        sys::JoinPath(inDataFolder ? w.dataFolder : w.wellFolder, w.wellBaseName + ".hor");
    (void)sys::ClearReadOnly(path);
    if (ReadSingleRecordBytes(path, buffer.data(), buffer.size(), RecordSize::Exact))
        return 1;
    std::fill(buffer.begin(), buffer.end(), uint8_t{0});
    return 0;
}

// Copying a well's file set into another folder, for the office copy at start and the archives.
#include <array>
#include <cerrno>
#include <string>

#include "wellfile/WellStore.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/Paths.h"
#include "wellfile/records/FormatText.h"

namespace {

// Copy order: the record file first, the tops second; their copies decide the answer.
constexpr std::array<const char*, 24> kWellExtensions = {
    ".dvw", ".topx", ".hdr", ".rpt", ".dst", ".sho", ".jpg", ".las", ".dvc", ".trg", ".hor", ".qpt",
    ".lfg", ".lag", ".cfg", ".sch", ".dvx", ".clr", ".mem", ".hxt", ".grdx", ".tvd", ".fit", ".bit"};
constexpr std::array<const char*, 17> kOldWellExtensions = {
    ".dvw", ".top", ".hdr", ".rpt", ".dst", ".sho", ".jpg", ".las", ".dvc", ".trg", ".hor", ".qpt",
    ".lfg", ".cfg", ".sch", ".dvx", ".clr"};
// Files the older set kept beside the program, which a move takes along.
constexpr std::array<const char*, 3> kOldProgramFolderExtensions = {".cfg", ".top", ".log"};

struct SetCopy {
    std::string sourceBase;
    std::string targetFolder;
    bool move = false;
};

// Copies one file of the set into the target folder, overwriting; a move then deletes the source.
sys::Result CopyOne(const SetCopy& copy, const std::string& extension)
{
    const std::string source = copy.sourceBase + extension;
    sys::Result result =
        sys::CopyFile(source, sys::JoinPath(copy.targetFolder, sys::NameOf(source)), true);
    if (result && copy.move)
        (void)sys::DeleteFile(source);
    return result;
}

template <std::size_t N>
int CopySet(WellStore& store, const SetCopy& copy, const std::array<const char*, N>& extensions)
{
    int copied = 0;
    const std::string dvw = copy.sourceBase + extensions[0];
    if (sys::Exists(dvw)) {
        errno = 0;
        const sys::Result result = CopyOne(copy, extensions[0]);
        if (!result) {
            // The system's error number leads the line; the reason in words follows it.
            store.AppendTransferLog(
                FormatText(" Error=%ld  Source=%s to %s", static_cast<long>(errno), dvw.c_str(),
                           copy.targetFolder.c_str()),
                result.error, -1);
            return 0;
        }
        copied = 1;
    }
    if (sys::Exists(copy.sourceBase + extensions[1]) && CopyOne(copy, extensions[1]))
        copied = 1;
    // Missing or refused companions are not errors of the set.
    for (std::size_t i = 2; i < N; ++i) {
        if (sys::Exists(copy.sourceBase + extensions[i]))
            (void)CopyOne(copy, extensions[i]);
    }
    return copied;
}

} // namespace

int WellStore::CopyWellFiles(std::string_view sourceBase, std::string_view targetFolder, bool move)
{
    const SetCopy copy{sourceBase.empty() ? wellFolder + wellBaseName : std::string(sourceBase),
                       sys::NativePath(targetFolder), move};
    const int copied = CopySet(*this, copy, kWellExtensions);
    AppendTransferLog(sys::NameOf(copy.sourceBase), copy.targetFolder, copied);
    return copied;
}

int WellStore::CopyWellFilesOld(std::string_view baseName, std::string_view targetFolder, bool move)
{
    const std::string name = baseName.empty() ? wellBaseName : std::string(baseName);
    const SetCopy copy{wellFolder + name, sys::NativePath(targetFolder), move};
    if (!sys::Exists(copy.targetFolder))
        (void)sys::CreateFolders(copy.targetFolder);
    const int copied = CopySet(*this, copy, kOldWellExtensions);
    if (move) {
        // The program's own folder is the data folder here.
        const SetCopy beside{sys::JoinPath(dataFolder, name), copy.targetFolder, true};
        for (const char* extension : kOldProgramFolderExtensions) {
            if (sys::Exists(beside.sourceBase + extension))
                (void)CopyOne(beside, extension);
        }
    }
    AppendTransferLog(name, copy.targetFolder, copied);
    return copied;
}

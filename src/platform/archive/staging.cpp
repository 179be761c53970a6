// Private staging folders: every unpacking works on a copy in a folder of its own.
#include "platform/archive/Staging.h"

#include "platform/sys/FileOps.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/FileWrite.h"
#include "platform/sys/Paths.h"

namespace archive {
namespace {

void EmptyAndRemove(const std::string& folder)
{
    for (const sys::FoundFile& found : sys::FindFiles(sys::JoinPath(folder, "*"))) {
        const std::string path = sys::JoinPath(folder, found.name);
        if (found.isFolder)
            EmptyAndRemove(path + "/");
        else
            (void)sys::DeleteFile(path);
    }
    (void)sys::RemoveFolder(folder);
}

} // namespace

StagedArchive StagedArchive::Unpack(std::string_view archivePath, std::string_view parentFolder,
                                    const Limits& limits)
{
    StagedArchive staged;
    if (!sys::Exists(archivePath)) {
        staged.extracted.failure = ExtractFailure::Missing;
        staged.result = sys::Result::Failure("archive \"" + std::string(archivePath) + "\" not found");
        return staged;
    }
    // A temporary of the program's one pattern: a kill mid-way leaves nothing the start-up
    // sweep does not know.
    staged.folder_ = sys::CreateTemporaryFolder(sys::JoinPath(parentFolder, "unpack"));
    if (staged.folder_.empty()) {
        staged.extracted.failure = ExtractFailure::Write;
        staged.result = sys::Result::Failure("cannot make a folder to unpack into in " +
                                             std::string(parentFolder));
        return staged;
    }
    // The archive is only read; every entry's CRC catches a file changed under the reading.
    staged.result = sys::CreateFolders(staged.folder_ + "files/");
    if (!staged.result) {
        staged.extracted.failure = ExtractFailure::Write;
        return staged;
    }
    staged.result = ExtractArchive(archivePath, staged.folder_ + "files/", staged.extracted, limits);
    return staged;
}

StagedArchive::StagedArchive(StagedArchive&& other) noexcept
    : result(std::move(other.result)), extracted(std::move(other.extracted)),
      folder_(std::move(other.folder_))
{
    other.folder_.clear();
}

StagedArchive::~StagedArchive()
{
    if (!folder_.empty())
        EmptyAndRemove(folder_);
}

std::string StagedArchive::FileOf(std::string_view name) const
{
    return sys::JoinPath(folder_ + "files/", name);
}

} // namespace archive

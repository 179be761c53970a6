// Package members: explicit files and wildcard sets, zipped in the process and read back.
#include "transfer/packages/PackageArchive.h"

#include <algorithm>

#include "platform/archive/Extract.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/NoCase.h"
#include "platform/sys/Paths.h"

namespace transfer {

namespace {

bool IsWildcard(std::string_view path)
{
    // Only the name part is tested, so a "*" or "?" in a folder's name does not turn a member into
    // a pattern.
    return sys::NameOf(path).find_first_of("*?") != std::string::npos;
}

bool LeftOut(std::string_view name, const std::vector<std::string>& leaveOut)
{
    // Compares whole plain names without regard to case; wildcards in leaveOut have no effect.
    return std::any_of(leaveOut.begin(), leaveOut.end(),
                       [&](const std::string& other) { return sys::EqualsNoCase(name, other); });
}

} // namespace

std::vector<std::string> PackageFiles(const std::vector<std::string>& members,
                                      const std::vector<std::string>& leaveOut)
{
    std::vector<std::string> files;
    for (const std::string& member : members) {
        if (!IsWildcard(member)) {
            // This asks whether a size could be had, not whether it is above zero, so an empty
            // file is still packed.
            if (sys::FileSize(member) && !sys::IsFolder(member) &&
                !LeftOut(sys::NameOf(member), leaveOut))
                files.push_back(member);
            continue;
        }
        // The search gives bare names, so the member's folder is put back in front: "data/W.*"
        // finding "W.las" adds "data/W.las".
        const std::string folder = sys::FolderOf(member);
        for (const sys::FoundFile& found : sys::FindFiles(member))
            if (!found.isFolder && !LeftOut(found.name, leaveOut))
                files.push_back(sys::JoinPath(folder, found.name));
    }
    return files;
}

sys::Result ZipPackage(std::string_view archivePath, const std::vector<std::string>& members,
                       const std::vector<std::string>& leaveOut)
{
    const std::vector<std::string> files = PackageFiles(members, leaveOut);
    // With nothing to pack the failure comes before CreateArchive is called, so this call leaves
    // archivePath untouched.
    if (files.empty())
        return sys::Result::Failure("nothing to pack into " + std::string(archivePath));
    return archive::CreateArchive(archivePath, files);
}

} // namespace transfer

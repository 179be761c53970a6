/*
 * Chooses which files of an unpacked package go into a folder, then hands them to PlaceFiles as
 * one set of moves. Choosing looks at the folder but changes nothing, so its answer holds only
 * while the folder stays the same.
 */
#include "transfer/packages/PackagePlacing.h"

#include "platform/sys/FileSearch.h"
#include "platform/sys/Paths.h"
#include "transfer/FilePlacing.h"
#include "transfer/packages/PackageRule.h"

namespace transfer {

std::vector<std::string> PackageFilesToPlace(const std::vector<std::string>& names,
                                             std::string_view well, const std::string& folder,
                                             bool replace)
{
    std::vector<std::string> placed;
    for (const std::string& name : names) {
        const bool own = ClassifyPackageEntry(name, well) == PackageEntryUse::OwnWell;
        // An existing file gives way only when replace is on and it is the well's own: for well
        // "W", "W.las" is replaced but "notes.txt" stays. Refused names are not filtered out here;
        // CheckPackageEntries reports those.
        if (sys::Exists(sys::JoinPath(folder, name)) && !(replace && own))
            continue;
        placed.push_back(name);
    }
    return placed;
}

sys::Result PlacePackageFiles(const std::string& dataFolder, const std::string& unpackedFolder,
                              const std::vector<std::string>& names, const std::string& well,
                              const std::string& folder)
{
    std::vector<PlacedFile> files;
    for (const std::string& name : names)
        files.push_back({sys::JoinPath(unpackedFolder, name), sys::JoinPath(folder, name)});
    return PlaceFiles(PlacingKind::Package, dataFolder, well, sys::JoinPath(folder, well + ".dvw"),
                      files, Staging::Move);
}

} // namespace transfer

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/sys/Result.h"

// A package's files reaching their folder from where it was unpacked: all of them or none, so a
// kill leaves no well with some files of the package beside others of its own (FilePlacing.h).
namespace transfer {

// The names of a package's files that go into the folder: the well's own replace what is there
// when `replace` is on; other data only goes where no such file is.
std::vector<std::string> PackageFilesToPlace(const std::vector<std::string>& names,
                                             std::string_view well, const std::string& folder,
                                             bool replace);

// Puts the files of those names, unpacked in `unpackedFolder`, into the folder as one step; the
// journal lies in the data folder. Failure naming the file and the reason, and whether the
// well is as it was or the next start finishes the placing.
sys::Result PlacePackageFiles(const std::string& dataFolder, const std::string& unpackedFolder,
                              const std::vector<std::string>& names, const std::string& well,
                              const std::string& folder);

} // namespace transfer

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sys/Result.h"

namespace archive {

// What an extraction wrote into its staging folder: plain file names, in archive order.
struct Extracted {
    std::vector<std::string> names;
};

// Extracts every file of the zip archive at `archivePath` into `stagingFolder` (which must be an
// empty folder the caller made). The whole archive is refused, and nothing of it is left in the
// folder, when an entry is a folder path, an absolute path, holds "..", a link, a name that is
// not a plain printable file name, names a file twice, declares more than `maxEntryBytes`, or
// reads back with another size or CRC than the archive declares.
sys::Result ExtractArchive(std::string_view archivePath, std::string_view stagingFolder,
                           Extracted& extracted, std::uint64_t maxEntryBytes);

// Writes a zip archive of the given files (stored under their plain names); for tests and for
// the programs that pack wells.
sys::Result CreateArchive(std::string_view archivePath, const std::vector<std::string>& files);

} // namespace archive

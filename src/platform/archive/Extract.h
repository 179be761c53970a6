#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sys/Result.h"

namespace archive {

// Why an extraction failed, for callers that tell the user in their own words.
enum class ExtractFailure {
    None,
    Missing,     // no archive at the path
    Unreadable,  // not a whole zip archive: cut short or not a zip at all
    Refused,     // an entry's name, kind or size is not one a well's archive holds
    Corrupt,     // an entry does not read back as the archive declares (CRC, size, data)
    Write,       // the staging folder did not take a file
};

// What an extraction wrote into its staging folder: plain file names, in archive order.
struct Extracted {
    std::vector<std::string> names;
    ExtractFailure failure = ExtractFailure::None;
};

// What an archive of one well may hold. Its files, pictures included, stay far below these; an
// archive beyond them would fill the disk rather than bring a well.
struct Limits {
    std::uint64_t entryBytes = 2ull << 30;    // one file
    std::uint64_t totalBytes = 4ull << 30;    // all files together
    std::uint64_t entries = 10000;
    // A file that unpacks to more than this many times its packed size, once it is larger
    // than bombFloorBytes, is a decompression bomb; no well file packs that well.
    std::uint64_t bombRatio = 400;
    std::uint64_t bombFloorBytes = 16ull << 20;
};

// Extracts every file of the zip archive at `archivePath` into `stagingFolder` (which must be an
// empty folder the caller made), streaming each file to disk. The whole archive is refused, and
// nothing of it is left in the folder, when it passes a limit (checked on the declared sizes
// before anything is written), or an entry is a folder path, an absolute path, holds "..", a
// link, a name that is not a plain printable file name, names a file twice, or reads back with
// another size or CRC than the archive declares.
sys::Result ExtractArchive(std::string_view archivePath, std::string_view stagingFolder,
                           Extracted& extracted, const Limits& limits = {});

// Writes a zip archive of the given files, stored under their plain names (a later file of the
// same name replaces an earlier one), deflated at level 1, and reads every entry back through
// its CRC before answering success. A failed or unverified archive is deleted.
sys::Result CreateArchive(std::string_view archivePath, const std::vector<std::string>& files);

// Opens the archive with its consistency check and reads every entry through to its CRC; it
// may hold at most expectedEntries files.
sys::Result VerifyArchive(std::string_view archivePath, std::size_t expectedEntries);

// An entry as the archive's directory names it, with its unpacked size.
struct ArchiveEntry {
    std::string name;
    std::uint64_t size = 0;
};
// The entries of an archive that passes VerifyArchive; nothing when it does not.
std::optional<std::vector<ArchiveEntry>> VerifiedEntries(std::string_view archivePath);

} // namespace archive

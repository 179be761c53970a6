#pragma once

#include <string>
#include <vector>

#include "platform/sys/Result.h"

// The Backup command's copy of a well, "<well>.dvw" and its companions in the backup folder, as
// one set: a reader must never pair files of two backups. The set is written whole into a
// temporary folder beside its place and described by "<well>.set" (each file's name, size and
// digest), which reaches its place before the files do; a set whose files do not match the
// description is a set some backup did not finish.
namespace transfer {

inline constexpr const char* kBackupSetExtension = ".set";

// Describes every file of the staging folder in "<well>.set" there.
sys::Result DescribeBackupSet(const std::string& staging, const std::string& well);

// Moves a described set from the staging folder into the folder: the description first, then the
// files that the folder's previous description named and this one does not go, then each file.
sys::Result PlaceBackupSet(const std::string& staging, const std::string& folder,
                           const std::string& well);

// The files of the set whose record file is `copy`, record file first: those its description
// names, or the record file alone when the set has none (older backups, automatic copies).
// Failure naming the first file that is missing, not a plain file, or not the one described.
sys::Result DescribedSetFiles(const std::string& copy, std::vector<std::string>& files);

} // namespace transfer

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/sys/Result.h"

// The Backup command's copy of a well, "<well>.dvw" and its companions in the backup folder, as
// one set: a reader must never pair files of two backups. The set is written whole into a
// temporary folder beside its place and described by "<well>.set" (each file's name, size and
// digest). One rename then makes it the set being placed (".<well>.set-placing/"): from that
// step on it is whole and is finished, by the backup itself or by the next start, each file
// replacing its namesake and the description last. Before that step the last set stands as it
// was; a description that does not match its files is a set some backup did not finish.
namespace transfer {

inline constexpr const char* kBackupSetExtension = ".set";

// Describes every file of the staging folder in "<well>.set" there.
sys::Result DescribeBackupSet(const std::string& staging, const std::string& well);

// Puts a described set from the staging folder in place of the folder's last set (see above);
// wellPath is the record file it was made from. A failure after the set became the one being
// placed leaves it for the next start to finish.
sys::Result PlaceBackupSet(const std::string& staging, const std::string& folder,
                           const std::string& well, const std::string& wellPath);

// Finishes the sets a killed backup left being placed in the folder: every well's, or only the
// one named. A set another running copy is placing is left to it; the set of a well another
// running copy holds waits, as that copy may be placing it. Failure naming the first set that
// could not be finished, or that waits and who holds its well.
sys::Result FinishPlacingBackupSets(const std::string& folder, std::string_view well = {});

// The files of the set whose record file is `copy`, record file first: those its description
// names, or the record file alone when the set has none (older backups, automatic copies).
// Failure naming the first file that is missing, not a plain file, or not the one described.
sys::Result DescribedSetFiles(const std::string& copy, std::vector<std::string>& files);

} // namespace transfer

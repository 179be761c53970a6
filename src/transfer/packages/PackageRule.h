#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/sys/Result.h"

namespace transfer {

// What a received package of one well may put into the data folder, entry by entry.
enum class PackageEntryUse {
    OwnWell,    // a file of the package's well or its TVD well: replaces the one there
    OtherData,  // notes and curve or LAS files a send package carries: only where none exists
    Refused,    // program or installation files, other wells' files, anything unexpected
};

// The use of an entry named `name` in the package of the well whose base name is `base`.
PackageEntryUse ClassifyPackageEntry(std::string_view name, std::string_view base);

// The refusal of a package whose well ends above the one in the data folder, with both paths
// and their last depths.
std::string DeeperWellText(std::string_view existing, int existingEnd, std::string_view package,
                           int packageEnd);

// Success when every entry may come in with a package of the well; otherwise the failure names
// the first refused entry.
sys::Result CheckPackageEntries(const std::vector<std::string>& names, std::string_view base);

} // namespace transfer

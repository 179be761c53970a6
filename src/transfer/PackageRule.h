#pragma once

#include <string_view>

namespace transfer {

// What a received package of one well may put into the data folder, entry by entry.
enum class PackageEntryUse {
    OwnWell,    // a file of the package's well or its TVD well: replaces the one there
    OtherData,  // notes and curve or LAS files a send package carries: only where none exists
    Refused,    // program or installation files, other wells' files, anything unexpected
};

// The use of an entry named `name` in the package of the well whose base name is `base`.
PackageEntryUse ClassifyPackageEntry(std::string_view name, std::string_view base);

} // namespace transfer

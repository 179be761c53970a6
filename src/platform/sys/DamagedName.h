#pragma once

#include <string>

namespace sys {

// The free name a damaged file is kept under beside where it stood: "W.hdr" becomes
// "W-hdr.damaged", then "W-hdr-2.damaged" ...; a name no pattern of the file's stem ("W.*") or of
// its kind ("*.hdr") takes, so no package carries it and no reader takes it again.
std::string FreeDamagedName(const std::string& path);

} // namespace sys

#pragma once

#include <optional>

#include "wits/tcp/Sockets.h"

namespace sys {
class RegistryFile;
}

// Where the WITS links' servers listen and whom they take, from the registry file: key
// "SOFTWARE\DREVANO\WITS", values "SERVER ADDRESS" (default 127.0.0.1, so a new installation
// is not open to the rig's network until someone says so) and "ALLOWED PEER" (none: any peer).
struct ServerBind {
    wits_tcp::Octets address{127, 0, 0, 1};
    std::optional<wits_tcp::Octets> allowedPeer;
};

// A value that is not an IPv4 address leaves the default.
ServerBind ReadServerBind(const sys::RegistryFile& registry);

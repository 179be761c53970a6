/*
 * Lays two registry values over the built-in defaults; a missing or malformed one changes nothing,
 * because ParseDotted writes its result only once the whole text has parsed.
 */
#include "wits/tcp/ServerBind.h"

#include "platform/sys/RegistryFile.h"

namespace {

constexpr std::string_view kWitsKey = "SOFTWARE\\DREVANO\\WITS";

} // namespace

ServerBind ReadServerBind(const sys::RegistryFile& registry)
{
    ServerBind bind;
    if (const auto address = registry.GetString(kWitsKey, "SERVER ADDRESS"))
        (void)wits_tcp::ParseDotted(*address, bind.address);
    if (const auto peer = registry.GetString(kWitsKey, "ALLOWED PEER")) {
        wits_tcp::Octets allowed{};
        if (wits_tcp::ParseDotted(*peer, allowed))
            bind.allowedPeer = allowed;
    }
    return bind;
}

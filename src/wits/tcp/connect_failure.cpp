/*
 * Builds both texts for a failed connect from the same octets and port: one is returned for the
 * caller to log, the other goes straight to the store, and neither call triggers the other.
 */
#include "wits/tcp/ConnectFailure.h"

#include "wellfile/WellStore.h"
#include "wellfile/records/FormatText.h"

std::string ConnectFailedLogLine(const wits_tcp::Octets& address, uint16_t port)
{
    return FormatText("connect failed to port %d ON %d.%d.%d.%d ", static_cast<int>(port),
                      address[0], address[1], address[2], address[3]);
}

void TellConnectFailed(WellStore& store, const wits_tcp::Octets& address, uint16_t port)
{
    store.TellFromIntake(
        FormatText("Client Connect Failed: nothing answered at %d.%d.%d.%d port %d", address[0],
                   address[1], address[2], address[3], static_cast<int>(port)),
        "TCP Connect Error");
}

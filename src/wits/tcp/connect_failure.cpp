#include "wits/tcp/ConnectFailure.h"

#include "platform/ui/MessageHost.h"
#include "wellfile/records/FormatText.h"

std::string ConnectFailedLogLine(const wits_tcp::Octets& address, uint16_t port)
{
    return FormatText("connect failed to port %d ON %d.%d.%d.%d ", static_cast<int>(port),
                      address[0], address[1], address[2], address[3]);
}

void TellConnectFailed(const wits_tcp::Octets& address, uint16_t port)
{
    ui::MessageBox(FormatText("Client Connect Failed: nothing answered at %d.%d.%d.%d port %d",
                              address[0], address[1], address[2], address[3],
                              static_cast<int>(port)),
                   "TCP Connect Error");
}

#pragma once

#include <cstdint>
#include <string>

#include "wits/tcp/Sockets.h"

// A WITS link's TCP client that found no peer: the line its traffic log keeps, and the box that
// tells the logger which address and port did not answer.
std::string ConnectFailedLogLine(const wits_tcp::Octets& address, uint16_t port);
void TellConnectFailed(const wits_tcp::Octets& address, uint16_t port);

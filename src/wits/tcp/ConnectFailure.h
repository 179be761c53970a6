#pragma once

#include <cstdint>
#include <string>

#include "wits/tcp/Sockets.h"

class WellStore;

// A WITS link's TCP client that found no peer: the line its traffic log keeps, and the notice
// that tells the logger which address and port did not answer (queued within the intake).
std::string ConnectFailedLogLine(const wits_tcp::Octets& address, uint16_t port);
void TellConnectFailed(WellStore& store, const wits_tcp::Octets& address, uint16_t port);

// The far ends of the WITS links' TCP sides in a test: a listening peer on 127.0.0.1 at a port
// the kernel picks, and clients that connect to the program's servers; each reads and writes
// byte by byte with a bound on every wait.
#pragma once

#include <cstdint>
#include <string>

#include "wits/tcp/Sockets.h"

class ListeningPeer {
public:
    ListeningPeer();
    uint16_t port() const { return port_; }
    // The next client's connection; unopened when none came within waitMs.
    wits_tcp::Socket Accept(int waitMs = 3000);

private:
    wits_tcp::Socket listener_;
    uint16_t port_ = 0;
};

// A connection to 127.0.0.1 at port; unopened when it was refused.
wits_tcp::Socket ConnectToLoopback(uint16_t port);
void WriteText(const wits_tcp::Socket& socket, const std::string& text);
// What came until the text ended with terminator, the peer closed or waitMs passed.
std::string ReadUntil(const wits_tcp::Socket& socket, const std::string& terminator,
                      int waitMs = 3000);
// True when the far end closed the connection within waitMs (nothing else came).
bool ClosedByFarEnd(const wits_tcp::Socket& socket, int waitMs = 3000);
// A port on 127.0.0.1 where nobody listens.
uint16_t UnusedPort();

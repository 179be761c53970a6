// The WITS link's TCP side, until WITS over TCP is built: a TCP setting fails the open.
#include "wits/Wits.h"

int Wits::StartTcpClient()
{
    // Not yet built: connects the TCP client to the configured peer.
    return 0;
}

int Wits::StartTcpServer()
{
    // Not yet built: starts the server thread that accepts up to two clients.
    return 0;
}

void Wits::StopTcp()
{
    // Not yet built: stops the TCP client and the server thread.
}

void Wits::ServeTcpServer()
{
    // Not yet built: exchanges texts with the server thread's clients on each tick.
}

void Wits::PollTcpClient()
{
    // Not yet built: sends the block to the TCP peer and takes in its reply.
}

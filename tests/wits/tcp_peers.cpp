/*
 * Plays the far end of a TCP link on the loopback address, so tests can listen, connect, write,
 * read and detect a close. Each wait has a bound, so a silent program cannot hang a test. Failed
 * listens and incomplete writes throw, while timeouts come back as an empty socket, a partial text
 * or false.
 */
#include "TcpPeers.h"

#include <poll.h>
#include <sys/socket.h>

#include <chrono>
#include <stdexcept>

namespace {

constexpr wits_tcp::Octets kPeerLoopback{127, 0, 0, 1};

} // namespace

// Port 0 lets the system pick a free port, which is then read back for the test to use.
ListeningPeer::ListeningPeer() : listener_(wits_tcp::Listen(kPeerLoopback, 0, 8))
{
    if (!listener_.Open())
        throw std::runtime_error("listen on 127.0.0.1 failed");
    port_ = wits_tcp::BoundPort(listener_);
}

wits_tcp::Socket ListeningPeer::Accept(int waitMs)
{
    pollfd pfd{listener_.fd(), POLLIN, 0};
    if (poll(&pfd, 1, waitMs) <= 0)
        return wits_tcp::Socket();
    return wits_tcp::Socket(accept4(listener_.fd(), nullptr, nullptr, SOCK_CLOEXEC));
}

wits_tcp::Socket ConnectToLoopback(uint16_t port)
{
    return wits_tcp::ConnectBefore(kPeerLoopback, port,
                                   wits_tcp::Clock::now() + std::chrono::seconds(3));
}

void WriteText(const wits_tcp::Socket& socket, const std::string& text)
{
    if (wits_tcp::SendBefore(socket, text, wits_tcp::Clock::now() + std::chrono::seconds(3)) !=
        text.size())
        throw std::runtime_error("write to the program failed");
}

std::string ReadUntil(const wits_tcp::Socket& socket, const std::string& terminator, int waitMs)
{
    std::string text;
    const auto deadline = wits_tcp::Clock::now() + std::chrono::milliseconds(waitMs);
    // Reading one byte at a time leaves everything after the terminator in the socket for the next
    // call.
    while (!text.ends_with(terminator)) {
        pollfd pfd{socket.fd(), POLLIN, 0};
        if (poll(&pfd, 1, wits_tcp::MsUntil(deadline)) <= 0)
            break;
        char byte = 0;
        if (recv(socket.fd(), &byte, 1, 0) != 1)
            break;
        text += byte;
    }
    // After a timeout, close or error this is the part received so far, so callers must compare
    // the content.
    return text;
}

bool ClosedByFarEnd(const wits_tcp::Socket& socket, int waitMs)
{
    pollfd pfd{socket.fd(), POLLIN, 0};
    if (poll(&pfd, 1, waitMs) <= 0)
        return false;
    char byte = 0;
    // Zero from recv means an orderly close. Waiting data gives 1 and so false, and that byte is
    // consumed.
    return recv(socket.fd(), &byte, 1, MSG_DONTWAIT) == 0;
}

uint16_t UnusedPort()
{
    const wits_tcp::Socket probe = wits_tcp::Listen(kPeerLoopback, 0, 1);
    return wits_tcp::BoundPort(probe);
}

// Connects, listens and sends with deadlines: the system's blocking calls may wait minutes for a
// peer that drops the handshake, and no caller here may wait past its poll.
#include "wits/tcp/Sockets.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <limits>

namespace wits_tcp {

namespace {

sockaddr_in SocketAddress(const Octets& address, uint16_t port)
{
    sockaddr_in result{};
    result.sin_family = AF_INET;
    result.sin_port = htons(port);
    result.sin_addr.s_addr = htonl((uint32_t{address[0]} << 24) | (uint32_t{address[1]} << 16) |
                                   (uint32_t{address[2]} << 8) | uint32_t{address[3]});
    return result;
}

// Waits until a connect under way has ended. An interrupted poll goes round again with just the
// time that is left.
bool ConnectedBefore(int fd, Clock::time_point deadline)
{
    for (;;) {
        const int wait = MsUntil(deadline);
        if (wait <= 0)
            return false;
        pollfd pfd{fd, POLLOUT, 0};
        const int ready = poll(&pfd, 1, wait);
        if (ready > 0)
            break;
        if (ready < 0 && errno != EINTR)
            return false;
    }
    // Writable means only that the attempt is over; a refused connect wakes the poll too, and
    // SO_ERROR tells the two apart.
    int error = 0;
    socklen_t size = sizeof error;
    return getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
}

} // namespace

// Closes the descriptor held so far before taking the new one; without the self check a self-move
// would close the socket it should keep.
Socket& Socket::operator=(Socket&& other) noexcept
{
    if (this != &other) {
        Close();
        fd_ = other.Release();
    }
    return *this;
}

void Socket::Close()
{
    if (fd_ >= 0)
        ::close(fd_);
    // Forgetting the number makes a second Close harmless; the system may already have given it to
    // another descriptor.
    fd_ = -1;
}

// The caller now owns the descriptor and must close it.
int Socket::Release()
{
    const int fd = fd_;
    fd_ = -1;
    return fd;
}

// If eventfd fails the descriptor is -1 and Ready() answers false.
Doorbell::Doorbell() : fd_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

void Doorbell::Ring()
{
    const uint64_t one = 1;
    // The counter only saturates when nobody reads it any more.
    [[maybe_unused]] const ssize_t written = write(fd_.fd(), &one, sizeof one);
}

// One read resets the counter, so several rings before it count as one wake-up; with none pending
// it returns at once.
void Doorbell::Clear()
{
    uint64_t rings = 0;
    [[maybe_unused]] const ssize_t got = read(fd_.fd(), &rings, sizeof rings);
}

// Rounds up, so 0.4 ms left gives 1; rounding down would give 0 and end a wait before its
// deadline.
int MsUntil(Clock::time_point deadline)
{
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    return static_cast<int>(std::clamp<int64_t>(left.count(), 0, std::numeric_limits<int>::max()));
}

Socket ConnectBefore(const Octets& address, uint16_t port, Clock::time_point deadline)
{
    Socket socket(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!socket.Open())
        return socket;
    const sockaddr_in peer = SocketAddress(address, port);
    if (connect(socket.fd(), reinterpret_cast<const sockaddr*>(&peer), sizeof peer) == 0)
        return socket;
    // EINPROGRESS is the normal answer of a non-blocking connect; any other error, or a missed
    // deadline, closes the socket as it goes out of scope.
    if (errno == EINPROGRESS && ConnectedBefore(socket.fd(), deadline)) {
        const int on = 1;
        setsockopt(socket.fd(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        return socket;
    }
    return Socket();
}

Socket Listen(const Octets& address, uint16_t port, int backlog)
{
    Socket socket(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!socket.Open())
        return socket;
    const int on = 1;
    // Lets a restarted server bind its port while old connections still linger in TIME_WAIT.
    setsockopt(socket.fd(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    const sockaddr_in local = SocketAddress(address, port);
    if (bind(socket.fd(), reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0 ||
        listen(socket.fd(), backlog) != 0)
        return Socket();
    return socket;
}

// Answers 0 on failure, which is never the port of a bound socket.
uint16_t BoundPort(const Socket& socket)
{
    sockaddr_in local{};
    socklen_t size = sizeof local;
    if (getsockname(socket.fd(), reinterpret_cast<sockaddr*>(&local), &size) != 0)
        return 0;
    return ntohs(local.sin_port);
}

// A full send buffer and a broken connection both give 0. MSG_NOSIGNAL keeps a vanished peer from
// raising SIGPIPE, which would end the process.
std::size_t SendNow(const Socket& socket, std::string_view text)
{
    const ssize_t sent = send(socket.fd(), text.data(), text.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    return sent > 0 ? static_cast<std::size_t>(sent) : 0;
}

// Sends first and waits only when the socket takes nothing: if 200 of 300 bytes go out, the next
// send starts at byte 200. A result below text.size() means an error, a failed wait or the
// deadline.
std::size_t SendBefore(const Socket& socket, std::string_view text, Clock::time_point deadline)
{
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t sent = send(socket.fd(), text.data() + done, text.size() - done,
                                  MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent > 0) {
            done += static_cast<std::size_t>(sent);
            continue;
        }
        if (sent < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
            return done;
        pollfd pfd{socket.fd(), POLLOUT, 0};
        if (poll(&pfd, 1, MsUntil(deadline)) <= 0)
            return done;
    }
    return done;
}

std::string DottedText(const Octets& address)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d.%d.%d.%d", address[0], address[1], address[2],
                  address[3]);
    return text;
}

bool ParseDotted(std::string_view text, Octets& address)
{
    Octets parsed{};
    const char* at = text.data();
    const char* const end = text.data() + text.size();
    for (std::size_t i = 0; i < parsed.size(); ++i) {
        if (i > 0) {
            if (at == end || *at != '.')
                return false;
            ++at;
        }
        unsigned value = 256;
        const auto [next, error] = std::from_chars(at, end, value);
        if (error != std::errc() || next == at || value > 255)
            return false;
        parsed[i] = static_cast<uint8_t>(value);
        at = next;
    }
    if (at != end)
        return false;
    address = parsed;
    return true;
}

} // namespace wits_tcp

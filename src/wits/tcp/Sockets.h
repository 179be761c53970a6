#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The few socket steps the WITS links' TCP sides share, over POSIX sockets. Every socket is
// non-blocking and closed on exec; every wait has a deadline.
namespace wits_tcp {

using Clock = std::chrono::steady_clock;
using Octets = std::array<uint8_t, 4>;

// A socket descriptor that closes itself.
class Socket {
public:
    Socket() = default;
    explicit Socket(int fd) : fd_(fd) {}
    ~Socket() { Close(); }
    Socket(Socket&& other) noexcept : fd_(other.Release()) {}
    Socket& operator=(Socket&& other) noexcept;
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    int fd() const { return fd_; }
    bool Open() const { return fd_ >= 0; }
    void Close();
    int Release();

private:
    int fd_ = -1;
};

// An eventfd that another thread rings to wake a poll() at once.
class Doorbell {
public:
    Doorbell();
    int fd() const { return fd_.fd(); }
    bool Ready() const { return fd_.Open(); }
    void Ring();
    void Clear();

private:
    Socket fd_;
};

// Connects to address:port; an unconnected socket when the deadline passed first or it failed.
Socket ConnectBefore(const Octets& address, uint16_t port, Clock::time_point deadline);
// A listening socket bound to address:port with the backlog; unopened on failure.
Socket Listen(const Octets& address, uint16_t port, int backlog);
// The port a listening socket was given (for port 0).
uint16_t BoundPort(const Socket& socket);
// Sends all of text before the deadline; the bytes sent.
std::size_t SendBefore(const Socket& socket, std::string_view text, Clock::time_point deadline);
// Sends what the socket takes now without waiting; the bytes sent.
std::size_t SendNow(const Socket& socket, std::string_view text);
// Milliseconds to the deadline for poll(), never below 0.
int MsUntil(Clock::time_point deadline);

// "a.b.c.d" of the octets.
std::string DottedText(const Octets& address);
// The octets of "a.b.c.d"; false when the text is not such an address.
bool ParseDotted(std::string_view text, Octets& address);

} // namespace wits_tcp

#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "wits/tcp/Sockets.h"

// The TCP client of a WITS link: its I/O thread connects, sends the poll's text and takes the
// reply, each step before a deadline that ends well inside the poll period; the poll hands over
// a request and later takes the outcome, and never waits on the network itself. A client made
// with a notice calls it on its thread as each outcome comes, so the outcome is taken at once.
class TextClient {
public:
    using Notice = std::function<void()>;

    struct Request {
        std::string text;                 // empty: connect, then only receive
        bool closeAfter = false;          // a new connection for the next request
        std::size_t longestReply = 0;     // 0: nothing is received
    };
    struct Outcome {
        bool connected = false;           // false: the connect failed, nothing was sent
        std::size_t sent = 0;
        std::string reply;
    };

    static constexpr std::chrono::milliseconds kConnectWithin{1000};
    static constexpr std::chrono::milliseconds kExchangeWithin{1500};

    TextClient(wits_tcp::Octets address, uint16_t port, Notice notice = {});
    ~TextClient();
    TextClient(const TextClient&) = delete;
    TextClient& operator=(const TextClient&) = delete;

    bool Start();
    // Ends the thread (a wait under way ends at once), joins it and closes the socket.
    void Stop();
    // False while the previous request has no outcome yet.
    bool Ask(Request request);
    // The outcome of the last request once it is there.
    std::optional<Outcome> Take();
    // Only for a link's start, which must say at once whether the peer is there.
    std::optional<Outcome> WaitFor(std::chrono::milliseconds bound);
    bool Connected() const { return connected_.load(); }
    // No request is under way.
    bool Idle();

private:
    void Run();
    Outcome Exchange(const Request& request);
    std::string ReceiveReply(std::size_t longest, wits_tcp::Clock::time_point deadline);
    // Sleeps until fd is readable (true), the deadline passes or a stop comes (false).
    bool WaitReadable(int fd, wits_tcp::Clock::time_point deadline);

    wits_tcp::Octets address_;
    uint16_t port_;
    Notice notice_;
    wits_tcp::Socket socket_;
    wits_tcp::Doorbell doorbell_;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> connected_{false};

    std::mutex mutex_;
    std::condition_variable done_;
    std::optional<Request> request_;
    std::optional<Outcome> outcome_;
    bool underWay_ = false;
};

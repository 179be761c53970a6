// The WITS links' TCP clients: one exchange per request on the client's own thread.
#include "wits/tcp/TextClient.h"

#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <utility>

#include "wits/tcp/TextStream.h"

TextClient::TextClient(wits_tcp::Octets address, uint16_t port, Notice notice)
    : address_(address), port_(port), notice_(std::move(notice))
{
}

// The thread uses the members, so it must be joined before they are destroyed.
TextClient::~TextClient()
{
    Stop();
}

// Fails when the thread already runs or the doorbell could not be made. Clearing stop_ lets a
// stopped client start again.
bool TextClient::Start()
{
    if (thread_.joinable() || !doorbell_.Ready())
        return false;
    stop_ = false;
    try {
        thread_ = std::thread([this] { Run(); });
    } catch (const std::system_error&) {
        return false;
    }
    return true;
}

// The flag is set before the ring so that the woken thread sees it. The socket is closed after the
// join, because the thread uses it without a lock. An outcome not yet taken stays available.
void TextClient::Stop()
{
    if (thread_.joinable()) {
        stop_ = true;
        doorbell_.Ring();
        thread_.join();
    }
    socket_.Close();
    connected_ = false;
    const std::lock_guard lock(mutex_);
    request_.reset();
    underWay_ = false;
}

// A refused request is dropped, not queued. An accepted one discards any outcome that was not
// taken, so a later Take cannot return an old reply.
bool TextClient::Ask(Request request)
{
    {
        const std::lock_guard lock(mutex_);
        if (underWay_)
            return false;
        underWay_ = true;
        outcome_.reset();
        request_ = std::move(request);
    }
    doorbell_.Ring();
    return true;
}

bool TextClient::Idle()
{
    const std::lock_guard lock(mutex_);
    return !underWay_;
}

std::optional<TextClient::Outcome> TextClient::Take()
{
    const std::lock_guard lock(mutex_);
    std::optional<Outcome> outcome = std::move(outcome_);
    // Moving from an optional leaves it engaged, so without the reset the next Take would return
    // an emptied outcome.
    outcome_.reset();
    return outcome;
}

// Empty when the bound passes first; the request goes on, and its outcome can still be taken
// later.
std::optional<TextClient::Outcome> TextClient::WaitFor(std::chrono::milliseconds bound)
{
    std::unique_lock lock(mutex_);
    done_.wait_for(lock, bound, [this] { return outcome_.has_value(); });
    std::optional<Outcome> outcome = std::move(outcome_);
    outcome_.reset();
    return outcome;
}

void TextClient::Run()
{
    while (!stop_) {
        pollfd bell{doorbell_.fd(), POLLIN, 0};
        if (poll(&bell, 1, -1) < 0 && errno != EINTR)
            return;
        doorbell_.Clear();
        // The request is moved out under the lock and exchanged without it, so Ask, Take and Idle
        // do not wait for the network.
        std::optional<Request> request;
        {
            const std::lock_guard lock(mutex_);
            request.swap(request_);
        }
        // A ring may find no request, for instance when an earlier wake-up already took it.
        if (stop_ || !request)
            continue;
        Outcome outcome = Exchange(*request);
        {
            const std::lock_guard lock(mutex_);
            outcome_ = std::move(outcome);
            underWay_ = false;
            done_.notify_all();
        }
        // Called with the lock released, so the notice may itself call Take or Ask without a
        // deadlock.
        if (notice_)
            notice_();
    }
}

// Reuses the open connection if there is one. Both deadlines count from the same start: a connect
// that takes 900 ms leaves 600 ms of the 1500 for sending and receiving.
TextClient::Outcome TextClient::Exchange(const Request& request)
{
    const auto start = wits_tcp::Clock::now();
    Outcome outcome;
    if (!socket_.Open())
        socket_ = wits_tcp::ConnectBefore(address_, port_, start + kConnectWithin);
    connected_ = socket_.Open();
    if (!socket_.Open())
        return outcome;
    outcome.connected = true;
    const auto deadline = start + kExchangeWithin;
    if (request.text.empty()) {
        // A device that sends on its own is heard without a poll.
        if (request.longestReply > 0)
            outcome.reply = ReceiveReply(request.longestReply, deadline);
        connected_ = socket_.Open();
        return outcome;
    }
    outcome.sent = wits_tcp::SendBefore(socket_, request.text, deadline);
    if (outcome.sent == 0) {
        // A peer that has gone takes no more: the next request connects anew.
        socket_.Close();
    } else {
        outcome.reply = ReceiveReply(request.longestReply, deadline);
    }
    if (request.closeAfter)
        socket_.Close();
    connected_ = socket_.Open();
    return outcome;
}

// Ends at a complete text, the length limit, the deadline, a stop or a closed peer, and returns
// whatever came by then. A limit of 0 skips the loop; with a limit of 1500 and 1024 bytes in hand,
// at most 476 more are read.
std::string TextClient::ReceiveReply(std::size_t longest, wits_tcp::Clock::time_point deadline)
{
    std::string reply;
    char bytes[1024];
    while (reply.size() < longest && WitsTextEnd(reply) == std::string::npos) {
        if (!WaitReadable(socket_.fd(), deadline))
            break;
        const std::size_t want = std::min(sizeof bytes, longest - reply.size());
        const ssize_t got = recv(socket_.fd(), bytes, want, 0);
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
            continue;
        if (got <= 0) {
            // The peer closed its end: what came is the reply, and the next request reconnects.
            socket_.Close();
            break;
        }
        reply.append(bytes, static_cast<std::size_t>(got));
    }
    return reply;
}

bool TextClient::WaitReadable(int fd, wits_tcp::Clock::time_point deadline)
{
    for (;;) {
        const int wait = wits_tcp::MsUntil(deadline);
        if (wait <= 0 || stop_)
            return false;
        pollfd fds[2] = {{fd, POLLIN, 0}, {doorbell_.fd(), POLLIN, 0}};
        const int ready = poll(fds, 2, wait);
        if (ready < 0 && errno != EINTR)
            return false;
        // A ring during the wait is cleared so that it does not wake every following poll; the
        // wait goes on unless stop_ is set.
        if (fds[1].revents & POLLIN)
            doorbell_.Clear();
        if (stop_)
            return false;
        // Hang-up and error count as readable, so that recv runs and reports the closed connection
        // to ReceiveReply.
        if (fds[0].revents & (POLLIN | POLLHUP | POLLERR))
            return true;
    }
}

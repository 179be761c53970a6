// The WITS links' TCP servers: the I/O thread, its client slots and the hand-over to the poll.
#include "wits/tcp/TextServer.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <system_error>

#include "wellfile/records/FormatText.h"

// Builds one block with "&&" opening it and "!!" closing it: a lagDepth of 1200 and a totalGas of
// 35 give the lines "01391200" and "014035", the number following its four-digit code with no
// space.
void BuildServerReply(std::string& text, int32_t lagDepth, int32_t totalGas)
{
    text = FormatText("&&\r\n0139%d\r\n0140%d\r\n!!\r\n", lagDepth, totalGas);
}

// The third parameter is ignored but kept, so that both builders can be called with the same
// arguments.
void BuildTgaServerReply(std::string& text, int32_t lagDepth, int32_t)
{
    text = FormatText("&&\r\n0139%d\r\n!!\r\n", lagDepth);
}

TextServer::TextServer(Options options) : options_(std::move(options))
{
    // The number of slots is fixed here, and Serve relies on it: slot i belongs to entry i + 2 of
    // its poll list.
    slots_.resize(options_.clientSlots);
}

TextServer::~TextServer()
{
    // A std::thread destroyed while still joinable ends the program, so the thread is joined
    // first.
    Stop();
}

TextServer::Started TextServer::Start()
{
    // Without a working doorbell Stop could not wake the thread out of its endless poll, so the
    // server does not start at all.
    if (Running() || !doorbell_.Ready())
        return Started::kNoSocket;
    listener_ = wits_tcp::Listen(options_.bind.address, options_.port, options_.backlog);
    if (!listener_.Open())
        return Started::kNoSocket;
    port_ = wits_tcp::BoundPort(listener_);
    // Cleared before the thread exists; after an earlier Stop it is still true, and Serve would
    // return at once.
    stop_ = false;
    try {
        thread_ = std::thread([this] { Serve(); });
    } catch (const std::system_error&) {
        listener_.Close();
        return Started::kNoThread;
    }
    return Started::kListening;
}

// Can be called repeatedly or without a Start. The listener and slots are touched only after the
// join, because the I/O thread uses them without a lock.
void TextServer::Stop()
{
    if (thread_.joinable()) {
        // Set before the ring, so that the woken thread finds it true.
        stop_ = true;
        doorbell_.Ring();
        thread_.join();
    }
    listener_.Close();
    for (Slot& slot : slots_)
        Free(slot);
}

void TextServer::PublishReply(int32_t lagDepth, int32_t totalGas)
{
    replyLagDepth_.store(lagDepth);
    replyTotalGas_.store(totalGas);
}

std::string TextServer::ReplyText() const
{
    std::string text;
    options_.reply(text, replyLagDepth_.load(), replyTotalGas_.load());
    return text;
}

// Moves the waiting texts and notes out under the lock, which makes room for the I/O thread again.
// The status is copied and stays for the next call.
TextServer::Taken TextServer::Take()
{
    Taken taken;
    const std::lock_guard lock(mutex_);
    taken.texts.assign(std::make_move_iterator(texts_.begin()),
                       std::make_move_iterator(texts_.end()));
    texts_.clear();
    taken.notes.swap(notes_);
    taken.status = status_;
    return taken;
}

std::string TextServer::Status() const
{
    const std::lock_guard lock(mutex_);
    return status_;
}

void TextServer::Serve()
{
    std::vector<pollfd> fds;
    while (!stop_) {
        // Rebuilt on each round because Accept and Receive change the sockets: entry 0 is the
        // doorbell, entry 1 the listener, and the slots follow.
        fds.assign({{doorbell_.fd(), POLLIN, 0}, {listener_.fd(), POLLIN, 0}});
        for (const Slot& slot : slots_)
            fds.push_back({slot.socket.fd(), static_cast<short>(slot.socket.Open() ? POLLIN : 0), 0});
        // No time-out: an idle server sleeps until a client or the stop wakes it.
        if (poll(fds.data(), fds.size(), -1) < 0) {
            // EINTR means only that a signal broke the wait, so the round starts again; another
            // error ends the loop.
            if (errno == EINTR)
                continue;
            return;
        }
        // A doorbell left rung would make each following poll return at once.
        if (fds[0].revents & POLLIN)
            doorbell_.Clear();
        if (stop_)
            return;
        if (fds[1].revents & POLLIN)
            Accept();
        // A hang-up or error goes to Receive as well, where recv reports it and the slot is freed.
        for (std::size_t i = 0; i < slots_.size(); ++i)
            if (fds[i + 2].revents & (POLLIN | POLLHUP | POLLERR))
                Receive(slots_[i]);
    }
}

void TextServer::Accept()
{
    sockaddr_in peer{};
    socklen_t size = sizeof peer;
    wits_tcp::Socket client(accept4(listener_.fd(), reinterpret_cast<sockaddr*>(&peer), &size,
                                    SOCK_NONBLOCK | SOCK_CLOEXEC));
    if (!client.Open())
        return;
    // In host order the first octet is the top byte, so the shifts yield the octets in dotted
    // order.
    const uint32_t host = ntohl(peer.sin_addr.s_addr);
    const wits_tcp::Octets octets{static_cast<uint8_t>(host >> 24),
                                  static_cast<uint8_t>(host >> 16),
                                  static_cast<uint8_t>(host >> 8), static_cast<uint8_t>(host)};
    // With no allowedPeer set, a client from anywhere may take a slot.
    if (options_.bind.allowedPeer && *options_.bind.allowedPeer != octets) {
        Note("Refused " + wits_tcp::DottedText(octets) + ": not the allowed peer");
        return;
    }
    for (Slot& slot : slots_) {
        if (slot.socket.Open())
            continue;
        const int on = 1;
        // Sends the short replies at once instead of holding them back to fill a packet.
        setsockopt(client.fd(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        slot.socket = std::move(client);
        slot.peer = octets;
        slot.stream.Clear();
        ++connected_;
        return;
    }
    Note("Refused " + wits_tcp::DottedText(octets) + ": no free client slot");
}

void TextServer::Receive(Slot& slot)
{
    char bytes[kLongestText];
    const ssize_t got = recv(slot.socket.fd(), bytes, sizeof bytes, 0);
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
        return;
    // Zero means the client closed its side; a negative value here is a real error, as the
    // harmless ones returned above.
    if (got <= 0) {
        Free(slot);
        return;
    }
    std::deque<std::string> complete;
    slot.stream.Add(std::string_view(bytes, static_cast<std::size_t>(got)), complete);
    if (complete.empty())
        return;
    // Built once for the batch, then sent once for each complete text, even one that the full
    // queue refused.
    const std::string reply = ReplyText();
    for (std::string& text : complete) {
        {
            // The lock ends before SendNow, so the poll's Take never waits for a socket.
            const std::lock_guard lock(mutex_);
            status_ = FormatText(options_.statusFormat, slot.peer[0], slot.peer[1], slot.peer[2],
                                 slot.peer[3], static_cast<int>(port_));
            if (texts_.size() < kMostQueued)
                texts_.push_back(std::move(text));
            else if (notes_.size() < kMostQueued)
                notes_.push_back("Text refused: " + std::to_string(kMostQueued) +
                                 " texts wait for the poll");
        }
        (void)wits_tcp::SendNow(slot.socket, reply);
    }
}

void TextServer::Free(Slot& slot)
{
    // An already closed slot is passed over, so connected_ drops once per connection although Stop
    // frees every slot.
    if (!slot.socket.Open())
        return;
    slot.socket.Close();
    slot.stream.Clear();
    --connected_;
}

// Locks mutex_ itself; Receive already holds it when it refuses a text and therefore adds to
// notes_ directly.
void TextServer::Note(std::string text)
{
    const std::lock_guard lock(mutex_);
    // A poll that does not come does not let a flood of refusals grow without end.
    if (notes_.size() < kMostQueued)
        notes_.push_back(std::move(text));
}

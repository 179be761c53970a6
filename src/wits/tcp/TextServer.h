#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "wits/tcp/ServerBind.h"
#include "wits/tcp/Sockets.h"
#include "wits/tcp/TextStream.h"

// The TCP server of a WITS link: one I/O thread accepts up to its number of clients, cuts what
// each sends into whole texts, answers every text with the reply built from the values the
// link's poll published last, and queues the texts for that poll. The thread sleeps in poll()
// until a socket or the doorbell wakes it; nothing it holds is touched by the poll but the
// queue (under the lock) and the reply values (atomics).
class TextServer {
public:
    // Writes the reply block for the published lag depth and total gas into text.
    using ReplyBuilder = void (*)(std::string& text, int32_t lagDepth, int32_t totalGas);

    struct Options {
        uint16_t port = 0;
        ServerBind bind;
        std::size_t clientSlots = 1;
        int backlog = 1;
        ReplyBuilder reply = nullptr;
        // printf format of the status text, given the peer's octets and the listening port.
        const char* statusFormat = "";
    };

    // What the poll takes: the texts in the order they came, what the thread has to say for
    // the incoming traffic log (refused peers) and the last status text.
    struct Taken {
        std::vector<std::string> texts;
        std::vector<std::string> notes;
        std::string status;
    };

    static constexpr std::size_t kLongestText = 1000;
    // Texts waiting for the poll; more are refused (and noted) rather than overwriting one.
    static constexpr std::size_t kMostQueued = 64;

    explicit TextServer(Options options);
    ~TextServer();
    TextServer(const TextServer&) = delete;
    TextServer& operator=(const TextServer&) = delete;

    enum class Started { kListening, kNoSocket, kNoThread };
    // Binds, listens and starts the thread; nothing runs unless it answers kListening.
    Started Start();
    // Wakes the thread, joins it and closes the listening socket and every client's.
    void Stop();
    bool Running() const { return thread_.joinable(); }
    uint16_t Port() const { return port_; }

    void PublishReply(int32_t lagDepth, int32_t totalGas);
    std::string ReplyText() const;
    Taken Take();
    // The status text alone, for the traffic log of a poll that took no text.
    std::string Status() const;
    std::size_t ConnectedClients() const { return connected_.load(); }

private:
    struct Slot {
        wits_tcp::Socket socket;
        wits_tcp::Octets peer{};
        TextStream stream{kLongestText};
    };

    void Serve();
    void Accept();
    void Receive(Slot& slot);
    void Free(Slot& slot);
    void Note(std::string text);

    Options options_;
    uint16_t port_ = 0;
    wits_tcp::Socket listener_;
    wits_tcp::Doorbell doorbell_;
    std::vector<Slot> slots_;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::atomic<std::size_t> connected_{0};
    std::atomic<int32_t> replyLagDepth_{0};
    std::atomic<int32_t> replyTotalGas_{0};

    mutable std::mutex mutex_;
    std::deque<std::string> texts_;
    std::vector<std::string> notes_;
    std::string status_;
};

// The WITS link's reply: "&&", "0139" and the lag depth, "0140" and the total gas, "!!".
void BuildServerReply(std::string& text, int32_t lagDepth, int32_t totalGas);
// The analyser link's reply: "&&", "0139" and the lag depth, "!!".
void BuildTgaServerReply(std::string& text, int32_t lagDepth, int32_t totalGas);

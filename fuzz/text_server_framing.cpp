// The WITS links' TCP text server cutting what clients send into whole texts: a server on
// 127.0.0.1 takes one client whose bytes come in the segments the input gives, and once the
// client has gone, every text the poll takes must be what was sent, in order, each ended by
// "!!" and its line end or cut at the longest text, and what is left unsent as a text must be
// no whole text. The input is the segments, each after one byte of its length.
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "support/FuzzInput.h"
#include "wits/tcp/TextServer.h"

namespace {

// Far beyond what the server takes to read a few kilobytes: a wait this long means it hangs.
constexpr auto kHangBound = std::chrono::seconds(4);

TextServer& Server()
{
    static TextServer* server = [] {
        TextServer::Options options;
        options.port = 0;                 // any free port
        options.clientSlots = 1;
        options.reply = BuildServerReply;
        options.statusFormat = "Client %d.%d.%d.%d On port %d";
        auto* made = new TextServer(options);
        if (made->Start() != TextServer::Started::kListening)
            std::abort();
        return made;
    }();
    return *server;
}

// A connect that the fuzzer's own timer interrupts goes on by itself: it has ended when the
// socket can be written to, with its outcome in the socket's error.
bool ConnectedAfterInterrupt(int client)
{
    pollfd pfd{client, POLLOUT, 0};
    while (poll(&pfd, 1, -1) < 0)
        if (errno != EINTR)
            return false;
    int error = 0;
    socklen_t size = sizeof error;
    if (getsockopt(client, SOL_SOCKET, SO_ERROR, &error, &size) != 0)
        return false;
    errno = error;
    return error == 0;
}

int Connect(uint16_t port)
{
    const int client = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(client, reinterpret_cast<const sockaddr*>(&to), sizeof to) != 0 &&
        !(errno == EINTR && ConnectedAfterInterrupt(client))) {
        std::perror("connect to the text server");
        std::abort();
    }
    const int on = 1;
    setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return client;
}

// Sends the whole segment; the fuzzer's own timer may interrupt a send that waits for room.
void SendAll(int client, std::string_view segment)
{
    while (!segment.empty()) {
        const ssize_t put = send(client, segment.data(), segment.size(), MSG_NOSIGNAL);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            std::abort();
        segment.remove_prefix(static_cast<std::size_t>(put));
    }
}

void WaitUntil(bool (*condition)(TextServer&))
{
    const auto deadline = std::chrono::steady_clock::now() + kHangBound;
    while (!condition(Server())) {
        if (std::chrono::steady_clock::now() > deadline)
            std::abort();
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
}

// The text runs to its first "!!" and the line end that came with it, and no further.
bool EndsAtItsFirstClose(std::string_view text)
{
    const std::size_t close = text.find("!!");
    if (close == std::string_view::npos)
        return false;
    const std::string_view after = text.substr(close + 2);
    return after.empty() || after == "\r" || after == "\n" || after == "\r\n";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    fuzz::FuzzInput input(data, size);
    TextServer& server = Server();
    const int client = Connect(server.Port());
    WaitUntil([](TextServer& s) { return s.ConnectedClients() == 1; });
    std::string sent;
    while (!input.Left().empty()) {
        const std::string_view segment = input.Take(input.Byte());
        SendAll(client, segment);
        sent.append(segment);
    }
    // The end of the stream, without closing: a close with the server's replies unread would
    // reset the connection, and the server could lose what it had not read yet.
    shutdown(client, SHUT_WR);
    // The server has read everything once it has seen the stream end.
    WaitUntil([](TextServer& s) { return s.ConnectedClients() == 0; });
    // Everything is read: the connection is dropped at once, rather than left waiting on this
    // side for a minute, which a few hundred inputs a second would run the ports out with.
    const linger reset{1, 0};
    setsockopt(client, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    close(client);

    const TextServer::Taken taken = server.Take();
    std::string joined;
    for (const std::string& text : taken.texts) {
        if (text.empty() || text.size() > TextServer::kLongestText ||
            (!EndsAtItsFirstClose(text) && text.size() != TextServer::kLongestText))
            std::abort();
        joined += text;
    }
    if (sent.compare(0, joined.size(), joined) != 0)
        std::abort();
    // Texts beyond those the poll may queue are refused and noted; all others were taken.
    const std::string left = sent.substr(joined.size());
    if (taken.notes.empty() && WitsTextEnd(left) != std::string::npos)
        std::abort();
    return 0;
}

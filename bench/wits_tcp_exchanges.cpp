// The WITS links' TCP sides over 127.0.0.1: one client exchange of a block, one server reply to
// a 1,000-byte message, and the CPU an idle server takes. Each exchange should stay far below
// 1 % of the 2-s poll (20 ms); an idle server should take next to no CPU (no 1-ms wake-ups).
#include <benchmark/benchmark.h>

#include <poll.h>
#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "ProcessCpu.h"
#include "wits/tcp/Sockets.h"
#include "wits/tcp/TextClient.h"
#include "wits/tcp/TextServer.h"
#include "wits/tcp/TextStream.h"

namespace {

// Times WITS exchanges over loopback sockets from both ends. For the client side, a rig thread
// accepts one connection and answers complete blocks while TextClient asks and waits for the
// outcome. For the server side, a plain socket sends a message to TextServer and counts the
// reply's bytes back in. The last benchmark leaves such a connection silent and samples the
// process's CPU time around sleeps.
constexpr wits_tcp::Octets kBenchLoopback{127, 0, 0, 1};
const std::string kBenchBlock = "&&\r\n01105000.0\r\n01393000\r\n01401.0\r\n!!\r\n";
const std::string kBenchReply = "&&\r\n01105000.0\r\n!!\r\n";

// A rig system that answers every block it reads, on a thread of its own.
class AnsweringRig {
public:
    // Port 0 lets the system pick a free port, so the number has to be read back before a client
    // can connect.
    AnsweringRig() : listener_(wits_tcp::Listen(kBenchLoopback, 0, 1))
    {
        port_ = wits_tcp::BoundPort(listener_);
        thread_ = std::thread([this] { Serve(); });
    }
    // The flag must be set before the join. The polls in Serve() time out after 50 ms, so the
    // thread sees it even when no data comes.
    ~AnsweringRig()
    {
        stop_ = true;
        thread_.join();
    }
    uint16_t port() const { return port_; }

private:
    void Serve()
    {
        pollfd pfd{listener_.fd(), POLLIN, 0};
        while (!stop_ && poll(&pfd, 1, 50) <= 0) {
        }
        if (stop_)
            return;
        const wits_tcp::Socket client(accept4(listener_.fd(), nullptr, nullptr, SOCK_NONBLOCK));
        std::string pending;
        char bytes[1024];
        while (!stop_) {
            pollfd in{client.fd(), POLLIN, 0};
            if (poll(&in, 1, 50) <= 0)
                continue;
            const ssize_t got = recv(client.fd(), bytes, sizeof bytes, 0);
            if (got <= 0)
                return;
            pending.append(bytes, static_cast<std::size_t>(got));
            // TCP may deliver a block in pieces, so the bytes gather here until an end is found;
            // only then is one reply sent.
            if (WitsTextEnd(pending) == std::string::npos)
                continue;
            pending.clear();
            (void)wits_tcp::SendNow(client, kBenchReply);
        }
    }

    wits_tcp::Socket listener_;
    uint16_t port_ = 0;
    std::thread thread_;
    std::atomic<bool> stop_{false};
};

void ClientExchangeOfOneBlock(benchmark::State& state)
{
    AnsweringRig rig;
    // Declared after the rig, so it is destroyed first, while the rig's thread can still be
    // running.
    TextClient client(kBenchLoopback, rig.port());
    client.Start();
    for (auto _ : state) {
        client.Ask({kBenchBlock, false, 5000});
        const auto outcome = client.WaitFor(std::chrono::seconds(2));
        if (!outcome || outcome->reply != kBenchReply)
            state.SkipWithError("no reply");
    }
}
BENCHMARK(ClientExchangeOfOneBlock)->Unit(benchmark::kMicrosecond);

TextServer::Options BenchServerOptions()
{
    TextServer::Options options;
    options.clientSlots = 2;
    options.backlog = 2;
    options.reply = BuildServerReply;
    options.statusFormat = "Client %d.%d.%d.%d On port %d";
    return options;
}

void ServerReplyToA1000ByteMessage(benchmark::State& state)
{
    TextServer server(BenchServerOptions());
    server.Start();
    server.PublishReply(3000, 1);
    const wits_tcp::Socket client = wits_tcp::ConnectBefore(
        kBenchLoopback, server.Port(), wits_tcp::Clock::now() + std::chrono::seconds(1));
    std::string message = "&&\r\n";
    while (message.size() < 1000 - 4)
        message += "0110123456.0\r\n";
    // The lines are 14 bytes each: 4 + 71 * 14 = 998, cut here to 996, and the 4-byte end mark
    // makes exactly 1,000.
    message.resize(1000 - 4);
    message += "!!\r\n";
    // Its length is what tells the loop below that a whole reply has arrived, so it is read after
    // publishing.
    const std::string reply = server.ReplyText();
    char bytes[256];
    for (auto _ : state) {
        (void)wits_tcp::SendBefore(client, message, wits_tcp::Clock::now() + std::chrono::seconds(1));
        std::size_t got = 0;
        while (got < reply.size()) {
            pollfd in{client.fd(), POLLIN, 0};
            if (poll(&in, 1, 1000) <= 0)
                break;
            const ssize_t n = recv(client.fd(), bytes, sizeof bytes, 0);
            if (n <= 0)
                break;
            got += static_cast<std::size_t>(n);
        }
        // Taking the message out is kept off the clock, leaving only the exchange measured.
        state.PauseTiming();
        (void)server.Take();
        state.ResumeTiming();
    }
}
BENCHMARK(ServerReplyToA1000ByteMessage)->Unit(benchmark::kMicrosecond);

// CPU time the process spends per second while a server with one connected client idles.
void IdleServerCpu(benchmark::State& state)
{
    TextServer server(BenchServerOptions());
    server.Start();
    const wits_tcp::Socket client = wits_tcp::ConnectBefore(
        kBenchLoopback, server.Port(), wits_tcp::Clock::now() + std::chrono::seconds(1));
    double cpu = 0;
    for (auto _ : state) {
        const double before = ProcessCpuSeconds();
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        cpu += ProcessCpuSeconds() - before;
    }
    // Each iteration sleeps 0.2 s, so five cover one second: 0.003 s of CPU in total gives 3 ms
    // per second.
    state.counters["cpu_ms_per_s"] =
        benchmark::Counter(cpu * 1000 / (0.2 * static_cast<double>(state.iterations())));
}
// The count is fixed because the library otherwise sizes runs by CPU time, which a sleeping loop
// hardly uses.
BENCHMARK(IdleServerCpu)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

// The WITS link taking in a 1,000-byte serial reply (read from the driver, NaN check, parse,
// readouts), beside the whole round trip of a poll over a pseudo-terminal with a WITS peer.
// Goal: the intake under 1 % of the 2-second poll, 20 ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "BenchFolder.h"
#include "BenchDriverPort.h"
#include "WitsReplyText.h"
#include "PtyPeer.h"
#include "app/LogWindow.h"
#include "gasmon/GASMONCFG.h"
#include "gasmon/GasInstruments.h"
#include "wits/Wits.h"

namespace {

// A window whose WITS link runs on COM 2, a pseudo-terminal the benchmark answers from.
class LinkOnPty {
public:
    LinkOnPty()
        : folder_(MakeBenchFolder()), window_(ui::MessageQueue::Delivery::Manual),
          ports_(folder_ + "config", "COM2", peer_.path())
    {
        std::filesystem::create_directories(folder_ + "data/wits");
        window_.dataFolder = folder_ + "data/";
        window_.witsFolder = folder_ + "data/wits/";
        window_.wellFolder = folder_;
        window_.wellBaseName = "bench";
        window_.firstPaintPending = false;
        GASMONCFG settings = RepairedGasMonCfg();
        settings.witsComPort = 2;
        window_.acquisition.WriteGasMonCfg(settings);
        window_.gasSystem = gasinstrument::kAnalog;
        window_.CmWitsMonitor();
    }
    ~LinkOnPty()
    {
        if (window_.acquisition.witsLink)
            window_.acquisition.witsLink->Close();
        window_.acquisition.witsLink.reset();
        std::filesystem::remove_all(folder_);
    }

    bool Running() const { return window_.acquisition.witsLink != nullptr; }
    Wits& Link() { return *window_.acquisition.witsLink; }

    // Takes the link's block off the line, answers it and delivers the notice; the reply's
    // byte count, 0 when no notice came.
    std::intptr_t Answer(const std::string& reply)
    {
        std::string block;
        while (!block.ends_with("!!\r\n")) {
            const auto byte = peer_.Read(1);
            if (byte.empty())
                return 0;
            block += static_cast<char>(byte[0]);
        }
        peer_.Write(reply);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (window_.messages->Waiting() == 0) {
            if (std::chrono::steady_clock::now() > deadline)
                return 0;
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
        window_.messages->Drain();
        return static_cast<std::intptr_t>(reply.size());
    }

    void Tick() { window_.EvTimer(4); }

private:
    std::string folder_;
    PtyPeer peer_;
    LogWindow window_;
    BenchDriverPort ports_;
};

void BM_TakeInThousandByteReply(benchmark::State& state)
{
    LinkOnPty line;
    if (!line.Running() || line.Answer(ThousandByteReply()) == 0) {
        state.SkipWithError("the link did not run");
        return;
    }
    // The driver keeps the last reply: each call reads the same 1,000 bytes again.
    for (auto _ : state)
        line.Link().ReceiveSerialReply(1000);
}
BENCHMARK(BM_TakeInThousandByteReply)->Unit(benchmark::kMicrosecond);

void BM_PollRoundTripOverPty(benchmark::State& state)
{
    LinkOnPty line;
    const std::string reply = ThousandByteReply();
    if (!line.Running() || line.Answer(reply) == 0) {
        state.SkipWithError("the link did not run");
        return;
    }
    for (auto _ : state) {
        line.Tick();
        if (line.Answer(reply) == 0) {
            state.SkipWithError("no reply notice");
            return;
        }
    }
}
BENCHMARK(BM_PollRoundTripOverPty)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

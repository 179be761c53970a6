// The custom WITS link's serial tick in mode 3 (the start word on the line) with a 1,000-byte
// reply taken in, over a pseudo-terminal whose far end the benchmark plays; beside it the
// intake of the reply alone. Goal: under 1 % of the 2-second tick, 20 ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "BenchFolder.h"
#include "BenchDriverPort.h"
#include "PtyPeer.h"
#include "WitsReplyText.h"
#include "app/LogWindow.h"
#include "common/TimerIds.h"
#include "wits/custom/CUSTWITS.h"
#include "wits/setup/CUSTWITSCFG.h"

namespace {

constexpr std::size_t kStartWordLength = 7;

// A window whose custom link runs in mode 3 on COM 3, a pseudo-terminal.
class CustomLinkOnPty {
public:
    CustomLinkOnPty()
        : folder_(MakeBenchFolder()), window_(ui::MessageQueue::Delivery::Manual),
          ports_(folder_ + "config", "COM3", peer_.path())
    {
        std::filesystem::create_directories(folder_ + "data");
        window_.dataFolder = folder_ + "data/";
        window_.wellFolder = folder_;
        window_.wellBaseName = "bench";
        window_.firstPaintPending = false;
        CUSTWITSCFG settings;
        (void)window_.acquisition.ReadCustWitsCfg(settings);
        settings.connectionMode = 3;
        settings.comPort = 3;
        settings.replyTimeOut = 1000;
        (void)window_.acquisition.WriteCustWitsCfg(settings);
        window_.CmCustomWits();
        // The benchmark measures the link, not the disk: its traffic goes unlogged.
        window_.acquisition.witsTrafficLog = false;
    }
    ~CustomLinkOnPty()
    {
        if (window_.acquisition.customWits)
            window_.CmCustomWits();
        std::filesystem::remove_all(folder_);
    }

    bool Running() const { return window_.acquisition.customWits != nullptr; }
    CUSTWITS& Link() { return *window_.acquisition.customWits; }

    // Takes the start word off the line, answers it and delivers the notice; false when none
    // came.
    bool Answer(const std::string& reply)
    {
        if (peer_.Read(kStartWordLength).size() != kStartWordLength)
            return false;
        peer_.Write(reply);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (window_.messages->Waiting() == 0) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
        window_.messages->Drain();
        return true;
    }

    void Tick() { window_.EvTimer(kCustomWitsTimer); }

private:
    std::string folder_;
    PtyPeer peer_;
    LogWindow window_;
    BenchDriverPort ports_;
};

void BM_CustomTickWithThousandByteReply(benchmark::State& state)
{
    CustomLinkOnPty line;
    const std::string reply = ThousandByteReply();
    if (!line.Running() || !line.Answer(reply)) {
        state.SkipWithError("the link did not run");
        return;
    }
    for (auto _ : state) {
        line.Tick();
        if (!line.Answer(reply)) {
            state.SkipWithError("no reply notice");
            return;
        }
    }
}
BENCHMARK(BM_CustomTickWithThousandByteReply)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CustomTakeInThousandByteReply(benchmark::State& state)
{
    CustomLinkOnPty line;
    if (!line.Running() || !line.Answer(ThousandByteReply())) {
        state.SkipWithError("the link did not run");
        return;
    }
    // The driver keeps the last reply: each call reads the same 1,000 bytes again.
    for (auto _ : state)
        line.Link().ReceiveSerialReply(1000);
}
BENCHMARK(BM_CustomTakeInThousandByteReply)->Unit(benchmark::kMicrosecond);

} // namespace

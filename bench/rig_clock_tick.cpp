// One on-bottom tick of the rig clock on a new even second, with the rate line drawn and a lag
// search that runs through all 2,000 slots of the rings. The goal is under 0.5 % of the 200-ms
// drilling tick, 1 ms.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchFolder.h"
#include "BenchSurface.h"
#include "app/LogWindow.h"
#include "drilling/Driller.h"
#include "drilling/LogTime.h"
#include "platform/sys/Clock.h"
#include "platform/sys/FileWrite.h"

namespace {

constexpr int32_t kStart = 0;
constexpr int32_t kEnd = 6000;

struct DrilledWell {
    DrilledWell() : clock(sys::SystemTime{2026, 3, 0, 5, 10, 0, 2, 0})
    {
        folder = MakeBenchFolder();
        window.dataFolder = folder;
        window.BeginWellFileName(folder + "ticking.dvw");
        std::vector<RECORD> records;
        for (int32_t depth = kStart; depth <= kEnd; depth += 2) {
            RECORD record{};
            record.depth = depth;
            records.push_back(record);
        }
        if (!sys::ReplaceFile(window.dvwPath, records.data(), records.size() * sizeof(RECORD)))
            std::abort();
        window.startDepth = kStart;
        window.currentDepth = kEnd;
        window.surface = &surface;
        window.clientSize = {1200, 800};
        window.firstPaintPending = false;
        window.drillingMode = true;
        window.driller = std::make_unique<Driller>(window);
        (void)window.driller->Init(WELLSETTINGS{});
        Driller& d = *window.driller;
        d.rigClock->lagTime = 30;
        d.rigClock->updatesSinceStart = LogTime::kWarmUpOnBottom;
        // No slot's returns have come up yet: the search goes through the whole ring.
        for (int32_t slot = 0; slot < Driller::kRingFeet; ++slot) {
            const auto s = static_cast<std::size_t>(slot);
            d.depthRing[s] = kEnd - Driller::kRingFeet + 1 + slot;
            d.cumulativeMinutesRing[s] = static_cast<float>(slot);
            d.lagMinutesRing[s] = 1.0e6f;
        }
        d.ringIndex = 0;
        d.lagDepth = kEnd - 100;
    }
    ~DrilledWell() { std::filesystem::remove_all(folder); }

    sys::FakeClock clock;
    std::string folder;
    BenchSurface surface;
    LogWindow window;
};

void BM_OnBottomTickWithFullLagSearch(benchmark::State& state)
{
    DrilledWell well;
    LogTime& clock = *well.window.driller->rigClock;
    for (auto _ : state) {
        clock.lastSecond = -1;
        clock.twoSecondMark = true;
        clock.Tick(false);
    }
    benchmark::DoNotOptimize(well.window.driller->lagDepth);
}
BENCHMARK(BM_OnBottomTickWithFullLagSearch)->Unit(benchmark::kMicrosecond);

} // namespace

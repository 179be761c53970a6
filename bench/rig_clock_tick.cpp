// One on-bottom tick of the rig clock on a new even second, with the rate line drawn and a lag
// search that runs through all 2,000 slots of the rings. The goal is under 0.5 % of the 200-ms
// drilling tick, 1 ms.
#include <benchmark/benchmark.h>

#include "DrillingBenchWell.h"
#include "drilling/clock/LogTime.h"

namespace {

struct DrilledWell : DrillingBenchWell {
    DrilledWell() : DrillingBenchWell("ticking")
    {
        Driller& d = *window.acquisition.driller;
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
};

void BM_OnBottomTickWithFullLagSearch(benchmark::State& state)
{
    DrilledWell well;
    LogTime& clock = *well.window.acquisition.driller->rigClock;
    for (auto _ : state) {
        clock.lastSecond = -1;
        clock.twoSecondMark = true;
        clock.Tick(false);
    }
    benchmark::DoNotOptimize(well.window.acquisition.driller->lagDepth);
}
BENCHMARK(BM_OnBottomTickWithFullLagSearch)->Unit(benchmark::kMicrosecond);

} // namespace

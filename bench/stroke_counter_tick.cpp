// One drilling tick with the lag by pump strokes: three pumps counted, a lag search through all
// 2,000 slots of the rings and the stroke panel drawn. The goal is under 1 % of the 200-ms
// drilling tick, 2 ms.
#include <benchmark/benchmark.h>


#include "DrillingBenchWell.h"
#include "drilling/clock/LogTime.h"
#include "drilling/lag/STROKES.h"
#include "wellfile/records/ExtChannels.h"

namespace {

struct PumpingWell : DrillingBenchWell {
    PumpingWell() : DrillingBenchWell("pumping")
    {
        Driller& d = *window.acquisition.driller;
        for (std::size_t pump = 0; pump < 3; ++pump) {
            d.lagData.pumpOnHole[pump] = 1;
            SetLagValue(d.lagData, lag_field::kPumpEfficiency + 4 * pump, 1.0f);
        }
        SetLagValue(d.lagData, lag_field::kPump1BarrelsPerStroke, 0.1f);
        SetLagValue(d.lagData, lag_field::kPump2BarrelsPerStroke, 0.1f);
        SetLagValue(d.lagData, lag_field::kPump3BarrelsPerStroke, 0.1f);
        d.rigClock->strokes = std::make_unique<STROKES>(window.acquisition);
        d.rigClock->strokes->LoadLagData(true);
        // No slot's returns have come up yet: the search goes through the whole ring.
        for (int32_t slot = 0; slot < Driller::kRingFeet; ++slot) {
            const auto s = static_cast<std::size_t>(slot);
            d.depthRing[s] = kEnd - Driller::kRingFeet + 1 + slot;
            d.annularVolumeRing[s] = 1.0e6f;
        }
        d.ringIndex = 0;
        d.lagDepth = kEnd - 100;
    }
};

void BM_StrokeCounterTick(benchmark::State& state)
{
    PumpingWell well;
    Driller& d = *well.window.acquisition.driller;
    STROKES& counter = *d.rigClock->strokes;
    for (auto _ : state) {
        well.clock.Advance(200);
        d.pumpStrokePulse = {1, 1, 1};
        counter.CountPumpStrokes();
        counter.UpdateLagDepth(false);
    }
    benchmark::DoNotOptimize(d.lagDepth);
}
BENCHMARK(BM_StrokeCounterTick)->Unit(benchmark::kMicrosecond);

} // namespace

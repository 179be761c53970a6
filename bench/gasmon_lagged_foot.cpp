// The lagged foot: SaveLaggedFoot (ten depth records read and written back around the lag depth,
// one 520-byte gas file record appended) beside a plain read and write of the same 4,680 bytes
// (goal: within 3 times).
#include <benchmark/benchmark.h>

#include "LaggedGasBench.h"
#include "app/LogWindow.h"
#include "drilling/Driller.h"
#include "gasmon/AutoGas.h"

namespace {

void BM_SaveLaggedFoot(benchmark::State& state)
{
    LogWindow window{ui::MessageQueue::Delivery::Manual};
    (void)OpenLaggedGasBenchWell(window);
    AutoGas monitor(window.acquisition, 3);
    monitor.ratioMode = 1;
    int32_t lagDepth = kLaggedBenchStart + 100;
    for (auto _ : state) {
        monitor.sample.lagDepth = lagDepth;
        monitor.sample.totalGas = 50;
        monitor.SaveLaggedFoot();
        lagDepth += 2;
    }
    window.acquisition.driller.reset();
}
BENCHMARK(BM_SaveLaggedFoot)->Iterations(kLaggedBenchFeetStored)->Unit(benchmark::kMicrosecond);

} // namespace

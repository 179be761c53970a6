// The lagged WITS gas: StoreLaggedGas (ten depth records read and written back around the lag
// depth, one 520-byte gas file record appended) beside a plain read and write of the same 4,680
// bytes (goal: within 3 times, and under 1 % of the 200-ms drilling tick).
#include <benchmark/benchmark.h>

#include "LaggedGasBench.h"
#include "app/LogWindow.h"
#include "drilling/Driller.h"
#include "platform/sys/FileOps.h"
#include "wits/Wits.h"

namespace {

void BM_StoreLaggedGas(benchmark::State& state)
{
    LogWindow window{ui::MessageQueue::Delivery::Manual};
    const std::string folder = OpenLaggedGasBenchWell(window);
    window.acquisition.useWitsGas = true;
    window.acquisition.witsLink = std::make_unique<Wits>(window);
    Wits& link = *window.acquisition.witsLink;
    (void)sys::CreateFolders(folder + "gas");
    link.gasFilePath = folder + "gas/bench.gas";
    link.gasValueCount = 7;
    link.ratioMode = 1;
    link.analysisFractions = {1, 0.6f, 0.2f, 0.1f, 0.05f, 0.03f, 0.01f, 0.01f};
    int32_t lagDepth = kLaggedBenchStart + 100;
    for (auto _ : state) {
        window.acquisition.driller->lagDepth = lagDepth;
        window.acquisition.currentFootGas[0] = 50;
        link.laggedGasStored = false;
        benchmark::DoNotOptimize(link.StoreLaggedGas());
        lagDepth += 2;
    }
    window.acquisition.witsLink.reset();
    window.acquisition.driller.reset();
}
BENCHMARK(BM_StoreLaggedGas)->Iterations(kLaggedBenchFeetStored)->Unit(benchmark::kMicrosecond);

} // namespace

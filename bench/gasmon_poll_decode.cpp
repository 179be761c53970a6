// One timer-1 step of the gas monitor and one decoded reply with its readout lines, the work
// the interface thread does for the instrument every 500 ms. The instrument link is left out
// (the driver library's own benchmarks time it): the reply is the cleared buffer, decoded in
// full. The goal is under 1 % of the tick, 5 ms.
#include <benchmark/benchmark.h>

#include "BenchWindow.h"
#include "app/LogWindow.h"
#include "gasmon/AutoGas.h"
#include "gasmon/GASMONCFG.h"

namespace {

void BM_PollAndDecodedReply(benchmark::State& state)
{
    LogWindow window(ui::MessageQueue::Delivery::Manual);
    const std::string folder = PlaceBenchWell(window);
    window.firstPaintPending = false;
    GASMONCFG record = RepairedGasMonCfg();
    record.elutionTime[0] = 40;
    window.acquisition.WriteGasMonCfg(record);
    AutoGas monitor(window.acquisition, 0);
    monitor.ApplySettings(record);
    monitor.inputRange = 1250;
    for (auto _ : state) {
        monitor.Poll();
        benchmark::DoNotOptimize(monitor.ProcessResponse());
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_PollAndDecodedReply)->Unit(benchmark::kMicrosecond);

} // namespace

// One timer-1 step of the gas monitor with its output rules at work: the timed sample cycle,
// the bypass by the WITS pump strokes (the pumps start and stop on every step, so the bypass
// output changes each time) and the isotube sampler at a multiple of its interval, while a
// poll is under way so each change waits as a queued coil write. The goal is under 1 % of
// the 500 ms tick, 5 ms.
#include <benchmark/benchmark.h>

#include "BenchWindow.h"
#include "app/LogWindow.h"
#include "drilling/Driller.h"
#include "gasmon/AutoGas.h"
#include "gasmon/GASMONCFG.h"
#include "gasmon/GasInstruments.h"
#include "wits/Wits.h"

namespace {

void BM_PollWithOutputRules(benchmark::State& state)
{
    LogWindow window(ui::MessageQueue::Delivery::Manual);
    const std::string folder = PlaceBenchWell(window);
    window.firstPaintPending = false;
    window.acquisition.driller = std::make_unique<Driller>();
    window.acquisition.driller->lagData.pumpOnHole[0] = 1;
    window.acquisition.driller->lagDepth = 1230;
    window.acquisition.witsLink = std::make_unique<Wits>(window);
    window.acquisition.witsLink->spmReceived = true;
    GASMONCFG record = RepairedGasMonCfg();
    record.autoBypass = 1;
    record.autoIsoInterval = 10;
    record.cycleTime = 300;
    window.acquisition.WriteGasMonCfg(record);
    {
        AutoGas monitor(window.acquisition, gasinstrument::kDvControl);
        monitor.ApplySettings(record);
        monitor.autoBypass = true;
        monitor.isotubeInterval = 10;
        monitor.pollInProgress = true;
        uint16_t strokes = 0;
        for (auto _ : state) {
            strokes = strokes == 0 ? 40 : 0;
            window.acquisition.driller->witsRecord.pumpSpm[0] = strokes;
            monitor.Poll();
            benchmark::DoNotOptimize(monitor.coilWriter.Waiting());
        }
    }
    window.acquisition.witsLink.reset();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_PollWithOutputRules)->Unit(benchmark::kMicrosecond);

} // namespace

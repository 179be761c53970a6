// The lagged foot: SaveLaggedFoot (ten depth records read and written back around the lag depth,
// one 520-byte gas file record appended) beside a plain read and write of the same 4,680 bytes
// (goal: within 3 times).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "BenchFolder.h"
#include "LaggedRecordsBaseline.h"
#include "app/LogWindow.h"
#include "drilling/Driller.h"
#include "drilling/LogTime.h"
#include "gasmon/AutoGas.h"
#include "platform/sys/FileWrite.h"

namespace {

constexpr int32_t kStart = 5000;
constexpr int32_t kFeet = 40000;
constexpr int kFeetSaved = 10000;         // each iteration saves the next even foot

void BM_SaveLaggedFoot(benchmark::State& state)
{
    const std::string folder = MakeBenchFolder();
    LogWindow window{ui::MessageQueue::Delivery::Manual};
    window.dataFolder = folder;
    window.wellFolder = folder;
    window.wellBaseName = "bench";
    std::vector<RECORD> records(kFeet / 2 + 1);
    for (std::size_t i = 0; i < records.size(); ++i)
        records[i].depth = kStart + 2 * static_cast<int32_t>(i);
    window.dvwPath = folder + "bench.dvw";
    if (!sys::ReplaceFile(window.dvwPath, records.data(), records.size() * sizeof(RECORD)))
        std::abort();
    window.startDepth = kStart;
    window.currentDepth = kStart + kFeet;
    window.depthStep = 2;
    window.driller = std::make_unique<Driller>(window);
    window.driller->rigClock = std::make_unique<LogTime>(window, 30.0f);
    AutoGas monitor(window, 3);
    monitor.ratioMode = 1;
    int32_t lagDepth = kStart + 100;
    for (auto _ : state) {
        monitor.sample.lagDepth = lagDepth;
        monitor.sample.totalGas = 50;
        monitor.SaveLaggedFoot();
        lagDepth += 2;
    }
    window.driller.reset();
}
BENCHMARK(BM_SaveLaggedFoot)->Iterations(kFeetSaved)->Unit(benchmark::kMicrosecond);

void BM_PlainReadWriteOf4680Bytes(benchmark::State& state)
{
    PlainLaggedRecordsReadWrite(state, static_cast<std::size_t>(kFeet / 2 + 1));
}
BENCHMARK(BM_PlainReadWriteOf4680Bytes)->Iterations(kFeetSaved)->Unit(benchmark::kMicrosecond);

} // namespace

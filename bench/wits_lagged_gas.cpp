// The lagged WITS gas: StoreLaggedGas (ten depth records read and written back around the lag
// depth, one 520-byte gas file record appended) beside a plain read and write of the same 4,680
// bytes (goal: within 3 times, and under 1 % of the 200-ms drilling tick).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "BenchFolder.h"
#include "LaggedRecordsBaseline.h"
#include "app/LogWindow.h"
#include "drilling/Driller.h"
#include "drilling/LogTime.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileWrite.h"
#include "wits/Wits.h"

namespace {

constexpr int32_t kWellStart = 5000;
constexpr int32_t kWellFeet = 40000;
constexpr int kFeetStored = 10000;        // each iteration stores the next even foot

void BM_StoreLaggedGas(benchmark::State& state)
{
    const std::string folder = MakeBenchFolder();
    LogWindow window{ui::MessageQueue::Delivery::Manual};
    window.dataFolder = folder;
    window.wellFolder = folder;
    window.wellBaseName = "bench";
    std::vector<RECORD> records(kWellFeet / 2 + 1);
    for (std::size_t i = 0; i < records.size(); ++i)
        records[i].depth = kWellStart + 2 * static_cast<int32_t>(i);
    window.dvwPath = folder + "bench.dvw";
    if (!sys::ReplaceFile(window.dvwPath, records.data(), records.size() * sizeof(RECORD)))
        std::abort();
    window.startDepth = kWellStart;
    window.currentDepth = kWellStart + kWellFeet;
    window.depthStep = 2;
    window.useWitsGas = true;
    window.driller = std::make_unique<Driller>(window);
    window.driller->rigClock = std::make_unique<LogTime>(window, 30.0f);
    window.witsLink = std::make_unique<Wits>(window);
    Wits& link = *window.witsLink;
    (void)sys::CreateFolders(folder + "gas");
    link.gasFilePath = folder + "gas/bench.gas";
    link.gasValueCount = 7;
    link.ratioMode = 1;
    link.analysisFractions = {1, 0.6f, 0.2f, 0.1f, 0.05f, 0.03f, 0.01f, 0.01f};
    int32_t lagDepth = kWellStart + 100;
    for (auto _ : state) {
        window.driller->lagDepth = lagDepth;
        window.currentFootGas[0] = 50;
        link.laggedGasStored = false;
        benchmark::DoNotOptimize(link.StoreLaggedGas());
        lagDepth += 2;
    }
    window.witsLink.reset();
    window.driller.reset();
}
BENCHMARK(BM_StoreLaggedGas)->Iterations(kFeetStored)->Unit(benchmark::kMicrosecond);

void BM_PlainReadWriteOf4680Bytes(benchmark::State& state)
{
    PlainLaggedRecordsReadWrite(state, static_cast<std::size_t>(kWellFeet / 2 + 1));
}
BENCHMARK(BM_PlainReadWriteOf4680Bytes)->Iterations(kFeetStored)->Unit(benchmark::kMicrosecond);

} // namespace

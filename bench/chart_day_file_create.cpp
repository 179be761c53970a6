// A new gas chart day file, every slot stamped and written in one go, beside a plain write of
// the same 2,419,200 bytes to a new file (goal: within 1.5 times).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "BenchFolder.h"
#include "ChartBenchWell.h"
#include "PlainWrite.h"
#include "app/LogWindow.h"
#include "charts/CHARTSAMPLE.h"

namespace {

constexpr std::size_t kDayBytes = 43200 * sizeof(CHARTSAMPLE);

void BM_CreateChartDayFile(benchmark::State& state)
{
    LogWindow window{ui::MessageQueue::Delivery::Manual};
    PlaceChartBenchWell(window);
    for (auto _ : state) {
        if (window.CreateChartDayFile("") != 1)
            std::abort();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kDayBytes));
}
BENCHMARK(BM_CreateChartDayFile)->Unit(benchmark::kMillisecond);

void BM_PlainWriteOfOneDay(benchmark::State& state)
{
    const std::string path = MakeBenchFolder() + "plain.cht";
    const std::vector<char> bytes(kDayBytes, 'x');
    for (auto _ : state)
        PlainWrite(path, bytes);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kDayBytes));
}
BENCHMARK(BM_PlainWriteOfOneDay)->Unit(benchmark::kMillisecond);

} // namespace

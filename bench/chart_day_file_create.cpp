// A new gas chart day file, every slot stamped and written in one go, beside a plain durable
// write of the same 2,419,200 bytes to a new file, as the program writes it (goal: within 1.5
// times, its "x_baseline").
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "BaselineRatio.h"
#include "BenchFolder.h"
#include "ChartBenchWell.h"
#include "PlainWrite.h"
#include "app/LogWindow.h"
#include "charts/gas/CHARTSAMPLE.h"

namespace {

constexpr std::size_t kDayBytes = 43200 * sizeof(CHARTSAMPLE);

const std::vector<char>& BytesOfOneDay()
{
    static const std::vector<char> bytes(kDayBytes, 'x');
    return bytes;
}

void BM_CreateChartDayFile(benchmark::State& state)
{
    LogWindow window{ui::MessageQueue::Delivery::Manual};
    PlaceChartBenchWell(window);
    const std::string plain = MakeBenchFolder() + "plain.cht";
    const auto loopStart = BaselineClock::now();
    for (auto _ : state) {
        if (window.charts.CreateChartDayFile("") != 1)
            std::abort();
    }
    ReportBaselineRatio(state, loopStart, [&] { PlainDurableWrite(plain, BytesOfOneDay()); });
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kDayBytes));
}
BENCHMARK(BM_CreateChartDayFile)->Unit(benchmark::kMillisecond)->Repetitions(3);

void BM_PlainDurableWriteOfOneDay(benchmark::State& state)
{
    const std::string path = MakeBenchFolder() + "plain.cht";
    for (auto _ : state)
        PlainDurableWrite(path, BytesOfOneDay());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kDayBytes));
}
BENCHMARK(BM_PlainDurableWriteOfOneDay)->Unit(benchmark::kMillisecond);

} // namespace

// The gas chart batch: ten two-second samples stamped and written to today's day file at their
// slots, beside a plain pwrite() of the same 560 bytes with the open and close that every batch
// includes (goal: within 3 times).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "BenchFolder.h"
#include "app/LogWindow.h"
#include "charts/gas/CHARTSAMPLE.h"
#include "gasmon/AutoGas.h"
#include "platform/sys/FileOps.h"

namespace {

void BM_ChartBatchOfTen(benchmark::State& state)
{
    const std::string folder = MakeBenchFolder();
    LogWindow window{ui::MessageQueue::Delivery::Manual};
    window.dataFolder = folder;
    window.wellFolder = folder;
    window.wellBaseName = "bench";
    if (!sys::CreateFolders(folder + "chart") || window.charts.WriteChartSamples(nullptr, "", 0) != 1)
        std::abort();
    AutoGas monitor(window, 3);
    for (auto _ : state) {
        for (int i = 0; i < monitor.chartBatchSize; ++i)
            monitor.AddChartSample();
    }
}
BENCHMARK(BM_ChartBatchOfTen)->Unit(benchmark::kMicrosecond);

void BM_PlainOpenPwriteCloseOf560Bytes(benchmark::State& state)
{
    const std::string path = MakeBenchFolder() + "plain.cht";
    const std::vector<char> bytes(10 * sizeof(CHARTSAMPLE), 'x');
    for (auto _ : state) {
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0)
            std::abort();
        benchmark::DoNotOptimize(::pwrite(fd, bytes.data(), bytes.size(), 18000 * 56));
        ::close(fd);
    }
}
BENCHMARK(BM_PlainOpenPwriteCloseOf560Bytes)->Unit(benchmark::kMicrosecond);

} // namespace

// The gas chart batch: ten two-second samples stamped and written to today's day file at their
// slots, beside a plain pwrite() of the same 560 bytes with the open and close that every batch
// includes (goal: within 3 times).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "BenchFolder.h"
#include "app/LogWindow.h"
#include "charts/gas/CHARTSAMPLE.h"
#include "gasmon/AutoGas.h"
#include "platform/sys/Clock.h"
#include "platform/sys/FileOps.h"

namespace {

// A sample arrives every two seconds: each of a batch has a slot of its own.
constexpr int64_t kSampleMilliseconds = 2000;
constexpr sys::SystemTime kBatchStart{2026, 3, 2, 10, 14, 30, 0, 0};
constexpr int kFirstSlot = 14 * 1800 + 30 * 30;

// One batch of samples two seconds apart from the same moment, so that every batch writes the
// same slots of the same day file.
void AddBatch(AutoGas& monitor, sys::FakeClock& clock)
{
    clock.Set(kBatchStart);
    for (int i = 0; i < monitor.chartBatchSize; ++i) {
        monitor.AddChartSample();
        clock.Advance(kSampleMilliseconds);
    }
}

// The batch was written whole: each sample at its own slot of the day file.
bool BatchWritten(AutoGas& monitor)
{
    if (monitor.chartBatchRefused || monitor.chartBatchIndex != 0)
        return false;
    std::vector<CHARTSAMPLE> read(static_cast<std::size_t>(monitor.chartBatchSize));
    if (monitor.ReadChartSamples(read.data(), kFirstSlot, monitor.chartBatchSize) !=
        monitor.chartBatchSize)
        return false;
    for (int i = 0; i < monitor.chartBatchSize; ++i)
        if (read[static_cast<std::size_t>(i)].slot != kFirstSlot + i)
            return false;
    return true;
}

void BM_ChartBatchOfTen(benchmark::State& state)
{
    const std::string folder = MakeBenchFolder();
    LogWindow window{ui::MessageQueue::Delivery::Manual};
    window.dataFolder = folder;
    window.wellFolder = folder;
    window.wellBaseName = "bench";
    sys::FakeClock clock(kBatchStart);
    if (!sys::CreateFolders(folder + "chart") || window.charts.WriteChartSamples(nullptr, "", 0) != 1)
        std::abort();
    AutoGas monitor(window.acquisition, 3);
    AddBatch(monitor, clock);
    if (!BatchWritten(monitor)) {
        state.SkipWithError("the batch was not written at ten slots");
        return;
    }
    for (auto _ : state) {
        AddBatch(monitor, clock);
        if (monitor.chartBatchRefused) {
            state.SkipWithError("a batch was refused");
            break;
        }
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

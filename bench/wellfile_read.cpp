// Reading a deep well's main record file: window by window as a paint does, as one whole read,
// and beside them a plain read() of the same bytes. The windowed read reports its time over the
// plain read's as "x_baseline" (goal: within 2 times).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "BaselineRatio.h"
#include "BenchFolder.h"
#include "PlainWrite.h"
#include "DeepBenchWell.h"
#include "SharedBenchSetup.h"
#include "app/LogWindow.h"

namespace {

constexpr int32_t kPaintWindow = 200;     // records a paint reads per screen
constexpr int64_t kRecordFileBytes = int64_t{kDeepWellRecords} * int64_t{sizeof(RECORD)};

// The deep well's record file alone in a temporary folder, created once for all benchmarks.
struct DeepWellToRead {
    DeepWellToRead()
    {
        folder = MakeBenchFolder();
        window.dataFolder = folder;
        window.BeginWellFileName(folder + "deep.dvw");
        window.CreateDepthFile(window.dvwPath, kDeepWellEnd);
        window.startDepth = kDeepWellTop;
        window.currentDepth = kDeepWellEnd;
    }
    ~DeepWellToRead() { std::filesystem::remove_all(folder); }

    std::string folder;
    LogWindow window;
};

void BM_ReadByPaintWindows(benchmark::State& state)
{
    DeepWellToRead& well = SharedBenchSetup<DeepWellToRead>();
    std::vector<RECORD> buffer(kPaintWindow + 1);
    std::vector<char> plain(std::size_t{kDeepWellRecords} * sizeof(RECORD));
    const auto loopStart = BaselineClock::now();
    for (auto _ : state) {
        // A paint holds the file open across the windows it reads.
        const DepthFileReadHold paint(well.window, well.window.dvwPath);
        for (int32_t first = 0; first < kDeepWellRecords; first += kPaintWindow)
            benchmark::DoNotOptimize(
                well.window.ReadDepthRecords(buffer, well.window.dvwPath, first, kPaintWindow));
    }
    ReportBaselineRatio(state, loopStart, [&] { PlainReadInto(well.window.dvwPath, plain); });
    state.SetBytesProcessed(state.iterations() * kRecordFileBytes);
}
BENCHMARK(BM_ReadByPaintWindows)->Unit(benchmark::kMicrosecond)->Repetitions(3);

void BM_ReadWholeWell(benchmark::State& state)
{
    DeepWellToRead& well = SharedBenchSetup<DeepWellToRead>();
    std::vector<RECORD> buffer(kDeepWellRecords + 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            well.window.ReadDepthRecords(buffer, well.window.dvwPath, 0, kDeepWellRecords));
    state.SetBytesProcessed(state.iterations() * kRecordFileBytes);
}
BENCHMARK(BM_ReadWholeWell)->Unit(benchmark::kMicrosecond);

void BM_PlainRead(benchmark::State& state)
{
    DeepWellToRead& well = SharedBenchSetup<DeepWellToRead>();
    std::vector<char> buffer(std::size_t{kDeepWellRecords} * sizeof(RECORD));
    for (auto _ : state) {
        const int fd = ::open(well.window.dvwPath.c_str(), O_RDONLY);
        benchmark::DoNotOptimize(::read(fd, buffer.data(), buffer.size()));
        ::close(fd);
    }
    state.SetBytesProcessed(state.iterations() * kRecordFileBytes);
}
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMicrosecond);

} // namespace

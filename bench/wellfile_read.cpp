// Reading a deep well's main record file: window by window as a paint does, as one whole read,
// and beside them a plain read() of the same bytes.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "BenchFolder.h"
#include "app/LogWindow.h"

namespace {

constexpr int32_t kRecords = 15000;       // a 30,000-ft well
constexpr int32_t kPaintWindow = 200;     // records a paint reads per screen

// A well of kRecords records in a temporary folder, created once for all benchmarks.
struct DeepWell {
    DeepWell()
    {
        folder = MakeBenchFolder();
        window.dataFolder = folder;
        window.BeginWellFileName(folder + "deep.dvw");
        window.CreateDepthFile(window.dvwPath, 2 * kRecords);
        window.startDepth = 2;
        window.currentDepth = 2 * kRecords;
    }
    ~DeepWell() { std::filesystem::remove_all(folder); }

    std::string folder;
    LogWindow window;
};

DeepWell& Well()
{
    static DeepWell well;
    return well;
}

void BM_ReadByPaintWindows(benchmark::State& state)
{
    DeepWell& well = Well();
    std::vector<RECORD> buffer(kPaintWindow + 1);
    for (auto _ : state) {
        for (int32_t first = 0; first < kRecords; first += kPaintWindow)
            benchmark::DoNotOptimize(
                well.window.ReadDepthRecords(buffer, well.window.dvwPath, first, kPaintWindow));
    }
    state.SetBytesProcessed(state.iterations() * int64_t{kRecords} * int64_t{sizeof(RECORD)});
}
BENCHMARK(BM_ReadByPaintWindows)->Unit(benchmark::kMicrosecond);

void BM_ReadWholeWell(benchmark::State& state)
{
    DeepWell& well = Well();
    std::vector<RECORD> buffer(kRecords + 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            well.window.ReadDepthRecords(buffer, well.window.dvwPath, 0, kRecords));
    state.SetBytesProcessed(state.iterations() * int64_t{kRecords} * int64_t{sizeof(RECORD)});
}
BENCHMARK(BM_ReadWholeWell)->Unit(benchmark::kMicrosecond);

void BM_PlainRead(benchmark::State& state)
{
    DeepWell& well = Well();
    std::vector<char> buffer(std::size_t{kRecords} * sizeof(RECORD));
    for (auto _ : state) {
        const int fd = ::open(well.window.dvwPath.c_str(), O_RDONLY);
        benchmark::DoNotOptimize(::read(fd, buffer.data(), buffer.size()));
        ::close(fd);
    }
    state.SetBytesProcessed(state.iterations() * int64_t{kRecords} * int64_t{sizeof(RECORD)});
}
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

// The lag rings rebuilt from the last 1,001 records of a 3,000-ft well in drilling mode, beside a
// plain read of the same 416,416 bytes. The goal is within 3 times the plain read.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "BenchFolder.h"
#include "app/LogWindow.h"
#include "drilling/Driller.h"
#include "drilling/clock/LogTime.h"
#include "platform/sys/FileWrite.h"

namespace {

// Times the driller's rebuild of its lag tables and, as a yardstick, one pread of the tail of the
// same depth file. Each benchmark builds a LaggedWell of its own, which writes the records, puts
// the window in drilling mode and sets up the driller, all before the timed loop starts.
constexpr int32_t kLaggedWellEnd = 3000;
constexpr int32_t kRecordsRead = 1001;

struct LaggedWell {
    LaggedWell()
    {
        folder = MakeBenchFolder();
        window.dataFolder = folder;
        window.BeginWellFileName(folder + "lagged.dvw");
        std::vector<RECORD> records;
        for (int32_t depth = 0; depth <= kLaggedWellEnd; depth += 2) {
            RECORD record{};
            record.depth = depth;
            record.drillRateShallowFoot = 1.5f;
            record.drillRateDeepFoot = 2.5f;
            records.push_back(record);
        }
        if (!sys::ReplaceFile(window.dvwPath, records.data(), records.size() * sizeof(RECORD)))
            std::abort();
        window.startDepth = 0;
        window.currentDepth = kLaggedWellEnd;
        window.firstPaintPending = false;
        window.drillingMode = true;
        window.acquisition.driller = std::make_unique<Driller>(window.acquisition);
        (void)window.acquisition.driller->Init(WELLSETTINGS{});
        // Set after the driller exists and has been initialised, because the clock is reached
        // through it.
        window.acquisition.driller->rigClock->lagTime = 30;
    }
    // The folder goes while the window is still alive, since members are destroyed after this
    // body.
    ~LaggedWell() { std::filesystem::remove_all(folder); }

    std::string folder;
    LogWindow window;
};

void BM_RebuildLagTablesFrom1001Records(benchmark::State& state)
{
    LaggedWell well;
    for (auto _ : state)
        well.window.acquisition.driller->RebuildLagTables(0);
    benchmark::DoNotOptimize(well.window.acquisition.driller->lagDepth);
}
BENCHMARK(BM_RebuildLagTablesFrom1001Records)->Unit(benchmark::kMicrosecond);

void BM_PlainReadOf416416Bytes(benchmark::State& state)
{
    LaggedWell well;
    // Opened once outside the loop, so the yardstick holds the read alone and not the cost of
    // opening.
    const int fd = ::open(well.window.dvwPath.c_str(), O_RDONLY);
    if (fd < 0)
        std::abort();
    const std::size_t bytes = kRecordsRead * sizeof(RECORD);
    std::vector<char> buffer(bytes);
    // The file holds 3000 / 2 + 1 = 1,501 records, so the last 1,001 start at record 500, depth
    // 1,000 ft. pread takes this offset each time and leaves the file position alone, so each
    // iteration reads the same range.
    const off_t from = static_cast<off_t>((kLaggedWellEnd / 2 + 1 - kRecordsRead) * sizeof(RECORD));
    for (auto _ : state)
        benchmark::DoNotOptimize(::pread(fd, buffer.data(), bytes, from));
    ::close(fd);
}
BENCHMARK(BM_PlainReadOf416416Bytes)->Unit(benchmark::kMicrosecond);

} // namespace

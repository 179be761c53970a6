// The lagged foot: SaveLaggedFoot (ten depth records read and written back around the lag depth,
// one 520-byte gas file record appended) beside a plain read and write of the same 4,680 bytes
// (goal: within 3 times).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "BenchFolder.h"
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
    const std::string folder = MakeBenchFolder();
    const std::string records = folder + "plain.dvw";
    const std::string gas = folder + "plain.gas";
    const std::vector<char> file(static_cast<std::size_t>(kFeet / 2 + 1) * sizeof(RECORD), 0);
    if (!sys::ReplaceFile(records, file.data(), file.size()))
        std::abort();
    std::vector<char> window(10 * sizeof(RECORD));
    const std::vector<char> appended(sizeof(GASSAMPLE), 'x');
    off_t at = 50 * static_cast<off_t>(sizeof(RECORD));
    for (auto _ : state) {
        const int fd = ::open(records.c_str(), O_RDWR | O_CLOEXEC);
        if (fd < 0)
            std::abort();
        benchmark::DoNotOptimize(::pread(fd, window.data(), window.size(), at));
        benchmark::DoNotOptimize(::pwrite(fd, window.data(), window.size(), at));
        ::close(fd);
        const int log = ::open(gas.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        if (log < 0)
            std::abort();
        benchmark::DoNotOptimize(::write(log, appended.data(), appended.size()));
        ::close(log);
        at += sizeof(RECORD);
    }
}
BENCHMARK(BM_PlainReadWriteOf4680Bytes)->Iterations(kFeetSaved)->Unit(benchmark::kMicrosecond);

} // namespace

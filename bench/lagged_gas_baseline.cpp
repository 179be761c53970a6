// The baseline of the lagged-gas benchmarks (gasmon_lagged_foot, wits_lagged_gas): the bytes a
// lagged foot moves, 4,680 of them (ten depth records read and written back in a file as long as
// the well's, one gas file record appended), moved by plain system calls, one foot further down
// at each iteration.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "BenchFolder.h"
#include "LaggedGasBench.h"
#include "gasmon/GASSAMPLE.h"
#include "wellfile/records/RECORD.h"

namespace {

void BM_PlainReadWriteOf4680Bytes(benchmark::State& state)
{
    const auto records = static_cast<std::size_t>(kLaggedBenchFeet / 2 + 1);
    const std::string folder = MakeBenchFolder();
    const std::string depthFile = folder + "plain.dvw";
    const std::string gasFile = folder + "plain.gas";
    const std::vector<char> file(records * sizeof(RECORD), 0);
    const int made = ::open(depthFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (made < 0 || ::write(made, file.data(), file.size()) != static_cast<ssize_t>(file.size()))
        std::abort();
    ::close(made);
    std::vector<char> window(10 * sizeof(RECORD));
    const std::vector<char> appended(sizeof(GASSAMPLE), 'x');
    off_t at = 50 * static_cast<off_t>(sizeof(RECORD));
    for (auto _ : state) {
        const int fd = ::open(depthFile.c_str(), O_RDWR | O_CLOEXEC);
        if (fd < 0)
            std::abort();
        benchmark::DoNotOptimize(::pread(fd, window.data(), window.size(), at));
        benchmark::DoNotOptimize(::pwrite(fd, window.data(), window.size(), at));
        ::close(fd);
        const int log = ::open(gasFile.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        if (log < 0)
            std::abort();
        benchmark::DoNotOptimize(::write(log, appended.data(), appended.size()));
        ::close(log);
        at += sizeof(RECORD);
    }
}
BENCHMARK(BM_PlainReadWriteOf4680Bytes)
    ->Iterations(kLaggedBenchFeetStored)
    ->Unit(benchmark::kMicrosecond);

} // namespace

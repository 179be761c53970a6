#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "BenchWindow.h"
#include "app/LogWindow.h"
#include "drilling/Driller.h"
#include "drilling/LogTime.h"
#include "gasmon/GASSAMPLE.h"
#include "platform/sys/FileWrite.h"
#include "wellfile/records/RECORD.h"

// What the lagged-gas benchmarks share: a well of 40,000 ft below 5,000 ft, a foot stored per
// iteration, and the baseline of the bytes such a foot moves.
inline constexpr int32_t kLaggedBenchStart = 5000;
inline constexpr int32_t kLaggedBenchFeet = 40000;
inline constexpr int kLaggedBenchFeetStored = 10000;

// The window's well "bench" in a new temporary folder (also its data folder), with a drilling
// state whose rig clock has a 30-minute lag; the path of that folder.
inline std::string OpenLaggedGasBenchWell(LogWindow& window)
{
    const std::string folder = PlaceBenchWell(window);
    std::vector<RECORD> records(kLaggedBenchFeet / 2 + 1);
    for (std::size_t i = 0; i < records.size(); ++i)
        records[i].depth = kLaggedBenchStart + 2 * static_cast<int32_t>(i);
    window.dvwPath = folder + "bench.dvw";
    if (!sys::ReplaceFile(window.dvwPath, records.data(), records.size() * sizeof(RECORD)))
        std::abort();
    window.startDepth = kLaggedBenchStart;
    window.currentDepth = kLaggedBenchStart + kLaggedBenchFeet;
    window.depthStep = 2;
    window.driller = std::make_unique<Driller>(window);
    window.driller->rigClock = std::make_unique<LogTime>(window, 30.0f);
    return folder;
}

// The baseline: the bytes a lagged foot moves, 4,680 of them (ten depth records read and
// written back in a file as long as the well's, one gas file record appended), moved by plain
// system calls, one foot further down at each iteration.
inline void BM_PlainReadWriteOf4680Bytes(benchmark::State& state)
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

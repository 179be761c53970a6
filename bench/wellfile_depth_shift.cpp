// Moving depths in a deep well: inserting and deleting 99 records in the middle (with the
// per-foot files of the same span) and adjusting the whole well, beside a plain read and write
// of the same files. Goal: within 3x of the plain read and write.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "BenchFolder.h"
#include "DeepBenchWell.h"
#include "SharedBenchSetup.h"
#include "SilentMessages.h"
#include "app/LogWindow.h"
#include "wellfile/records/FITRECORD.h"
#include "wellfile/records/RecordFile.h"
#include "wellfile/records/extRecord.h"

namespace {

constexpr int32_t kMoved = 99;

template <class R>
void WritePerFoot(const std::string& path, int32_t first, int32_t last)
{
    std::vector<R> records(static_cast<std::size_t>(last - first + 1));
    for (std::size_t i = 0; i < records.size(); ++i)
        records[i].depth = static_cast<float>(first + static_cast<int32_t>(i));
    if (!ReplaceRecordFile(path, std::span<const R>(records)))
        std::abort();
}

// The deep well with per-foot files of its span, made once for the benchmarks that move its
// depths.
struct DeepWellToShift {
    DeepWellToShift()
    {
        const SilentMessages silent;
        folder = MakeBenchFolder();
        window.dataFolder = folder;
        window.BeginWellFileName(folder + "deep.dvw");
        window.CreateDepthFile(window.dvwPath, kDeepWellEnd);
        window.startDepth = kDeepWellTop;
        window.currentDepth = kDeepWellEnd;
        WritePerFoot<extRecord>(window.dvxPath, kDeepWellTop, window.currentDepth - 1);
        WritePerFoot<FITRECORD>(window.fitPath, kDeepWellTop, window.currentDepth - 1);
    }
    ~DeepWellToShift() { std::filesystem::remove_all(folder); }

    std::string folder;
    LogWindow window;
};

int32_t MiddleDepth()
{
    return kDeepWellTop + kDeepWellRecords; // an even depth half way down
}

void BM_InsertThenDelete99Records(benchmark::State& state)
{
    DeepWellToShift& well = SharedBenchSetup<DeepWellToShift>();
    const SilentMessages silent;
    for (auto _ : state) {
        benchmark::DoNotOptimize(well.window.InsertDepthRecords(MiddleDepth(), kMoved));
        benchmark::DoNotOptimize(well.window.DeleteDepthRecords(MiddleDepth(), kMoved));
    }
}
BENCHMARK(BM_InsertThenDelete99Records)->Unit(benchmark::kMillisecond);

void BM_AdjustWholeWellUpAndBack(benchmark::State& state)
{
    DeepWellToShift& well = SharedBenchSetup<DeepWellToShift>();
    const SilentMessages silent;
    for (auto _ : state) {
        benchmark::DoNotOptimize(well.window.AdjustFileDepth(100));
        benchmark::DoNotOptimize(well.window.AdjustFileDepth(-100));
    }
}
BENCHMARK(BM_AdjustWholeWellUpAndBack)->Unit(benchmark::kMillisecond);

// Reads the file whole and writes it back whole, with the reader and the atomic replace that
// the operations use, so the floor does no work they skip.
template <class R>
void ReadAndRewrite(const std::string& path)
{
    const std::optional<UnclearedRecords<R>> records = ReadUnclearedRecords<R>(path);
    if (!records)
        std::abort();
    benchmark::DoNotOptimize(ReplaceRecordFile(path, std::span<const R>(records->All())));
}

// The floor: each of the three files that the operations above rewrite (the record file, the
// .dvx and the .fit) read whole and written back whole, twice (as the two operations of each
// benchmark above do).
void BM_PlainReadAndWriteTwice(benchmark::State& state)
{
    DeepWellToShift& well = SharedBenchSetup<DeepWellToShift>();
    for (auto _ : state) {
        for (int pass = 0; pass < 2; ++pass) {
            ReadAndRewrite<RECORD>(well.window.dvwPath);
            ReadAndRewrite<extRecord>(well.window.dvxPath);
            ReadAndRewrite<FITRECORD>(well.window.fitPath);
        }
    }
}
BENCHMARK(BM_PlainReadAndWriteTwice)->Unit(benchmark::kMillisecond);

} // namespace

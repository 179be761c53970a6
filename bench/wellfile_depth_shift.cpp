// Moving depths in a deep well: inserting and deleting 99 records in the middle (with the
// per-foot files of the same span) and adjusting the whole well, beside a plain read and write
// of the same files. Goal: within 3x of the plain read and write.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/LogWindow.h"
#include "platform/ui/MessageHost.h"
#include "wellfile/records/FITRECORD.h"
#include "wellfile/records/RecordFile.h"
#include "wellfile/records/extRecord.h"

namespace {

constexpr int32_t kRecords = 15000; // a 30,000-ft well
constexpr int32_t kStart = 2;
constexpr int32_t kMoved = 99;

// Answers every box with its first button, so the adjustment runs without a screen.
class SilentMessages final : public ui::MessageHost {
public:
    int Show(std::string_view, std::string_view, unsigned) override { return ui::IDOK; }
    void Beep() override {}
};

template <class R>
void WritePerFoot(const std::string& path, int32_t first, int32_t last)
{
    std::vector<R> records(static_cast<std::size_t>(last - first + 1));
    for (std::size_t i = 0; i < records.size(); ++i)
        records[i].depth = static_cast<float>(first + static_cast<int32_t>(i));
    if (!ReplaceRecordFile(path, std::span<const R>(records)))
        std::abort();
}

struct DeepWell {
    DeepWell()
    {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "drevano-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            std::abort();
        folder = pattern + "/";
        previous = ui::SetMessageHost(&silent);
        window.dataFolder = folder;
        window.BeginWellFileName(folder + "deep.dvw");
        window.CreateDepthFile(window.dvwPath, kStart + 2 * (kRecords - 1));
        window.startDepth = kStart;
        window.currentDepth = kStart + 2 * (kRecords - 1);
        WritePerFoot<extRecord>(window.dvxPath, kStart, window.currentDepth - 1);
        WritePerFoot<FITRECORD>(window.fitPath, kStart, window.currentDepth - 1);
    }
    ~DeepWell()
    {
        ui::SetMessageHost(previous);
        std::filesystem::remove_all(folder);
    }

    std::string folder;
    SilentMessages silent;
    ui::MessageHost* previous = nullptr;
    LogWindow window;
};

DeepWell& Well()
{
    static DeepWell well;
    return well;
}

int32_t MiddleDepth()
{
    return kStart + kRecords; // an even depth half way down
}

void BM_InsertThenDelete99Records(benchmark::State& state)
{
    DeepWell& well = Well();
    for (auto _ : state) {
        benchmark::DoNotOptimize(well.window.InsertDepthRecords(MiddleDepth(), kMoved));
        benchmark::DoNotOptimize(well.window.DeleteDepthRecords(MiddleDepth(), kMoved));
    }
}
BENCHMARK(BM_InsertThenDelete99Records)->Unit(benchmark::kMillisecond);

void BM_AdjustWholeWellUpAndBack(benchmark::State& state)
{
    DeepWell& well = Well();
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
    DeepWell& well = Well();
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

BENCHMARK_MAIN();

// Opening a deep well: validation and repair of the main record file with the extended and
// mass-spectrometer files beside it, clean and with 1 % bad records; the whole opening of the
// same well (settings, layout, grid bitmaps, companion files); and beside them a plain read and
// write of the same bytes. The clean validation and the opening report their time over a plain
// read of the three files as "x_baseline" (goal: within 3 times).
#include <benchmark/benchmark.h>

#include <cstring>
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

// The deep well repaired, with per-foot files of the same span, made once; each benchmark
// restores the files it needs from the kept bytes.
struct RepairedDeepWell {
    RepairedDeepWell()
    {
        folder = MakeBenchFolder();
        MakeDeepBenchWell(window, folder);
        // The first open brings every file into the form the repair keeps.
        window.ValidateWellFile(window.dvwPath);
        for (const std::string* path : {&window.dvwPath, &window.dvxPath, &window.fitPath})
            clean.push_back(ReadBytes(*path));
        bad = clean[0];
        // Every hundredth record gets a rate out of range.
        const float badRate = 500.0f;
        for (std::size_t i = 1; i < kDeepWellRecords; i += 100)
            std::memcpy(bad.data() + i * sizeof(RECORD) + offsetof(RECORD, drillRateShallowFoot),
                        &badRate, sizeof badRate);
    }
    ~RepairedDeepWell() { std::filesystem::remove_all(folder); }

    std::vector<std::string> Paths() const
    {
        return {window.dvwPath, window.dvxPath, window.fitPath};
    }

    std::string folder;
    LogWindow window;
    std::vector<std::string> clean;       // .dvw, .dvx, .fit
    std::string bad;                      // .dvw with 1 % bad records
};

// The floor of an opening: every byte of the well's three files read once, with no checks.
struct PlainReadOfTheWell {
    explicit PlainReadOfTheWell(const RepairedDeepWell& well) : paths(well.Paths())
    {
        for (const std::string& file : well.clean)
            buffers.emplace_back(file.size());
    }
    void Run()
    {
        for (std::size_t i = 0; i < paths.size(); ++i)
            PlainReadInto(paths[i], buffers[i]);
    }
    std::vector<std::string> paths;
    std::vector<std::vector<char>> buffers;
};

int64_t WellBytes(const RepairedDeepWell& well)
{
    int64_t bytes = 0;
    for (const std::string& file : well.clean)
        bytes += static_cast<int64_t>(file.size());
    return bytes;
}

void BM_ValidateAndRepairCleanWell(benchmark::State& state)
{
    RepairedDeepWell& well = SharedBenchSetup<RepairedDeepWell>();
    PlainReadOfTheWell baseline(well);
    const auto loopStart = BaselineClock::now();
    for (auto _ : state)
        benchmark::DoNotOptimize(well.window.ValidateWellFile(well.window.dvwPath));
    ReportBaselineRatio(state, loopStart, [&] { baseline.Run(); });
    state.SetBytesProcessed(state.iterations() * WellBytes(well));
}
BENCHMARK(BM_ValidateAndRepairCleanWell)->Unit(benchmark::kMillisecond)->Repetitions(3);

void BM_ValidateAndRepairWellWithBadRecords(benchmark::State& state)
{
    RepairedDeepWell& well = SharedBenchSetup<RepairedDeepWell>();
    for (auto _ : state) {
        state.PauseTiming();
        WriteBytes(well.window.dvwPath, well.bad);
        state.ResumeTiming();
        benchmark::DoNotOptimize(well.window.ValidateWellFile(well.window.dvwPath));
    }
    state.SetBytesProcessed(state.iterations() * WellBytes(well));
}
BENCHMARK(BM_ValidateAndRepairWellWithBadRecords)->Unit(benchmark::kMillisecond);

void BM_OpenWholeWell(benchmark::State& state)
{
    RepairedDeepWell& well = SharedBenchSetup<RepairedDeepWell>();
    const std::string path = well.window.dvwPath;
    PlainReadOfTheWell baseline(well);
    const auto loopStart = BaselineClock::now();
    for (auto _ : state)
        benchmark::DoNotOptimize(well.window.OpenWell(path));
    ReportBaselineRatio(state, loopStart, [&] { baseline.Run(); });
    state.SetBytesProcessed(state.iterations() * WellBytes(well));
}
BENCHMARK(BM_OpenWholeWell)->Unit(benchmark::kMillisecond)->Repetitions(3);

// The floor: every byte of the three files read once and written once, with no checks.
void BM_PlainReadAndWrite(benchmark::State& state)
{
    RepairedDeepWell& well = SharedBenchSetup<RepairedDeepWell>();
    const std::vector<std::string> paths = well.Paths();
    for (auto _ : state) {
        for (const std::string& path : paths) {
            const std::string bytes = ReadBytes(path);
            const std::string copy = path + ".copy";
            const int fd = ::open(copy.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            benchmark::DoNotOptimize(::write(fd, bytes.data(), bytes.size()));
            ::fsync(fd);
            ::close(fd);
            ::rename(copy.c_str(), path.c_str());
        }
    }
    state.SetBytesProcessed(state.iterations() * WellBytes(well));
}
BENCHMARK(BM_PlainReadAndWrite)->Unit(benchmark::kMillisecond);

} // namespace

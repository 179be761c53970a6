// Copying a 30,000-ft well under a new name with every companion the copy takes, beside a plain
// copy of the same files (read whole, written aside, renamed over). The goal is within 1.5x of
// the plain copy.
#include <benchmark/benchmark.h>


#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "BenchFolder.h"
#include "PlainWrite.h"
#include "DeepBenchWell.h"
#include "SharedBenchSetup.h"
#include "app/LogWindow.h"

namespace {

// The companions of a logged well besides its record files, each a modest file of records.
constexpr const char* kSmallCompanions[] = {".hdr", ".rpt", ".sho", ".dst", ".topx", ".dvc",
                                            ".hor", ".qpt", ".mem", ".hxt", ".xrf", ".grdx",
                                            ".cfg", ".lfg", ".lag", ".sch", ".clr", ".trg", ".bit"};
constexpr std::size_t kSmallCompanionBytes = 64 * 1024;

// The deep well with all its companions, made once.
struct DeepWellWithCompanions {
    DeepWellWithCompanions()
    {
        folder = MakeBenchFolder();
        MakeDeepBenchWell(window, folder);
        for (const char* extension : kSmallCompanions)
            WriteBytes(folder + "deep" + extension, std::string(kSmallCompanionBytes, 'x'));
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            sources.push_back(entry.path().string());
            bytes += static_cast<int64_t>(entry.file_size());
        }
    }
    ~DeepWellWithCompanions() { std::filesystem::remove_all(folder); }

    std::string folder;
    LogWindow window;
    std::vector<std::string> sources;     // every file of the well
    int64_t bytes = 0;
};

void BM_CopyWellAs(benchmark::State& state)
{
    DeepWellWithCompanions& well = SharedBenchSetup<DeepWellWithCompanions>();
    for (auto _ : state) {
        std::string source = well.window.dvwPath;
        std::string target = well.folder + "copy.dvw";
        benchmark::DoNotOptimize(well.window.CopyWellAs(source, target, 0));
    }
    state.SetBytesProcessed(state.iterations() * well.bytes);
}
BENCHMARK(BM_CopyWellAs)->Unit(benchmark::kMillisecond);

// The floor: each file read whole, written aside with a flush to the disk and renamed over the
// copy, as a copy that never leaves half a file must do.
void BM_PlainCopyOfTheSameFiles(benchmark::State& state)
{
    DeepWellWithCompanions& well = SharedBenchSetup<DeepWellWithCompanions>();
    for (auto _ : state) {
        for (const std::string& path : well.sources) {
            PlainDurableWrite(path + ".plain", ReadBytes(path));
        }
    }
    state.SetBytesProcessed(state.iterations() * well.bytes);
}
BENCHMARK(BM_PlainCopyOfTheSameFiles)->Unit(benchmark::kMillisecond);

} // namespace

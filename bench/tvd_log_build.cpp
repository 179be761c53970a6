// The TVD well of a 20,000-ft well that turns horizontal at 10,000 ft, built from its record,
// extended and curve files, beside a plain copy of the same three files (goal: within 3x).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchFolder.h"
#include "DeepBenchWell.h"
#include "DeviatedBenchWell.h"
#include "SharedBenchSetup.h"
#include "SilentMessages.h"
#include "app/LogWindow.h"
#include "wellfile/records/CURVERECORD.h"
#include "horizontal/tvd/TvdLogBuild.h"
#include "platform/sys/FileOps.h"

namespace {

// Times the building of a TVD log from a prepared well and, as a yardstick, the copying of that
// well's three source files. Both benchmarks take the same HorizontalTwentyThousand through
// SharedBenchSetup, so the costly preparation stays out of the timed loops. The copy finds its
// sources by the base name "lateral" that the constructor gives them, so the name must change in
// both places or in neither.
constexpr int32_t kTvdWellEnd = 20000;

struct HorizontalTwentyThousand {
    HorizontalTwentyThousand()
    {
        folder = MakeBenchFolder();
        window.dataFolder = folder;
        window.BeginWellFileName(folder + "lateral.dvw");
        window.CreateDepthFile(window.dvwPath, kTvdWellEnd);
        window.startDepth = kDeepWellTop;
        window.currentDepth = kTvdWellEnd;
        window.wellFileOpen = true;
        window.CreateExtFile(kDeepWellTop, kTvdWellEnd);

        records = WriteDeviatedStations(window, kTvdWellEnd, 95.0);
        // One curve record per foot from 0 to 20,000 with both ends included, hence 20,001
        // entries; entry d carries depth d.
        std::vector<CURVERECORD> curves(kTvdWellEnd + 1);
        for (std::size_t d = 0; d < curves.size(); ++d)
            curves[d].values[curve_value::kDepth] = static_cast<float>(d);
        // The records go to the file as they lie in memory, and the file has to be there before
        // LoadCurveFile reads it.
        WriteBytes(folder + "lateral.dvc",
                   std::string(reinterpret_cast<const char*>(curves.data()),
                               curves.size() * sizeof(CURVERECORD)));
        window.curvePath = folder + "lateral.dvc";
        window.LoadCurveFile(window.curvePath);
        window.ScanSurveys();
    }

    std::string folder;
    std::vector<RECORD> records;
    LogWindow window;
};

void BM_TvdLogBuildOfAHorizontalWell(benchmark::State& state)
{
    HorizontalTwentyThousand& well = SharedBenchSetup<HorizontalTwentyThousand>();
    const SilentMessages silent;
    for (auto _ : state) {
        // Made anew inside the loop, so the cost of setting up and tearing down the build counts
        // as well.
        TvdLogBuild build(well.window, well.records);
        benchmark::DoNotOptimize(build.Create());
    }
}
BENCHMARK(BM_TvdLogBuildOfAHorizontalWell)->Unit(benchmark::kMillisecond);

void BM_PlainCopyOfTheTvdSourceFiles(benchmark::State& state)
{
    HorizontalTwentyThousand& well = SharedBenchSetup<HorizontalTwentyThousand>();
    for (auto _ : state) {
        for (const char* extension : {".dvw", ".dvx", ".dvc"})
            benchmark::DoNotOptimize(sys::CopyFile(well.folder + "lateral" + extension,
                                                   well.folder + "copy" + extension, true));
    }
}
BENCHMARK(BM_PlainCopyOfTheTvdSourceFiles)->Unit(benchmark::kMillisecond);

} // namespace

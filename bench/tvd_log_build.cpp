// The TVD well of a 20,000-ft well that turns horizontal at 10,000 ft, built from its record,
// extended and curve files, beside a plain copy of the same three files (goal: within 3x).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "BenchFolder.h"
#include "DeepBenchWell.h"
#include "SharedBenchSetup.h"
#include "SilentMessages.h"
#include "app/LogWindow.h"
#include "curves/elog/CURVERECORD.h"
#include "horizontal/tvd/TvdLogBuild.h"
#include "platform/sys/FileOps.h"

namespace {

constexpr int32_t kTvdWellEnd = 20000;
constexpr int32_t kKickOffDepth = 10000;
constexpr int32_t kTvdStationSpacing = 94;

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

        std::string bytes = ReadBytes(window.dvwPath);
        records.resize(bytes.size() / sizeof(RECORD));
        std::memcpy(records.data(), bytes.data(), records.size() * sizeof(RECORD));
        // Near vertical to the kick-off, then building 1 degree every 100 ft to horizontal.
        double tvd = kDeepWellTop;
        int32_t last = kDeepWellTop;
        for (int32_t md = 200; md < kTvdWellEnd; md += kTvdStationSpacing) {
            const double inclination =
                md < kKickOffDepth ? 1.0 : std::min(95.0, 1.0 + (md - kKickOffDepth) / 100.0);
            tvd += (md - last) * std::cos(inclination * 3.14159265358979 / 180);
            last = md;
            RECORD& station = records[static_cast<std::size_t>((md - kDeepWellTop) / 2)];
            station.surveyMd = static_cast<float>(md);
            station.surveyTvd = static_cast<float>(tvd);
            station.surveyInclination = static_cast<float>(inclination);
        }
        WriteBytes(window.dvwPath, std::string(reinterpret_cast<const char*>(records.data()),
                                               records.size() * sizeof(RECORD)));
        std::vector<CURVERECORD> curves(kTvdWellEnd + 1);
        for (std::size_t d = 0; d < curves.size(); ++d)
            curves[d].values[curve_value::kDepth] = static_cast<float>(d);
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

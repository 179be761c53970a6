// The survey stations of a deep deviated well: the TVD of every depth step of a screen page (the
// custom tracks' ECD asks once per step; goal: a page of 500 steps well under a paint's 50 ms),
// the ECD itself, and the scan of the whole well that every opening runs (goal: under 100 ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "BenchFolder.h"
#include "DeepBenchWell.h"
#include "SharedBenchSetup.h"
#include "app/LogWindow.h"
#include "wellfile/records/extRecord.h"

namespace {

constexpr int32_t kSurveyStationSpacing = 94; // ft, as surveys are taken every stand
constexpr int32_t kSurveyPageSteps = 500;

// The deep well with a station every stand, building angle below 10,000 ft.
struct DeviatedDeepWell {
    DeviatedDeepWell()
    {
        folder = MakeBenchFolder();
        window.dataFolder = folder;
        window.BeginWellFileName(folder + "deviated.dvw");
        window.CreateDepthFile(window.dvwPath, kDeepWellEnd);
        window.startDepth = kDeepWellTop;
        window.currentDepth = kDeepWellEnd;
        window.wellFileOpen = true;
        std::string bytes = ReadBytes(window.dvwPath);
        std::vector<RECORD> records(bytes.size() / sizeof(RECORD));
        std::memcpy(records.data(), bytes.data(), records.size() * sizeof(RECORD));
        double tvd = kDeepWellTop;
        int32_t last = kDeepWellTop;
        for (int32_t md = 200; md < kDeepWellEnd; md += kSurveyStationSpacing) {
            const double inclination = md < 10000 ? 1.0 : std::min(89.0, (md - 10000) / 100.0);
            tvd += (md - last) * std::cos(inclination * 3.14159265358979 / 180);
            last = md;
            RECORD& station = records[static_cast<std::size_t>((md - kDeepWellTop) / 2)];
            station.surveyMd = static_cast<float>(md);
            station.surveyTvd = static_cast<float>(tvd);
            station.surveyInclination = static_cast<float>(inclination);
        }
        WriteBytes(window.dvwPath, std::string(reinterpret_cast<const char*>(records.data()),
                                               records.size() * sizeof(RECORD)));
        window.ScanSurveys();
    }

    std::string folder;
    LogWindow window;
};

void BM_TvdOfEveryStepOfAPage(benchmark::State& state)
{
    DeviatedDeepWell& well = SharedBenchSetup<DeviatedDeepWell>();
    const int32_t top = 15000;
    for (auto _ : state) {
        for (int32_t step = 0; step < kSurveyPageSteps; ++step)
            benchmark::DoNotOptimize(well.window.TvdAtDepth(top + 2 * step));
    }
    state.SetItemsProcessed(state.iterations() * kSurveyPageSteps);
}
BENCHMARK(BM_TvdOfEveryStepOfAPage)->Unit(benchmark::kMillisecond);

void BM_EcdOfEveryStepOfAPage(benchmark::State& state)
{
    DeviatedDeepWell& well = SharedBenchSetup<DeviatedDeepWell>();
    extRecord flow;
    flow.pumpStrokesPerMinute = 100;
    flow.pumpOutput = 0.1f;
    flow.bitSize = 8.5f;
    for (auto _ : state) {
        for (int32_t step = 0; step < kSurveyPageSteps; ++step) {
            flow.depth = static_cast<float>(15000 + 2 * step);
            benchmark::DoNotOptimize(well.window.ComputeEcd(flow, 10, false));
        }
    }
    state.SetItemsProcessed(state.iterations() * kSurveyPageSteps);
}
BENCHMARK(BM_EcdOfEveryStepOfAPage)->Unit(benchmark::kMillisecond);

void BM_ScanSurveysOfADeepWell(benchmark::State& state)
{
    DeviatedDeepWell& well = SharedBenchSetup<DeviatedDeepWell>();
    for (auto _ : state)
        benchmark::DoNotOptimize(well.window.ScanSurveys());
}
BENCHMARK(BM_ScanSurveysOfADeepWell)->Unit(benchmark::kMillisecond);

} // namespace

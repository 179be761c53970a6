// The survey stations of a deep deviated well: the TVD of every depth step of a screen page (the
// custom tracks' ECD asks once per step; goal: a page of 500 steps well under a paint's 50 ms),
// the ECD itself, and the scan of the whole well that every opening runs (goal: under 100 ms).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchFolder.h"
#include "DeepBenchWell.h"
#include "DeviatedBenchWell.h"
#include "SharedBenchSetup.h"
#include "app/LogWindow.h"
#include "wellfile/records/extRecord.h"

namespace {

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
        WriteDeviatedStations(window, kDeepWellEnd, 89.0);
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
            benchmark::DoNotOptimize(well.window.ComputeEcd(flow, 10));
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

// Rebuilding the grid bitmaps on wide screens, alone and after the relayout that precedes it.
#include <QImage>

#include <benchmark/benchmark.h>

#include "app/LogWindow.h"

namespace {

constexpr int32_t kGridScreenHeight = 1080;

// The standard layout (profile 1) and the split gas tracks (profile 88) at the screen width.
void LayOut(LogWindow& window, int32_t screenWidth, uint16_t profile)
{
    window.screenWidth = screenWidth;
    window.screenHeight = kGridScreenHeight;
    window.siteProfile = profile;
    window.ApplyLogLayout(profile, 0);
}

void BM_BuildGridBitmaps(benchmark::State& state)
{
    LogWindow window;
    LayOut(window, static_cast<int32_t>(state.range(0)), static_cast<uint16_t>(state.range(1)));
    window.InitColourTable(0);
    for (auto _ : state) {
        window.BuildGridBitmaps();
        benchmark::DoNotOptimize(window.grids.logRow.Image().constBits());
    }
    state.counters["logWidth"] = window.logWidth;
}
BENCHMARK(BM_BuildGridBitmaps)->ArgsProduct({{1920, 3840}, {1, 88}})->Unit(benchmark::kMicrosecond);

// What a relayout costs all told: the layout halves very wide screens, so it runs from the
// full width each time.
void BM_RelayoutAndBuildGridBitmaps(benchmark::State& state)
{
    LogWindow window;
    window.InitColourTable(0);
    for (auto _ : state) {
        LayOut(window, static_cast<int32_t>(state.range(0)), 1);
        window.BuildGridBitmaps();
        benchmark::DoNotOptimize(window.grids.logRow.Image().constBits());
    }
}
BENCHMARK(BM_RelayoutAndBuildGridBitmaps)->Arg(1920)->Arg(3840)->Unit(benchmark::kMicrosecond);

} // namespace

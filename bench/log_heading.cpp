// The log heading of a 1920 x 1080 screen with both legends shown, painted into an image as every
// page paint does. Goal: median under 2 ms, so the heading never shows in a page's paint time.
#include <benchmark/benchmark.h>

#include "app/LogWindow.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"

namespace {

void BM_LogHeadingWithLegends(benchmark::State& state)
{
    LogWindow w;
    w.screenWidth = 1920;
    w.screenHeight = 1080;
    w.siteProfile = 1;
    w.scaleMode = 1;
    w.ApplyLogLayout(1, 0);
    w.clientSize = {1920, 1080};
    w.captionText = "BENCH WELL";
    w.wellBaseName = "bench";
    w.lithLegendShown = true;
    gfx::Bitmap page(1920, 1080, gfx::kWhite);
    gfx::Canvas dc(page);
    for (auto _ : state)
        w.PaintLogHeading(dc);
    state.counters["headingHeight"] = w.logTopY;
}
BENCHMARK(BM_LogHeadingWithLegends)->Unit(benchmark::kMillisecond)->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

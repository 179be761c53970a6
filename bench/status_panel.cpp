// The drilling status panel of a 1920-wide screen painted into an image, as every page paint in
// drilling mode does: rate, file lines, drilling box, the depth line with the WITS feed depth and
// the lag line. The goal is under 1 % of the 200-ms drilling tick, 2 ms.
#include <benchmark/benchmark.h>

#include "DrillingBenchWell.h"
#include "app/acquisition/DrillingStatusPanel.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "wits/Wits.h"

namespace {

void BM_StatusPanel(benchmark::State& state)
{
    DrillingBenchWell well("panel");
    LogWindow& w = well.window;
    w.screenWidth = 1920;
    w.screenHeight = 1080;
    w.siteProfile = 1;
    w.ApplyLogLayout(1, 0);
    w.clientSize = {1920, 1080};
    w.windowTopDepth = DrillingBenchWell::kEnd - 200;
    w.acquisition.witsLink = std::make_unique<Wits>(w);
    w.acquisition.useWitsDepth = 1;
    w.acquisition.driller->TakeFeedDepth(DrillingBenchWell::kEnd + 0.5f);
    gfx::Bitmap page(1920, 1080, gfx::kWhite);
    gfx::Canvas dc(page);
    for (auto _ : state)
        DrawDrillingStatusPanel(w, w.PageGeometry(), dc);
    state.counters["panelHeight"] = w.logTopY;
}
BENCHMARK(BM_StatusPanel)->Unit(benchmark::kMicrosecond)->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

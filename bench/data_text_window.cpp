// One screen page (1920 x 1080) of the deep well painted at the five-inch and one-inch scales
// with the mud-log data-as-text window open, which every paint rereads and refills, beside the
// same page with the window closed.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchFolder.h"
#include "DeepBenchWell.h"
#include "SharedBenchSetup.h"
#include "app/LogWindow.h"
#include "las/TextDlg.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"

namespace {

struct TextWindowBenchWell {
    TextWindowBenchWell()
    {
        OpenDeepBenchWellOnScreen(window, MakeBenchFolder());
        window.visibleRows = (1080 - window.logTopY - 10 * window.rowHeight) / window.rowHeight;
    }
    LogWindow window;
};

void BM_PaintPageWithDataTextWindow(benchmark::State& state)
{
    LogWindow& w = SharedBenchSetup<TextWindowBenchWell>().window;
    w.scaleMode = static_cast<int>(state.range(0));
    const bool windowOpen = state.range(1) != 0;
    w.windowTopDepth = 5000;
    if (windowOpen) {
        w.CmDataAsText();
        if (!w.las.dataTextWindow) {
            state.SkipWithError("the text window did not open");
            return;
        }
    }
    gfx::Bitmap page(1920, 1080, gfx::kWhite);
    int32_t top = 5000;
    for (auto _ : state) {
        w.windowTopDepth = top;
        gfx::Canvas dc(page);
        w.Paint(dc, true, gfx::Rect{0, 0, 1920, 1080});
        top = top >= 28000 ? 5000 : top + 202;
    }
    if (windowOpen)
        state.counters["firstListed"] =
            std::stoi(w.las.dataTextWindow->GetString(TextDlg::kRowList, 1).substr(0, 5));
    state.counters["rows"] = w.rowsDrawn;
    w.las.dataTextWindow.reset();
}
BENCHMARK(BM_PaintPageWithDataTextWindow)
    ->ArgNames({"mode", "open"})
    ->Args({1, 0})->Args({1, 1})->Args({3, 0})->Args({3, 1})
    ->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

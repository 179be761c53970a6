// One screen page (1920 x 1080) of a 30,000-ft well painted at each scale mode into an image, and
// the off-screen page image composed at the five-inch and one-inch scales, beside the floor of
// that work: the same page filled plain white.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "DeepBenchWell.h"
#include "SharedBenchSetup.h"
#include "app/LogWindow.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"

namespace {

// The deep well in a temporary folder with surveys, shows and scale changes along it.
class DecoratedDeepWell {
public:
    DecoratedDeepWell()
    {
        folder_ = std::filesystem::temp_directory_path() / "drevano_bench_paint_page";
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        const std::string base = folder_.string() + "/";
        window.screenWidth = 1920;
        window.screenHeight = 1080;
        window.gasSystem = -1;
        window.dataFolder = base;
        window.siteProfile = 1;
        window.BeginWellFileName(base + "bench.dvw");
        window.startDepth = kDeepWellTop;
        window.currentDepth = kDeepWellEnd;
        window.CreateDepthFile(window.dvwPath, kDeepWellEnd);
        window.wellFileOpen = true;
        Decorate();
        window.CreateExtFile(window.startDepth, kDeepWellEnd);
        window.ApplyLogLayout(1, 0);
        window.BuildGridBitmaps();
        window.visibleRows = (1080 - window.logTopY - 10 * window.rowHeight) / window.rowHeight;
        for (int i = 0; i < 40; ++i)
            window.showDepths[static_cast<std::size_t>(i)] = 1000 + 700 * i;
    }
    ~DecoratedDeepWell() { std::filesystem::remove_all(folder_); }

    LogWindow window;

private:
    void Decorate()
    {
        const int32_t count = kDeepWellEnd / 2;
        std::vector<RECORD> records(static_cast<std::size_t>(count) + 1);
        window.ReadDepthRecords(records, window.dvwPath, 0, count);
        for (int32_t i = 1; i < count; ++i) {
            RECORD& r = records[static_cast<std::size_t>(i)];
            r.rateScaleCode = (r.depth / 500) % 3 == 2 ? 2 : 1;
            r.carriedDrillValue = 5 + r.depth / 500.0f;
            r.rigEvent = r.depth % 30 == 0 ? 1 : 0;
            if (r.depth % 90 == 0) {
                r.surveyTvd = static_cast<float>(r.depth) - 5;
                r.surveyInclination = 3.5f;
                r.surveyAzimuth = 120.0f;
            }
        }
        // A well that was not written would time an empty page.
        if (window.WriteDepthRecords(records, window.dvwPath, 0, count) != count)
            std::abort();
    }
    std::filesystem::path folder_;
};

void BM_PlainFillPage(benchmark::State& state)
{
    gfx::Bitmap page(1920, 1080, gfx::kWhite);
    for (auto _ : state) {
        gfx::Canvas dc(page);
        dc.PatBlt(gfx::Rect{0, 0, 1920, 1080}, gfx::BlitOp::Whiteness);
    }
}
BENCHMARK(BM_PlainFillPage)->Unit(benchmark::kMillisecond)->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_PaintPage(benchmark::State& state)
{
    LogWindow& w = SharedBenchSetup<DecoratedDeepWell>().window;
    w.scaleMode = static_cast<int>(state.range(0));
    gfx::Bitmap page(1920, 1080, gfx::kWhite);
    int32_t top = 5000;
    for (auto _ : state) {
        w.windowTopDepth = top;
        gfx::Canvas dc(page);
        w.Paint(dc, true, gfx::Rect{0, 0, 1920, 1080});
        // Each page starts somewhere else down the well, as scrolling does.
        top = top >= 28000 ? 5000 : top + 202;
    }
    state.counters["rows"] = w.rowsDrawn;
}
BENCHMARK(BM_PaintPage)->Arg(1)->Arg(2)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond)
    ->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ComposePageImage(benchmark::State& state)
{
    LogWindow& w = SharedBenchSetup<DecoratedDeepWell>().window;
    w.scaleMode = static_cast<int>(state.range(0));
    w.firstPaintPending = false;
    int32_t top = 5000;
    for (auto _ : state) {
        w.windowTopDepth = top;
        w.ComposePageImage();
        top = top >= 28000 ? 5000 : top + 202;
    }
    // An image that was declined or not drawn would time nothing.
    if (w.pageImage.IsNull())
        state.SkipWithError("no page image");
}
BENCHMARK(BM_ComposePageImage)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond)->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

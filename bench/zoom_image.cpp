// The zoom view's miniature of a 30,000-ft well, the longest it is built for, drawn from the
// record file at the one-inch rows.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "BenchFolder.h"
#include "DeepBenchWell.h"
#include "SharedBenchSetup.h"

namespace {

struct ZoomWell {
    ZoomWell()
    {
        OpenDeepBenchWellOnScreen(window, folder);
        window.clientSize = gfx::Size{1920, 1000};
    }
    ~ZoomWell() { std::filesystem::remove_all(folder); }

    std::string folder = MakeBenchFolder();
    LogWindow window;
};

void BM_BuildZoomImage(benchmark::State& state)
{
    LogWindow& w = SharedBenchSetup<ZoomWell>().window;
    for (auto _ : state) {
        w.zoomImage.reset();
        benchmark::DoNotOptimize(w.BuildZoomImage());
        if (!w.zoomImage)
            state.SkipWithError("the zoom image was not built");
    }
    state.counters["feet"] = kDeepWellEnd;
}
BENCHMARK(BM_BuildZoomImage)->Unit(benchmark::kMillisecond)->Repetitions(3)
    ->ReportAggregatesOnly(true);

} // namespace

// The lithology column of one screen page (1920 x 1080) painted row by row into an image, from
// a mix of one- to three-kind texts. Goal: median under 1 ms, a quarter of the five-inch page.
#include <benchmark/benchmark.h>

#include <array>
#include <string_view>
#include <vector>

#include "app/LogWindow.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "wellfile/records/FixedText.h"

namespace {

constexpr std::array<std::string_view, 10> kTexts = {
    "100sh",       "60ss,40sh",     "40ls,30d,30sh", "50d,50fd",   "70ls,20ch,10sh",
    "100~ls",      "80ss2,20sh",    "30a,40ls,30sh", "90ss,10cm",  "50sa,50sh",
};

void BM_LithologyColumnPage(benchmark::State& state)
{
    LogWindow w;
    w.screenWidth = 1920;
    w.screenHeight = 1080;
    w.siteProfile = 1;
    w.scaleMode = 1;
    w.ApplyLogLayout(1, 0);
    const int32_t rows = 1080 / w.rowHeight;
    std::vector<RECORD> records(static_cast<std::size_t>(rows));
    for (int32_t i = 0; i < rows; ++i) {
        RECORD& r = records[static_cast<std::size_t>(i)];
        r.depth = 1000 + 2 * i;
        SetFixedText(r.lithology, kTexts[static_cast<std::size_t>(i) % kTexts.size()]);
    }
    gfx::Bitmap page(1920, 1080, gfx::kWhite);
    gfx::Canvas dc(page);
    for (auto _ : state) {
        w.rowsDrawn = 0;
        for (int32_t i = 0; i < rows; ++i) {
            w.PaintLithologyRow(dc, records[static_cast<std::size_t>(i)], w.rowHeight,
                                i * w.rowHeight, false, false);
            ++w.rowsDrawn;
        }
    }
    state.counters["rows"] = rows;
    state.counters["cellWidth"] = w.lithCellWidth;
}
BENCHMARK(BM_LithologyColumnPage)->Unit(benchmark::kMillisecond)->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

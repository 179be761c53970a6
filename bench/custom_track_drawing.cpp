// The custom tracks over a screen page (1920 x 1080) of a 20,000-ft well: the page painted with
// 15 tracks of 12 curves at scale modes 1 and 3 beside the same page without custom tracks, and
// 500 newly arrived rows of those tracks. Goals: the page within 2x; one new row within a
// twentieth of a page.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "BenchWindow.h"
#include "SharedBenchSetup.h"
#include "app/LogWindow.h"
#include "wellfile/companions/CUSTCHARTCFGEX.h"
#include "curves/custom/CUSTOMDATA.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "wellfile/records/RECORD.h"
#include "support/painting/DisplayOptionsChange.h"

namespace {

constexpr int32_t kCustomDrawWellTop = 2;
constexpr int32_t kCustomDrawWellEnd = 20000;
constexpr int32_t kCustomDrawNewRows = 500;
// Gases, ratios, rates and porosities of the depth records and drilling channels of the
// extended records, twelve to a track.
constexpr std::array<uint16_t, 16> kCustomDrawIds = {1,  2,  3,  4,  5,  6,  7,  10,
                                                     11, 13, 25, 26, 28, 33, 34, 79};

// The well from 2 to 20,000 ft with gas in every record, its extended records, and a layout of
// 15 tracks of 12 curves; the first page paint makes the screen state and loads the buffers.
struct CustomDrawBenchWell {
    CustomDrawBenchWell()
    {
        const std::string folder = PlaceBenchWell(window);
        window.screenWidth = 1920;
        window.screenHeight = 1080;
        window.gasSystem = -1;
        window.siteProfile = 1;
        window.BeginWellFileName(folder + "bench.dvw");
        window.startDepth = kCustomDrawWellTop;
        window.currentDepth = kCustomDrawWellEnd;
        window.CreateDepthFile(window.dvwPath, kCustomDrawWellEnd);
        window.wellFileOpen = true;
        const int32_t count = kCustomDrawWellEnd / 2;
        records.resize(static_cast<std::size_t>(count) + 1);
        window.ReadDepthRecords(records, window.dvwPath, 0, count);
        for (std::size_t k = 0; k < records.size(); ++k) {
            RECORD& r = records[k];
            const auto wave = static_cast<float>(k % 37);
            r.totalGas = 20 + wave;
            r.c1 = 15 + wave;
            r.c2 = 4 + wave / 4;
            r.c3 = 2 + wave / 8;
            r.ic4 = 1;
            r.nc4 = 1;
            r.ic5 = 0.5f;
            r.nc5 = 0.5f;
            r.drillRateShallowFoot = 1 + wave / 10;
            r.drillRateDeepFoot = 2;
        }
        // A well that was not written would time an empty page.
        if (window.WriteDepthRecords(records, window.dvwPath, 0, count) != count)
            std::abort();
        window.CreateExtFile(window.startDepth, kCustomDrawWellEnd);

        CUSTCHARTCFGEX block{};
        for (std::size_t i = 0; i < CUSTCHARTCFGEX::kTracks; ++i) {
            CUSTOMTRACKENTRY& t = block.track[i];
            t.blks = 5;
            t.wd = 12;
            for (std::size_t c = 0; c < CUSTOMTRACKENTRY::kCurves; ++c) {
                t.Id[c] = kCustomDrawIds[(i + c) % kCustomDrawIds.size()];
                t.Max[c] = 100;
                t.dir[c] = 1;
                t.penWidth[c] = 1;
                t.color[c] = gfx::Rgb(static_cast<uint8_t>(20 * c), 0, static_cast<uint8_t>(15 * i));
            }
        }
        block.mudlogTrack[mudlog_switch::kRop] = 1;
        CUSTOMDATA layout(window, window.PageGeometry(), 0);
        if (layout.WriteLayout(block) != 1)
            std::abort();
        ChangeDisplayOptions(window, [&](paint::DisplayOptions& o) { o.customTracksOn = true; });
        window.ApplyLogLayout(1, 0);
        window.BuildGridBitmaps();
        window.visibleRows = (1080 - window.logTopY - 10 * window.rowHeight) / window.rowHeight;
        window.scaleMode = 1;
        window.windowTopDepth = 5000;
        gfx::Bitmap page(1920, 1080, gfx::kWhite);
        gfx::Canvas dc(page);
        window.Paint(dc, true, gfx::Rect{0, 0, 1920, 1080});
        // A page without its tracks would time the plain page twice.
        if (!window.screenCustomData || window.extRecordBuffer.empty())
            std::abort();
    }

    LogWindow window;
    std::vector<RECORD> records;
};

// range(0): the scale mode; range(1): 1 with the custom tracks, 0 without.
void BM_PageWithCustomTracks(benchmark::State& state)
{
    LogWindow& w = SharedBenchSetup<CustomDrawBenchWell>().window;
    w.scaleMode = static_cast<int>(state.range(0));
    ChangeDisplayOptions(w,
                         [&](paint::DisplayOptions& o) { o.customTracksOn = state.range(1) != 0; });
    gfx::Bitmap page(1920, 1080, gfx::kWhite);
    int32_t top = 2000;
    for (auto _ : state) {
        w.windowTopDepth = top;
        gfx::Canvas dc(page);
        w.Paint(dc, true, gfx::Rect{0, 0, 1920, 1080});
        // Each page starts somewhere else down the well, as scrolling does.
        top = top >= 18000 ? 2000 : top + 202;
    }
    ChangeDisplayOptions(w, [&](paint::DisplayOptions& o) { o.customTracksOn = true; });
}
BENCHMARK(BM_PageWithCustomTracks)->Args({1, 0})->Args({1, 1})->Args({3, 0})->Args({3, 1})
    ->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// 500 rows drawn one after the other down a page at scale mode 1, as drilling draws them.
void BM_CustomTrackNewRows(benchmark::State& state)
{
    CustomDrawBenchWell& well = SharedBenchSetup<CustomDrawBenchWell>();
    LogWindow& w = well.window;
    w.scaleMode = 1;
    w.windowTopDepth = 5000;
    CUSTOMDATA& tracks = *w.screenCustomData;
    gfx::Bitmap page(1920, 1080, gfx::kWhite);
    const auto firstRecord = static_cast<std::size_t>((w.windowTopDepth - kCustomDrawWellTop) / 2);
    for (auto _ : state) {
        gfx::Canvas dc(page);
        for (int32_t n = 0; n < kCustomDrawNewRows; ++n) {
            const std::size_t k = firstRecord + static_cast<std::size_t>(n % 60);
            const RECORD& row = well.records[k + 1];
            const auto foot = static_cast<std::size_t>(row.depth - w.startDepth);
            const int32_t y = w.logTopY + (n % 60) * w.rowHeight;
            tracks.DrawNewRow(dc, well.records[k], row, std::span<const extRecord>(w.extRecordBuffer).subspan(foot - 2), y,
                              w.rowHeight, row.depth);
        }
    }
    state.counters["rows"] = kCustomDrawNewRows;
}
BENCHMARK(BM_CustomTrackNewRows)->Unit(benchmark::kMillisecond)->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

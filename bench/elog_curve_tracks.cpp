// One screen page (1920 x 1080) of a 20,000-ft well painted at each scale mode with its twelve
// e-log curves (gamma, XRF gamma, the three porosities, sonic, PE and the five resistivities),
// beside the same page without them. Goal: the curves add at most half (ratio 1.5 or better).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "BenchFolder.h"
#include "DeepBenchWell.h"
#include "SharedBenchSetup.h"
#include "SilentMessages.h"
#include "app/LogWindow.h"
#include "curvedata/LoadedCurves.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "wellfile/records/RecordFile.h"
#include "wellfile/records/XRFRECORD.h"

namespace {

constexpr int32_t kElogBenchTop = 100;
constexpr int32_t kElogBenchEnd = kElogBenchTop + 20000;
// The curves the page draws: gamma, density, neutron, crossplot, sonic, PE, RES10, the spare
// channel's switch for the XRF gamma, RES30 to RES120.
constexpr int kElogBenchSwitches[] = {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13};

// The well on a 1920 x 1080 screen with its curve file, XRF file and extended records; the
// curve store can be set aside to paint the same page without curves.
class ElogTracksBenchWell {
public:
    ElogTracksBenchWell()
    {
        const SilentMessages silent;
        const std::string folder = MakeBenchFolder();
        window.screenWidth = 1920;
        window.screenHeight = 1080;
        window.gasSystem = -1;
        window.siteProfile = 1;
        window.scaleMode = 1;
        window.dataFolder = folder;
        window.BeginWellFileName(folder + "elog.dvw");
        window.startDepth = kElogBenchTop;
        window.currentDepth = kElogBenchEnd;
        window.features.xrf = true;
        if (window.CreateDepthFile(window.dvwPath, kElogBenchEnd) != 1 ||
            window.CreateExtFile(kElogBenchTop, kElogBenchEnd) != 1)
            std::abort();
        WriteXrfFile();
        window.wellFileOpen = true;
        window.ApplyLogLayout(1, 0);
        window.BuildGridBitmaps();
        window.visibleRows = (1080 - window.logTopY - 10 * window.rowHeight) / window.rowHeight;

        const std::string curvePath = folder + "elog.dvc";
        if (!ReplaceRecordFile(curvePath, std::span<const CURVERECORD>(CurveRecords())) ||
            window.LoadCurveFile(curvePath) != 1 || !window.curves)
            std::abort();
        for (const int s : kElogBenchSwitches)
            window.TakeOptions(window.Options().WithSwitch(static_cast<std::size_t>(s), 1));
        window.TakeOptions(window.Options().WithSwitch(6, 0));
        curves = window.curves;
    }

    LogWindow window;
    LoadedCurves curves;

private:
    // Every curve moving foot by foot, the gamma past its scale now and then.
    static std::vector<CURVERECORD> CurveRecords()
    {
        std::vector<CURVERECORD> records(static_cast<std::size_t>(kElogBenchEnd));
        for (std::size_t d = 0; d < records.size(); ++d) {
            auto& v = records[d].values;
            const double f = static_cast<double>(d);
            v[0] = static_cast<float>(d);
            v[1] = static_cast<float>(70 + 60 * std::sin(f / 9) + (d % 53 == 0 ? 120 : 0));
            v[2] = static_cast<float>(0.15 + 0.25 * std::sin(f / 13));
            v[3] = static_cast<float>(0.12 + 0.1 * std::cos(f / 11));
            v[4] = static_cast<float>(0.14 + 0.08 * std::sin(f / 7));
            v[5] = static_cast<float>(70 + 40 * std::sin(f / 17));
            v[7] = static_cast<float>(4 + 3 * std::sin(f / 5));
            // The spare channel stays empty, as imported files leave it.
            for (const int r : {8, 10, 11, 12, 13})
                v[static_cast<std::size_t>(r)] =
                    static_cast<float>(20 + 18 * std::sin(f / (6 + r)));
        }
        return records;
    }

    void WriteXrfFile()
    {
        std::vector<XRFRECORD> xrf(static_cast<std::size_t>(kElogBenchEnd - kElogBenchTop));
        for (std::size_t i = 0; i < xrf.size(); ++i) {
            xrf[i].depth = static_cast<float>(kElogBenchTop + static_cast<int32_t>(i));
            xrf[i].gammaRay = static_cast<float>(50 + 30 * std::sin(static_cast<double>(i) / 8));
        }
        window.xrfStartDepth = kElogBenchTop;
        window.xrfEndDepth = kElogBenchEnd - 1;
        if (!ReplaceRecordFile(window.xrfPath, std::span<const XRFRECORD>(xrf)))
            std::abort();
    }
};

void PaintElogBenchPages(benchmark::State& state, bool withCurves)
{
    ElogTracksBenchWell& well = SharedBenchSetup<ElogTracksBenchWell>();
    LogWindow& w = well.window;
    w.scaleMode = static_cast<int>(state.range(0));
    w.curves = withCurves ? well.curves : LoadedCurves{};
    gfx::Bitmap page(1920, 1080, gfx::kWhite);
    int32_t top = 2000;
    for (auto _ : state) {
        w.windowTopDepth = top;
        gfx::Canvas dc(page);
        w.Paint(dc, true, gfx::Rect{0, 0, 1920, 1080});
        // Each page starts somewhere else down the well, as scrolling does.
        top = top >= 18000 ? 2000 : top + 202;
    }
    w.curves = well.curves;
    // A page that drew no gamma would time the page alone.
    if (withCurves && w.hits.elogCurvePoints.empty())
        state.SkipWithError("no e-log curves drawn");
    state.counters["rows"] = w.rowsDrawn;
}

void BM_PaintPageWithElogCurves(benchmark::State& state)
{
    PaintElogBenchPages(state, true);
}
BENCHMARK(BM_PaintPageWithElogCurves)->Arg(1)->Arg(2)->Arg(3)->Arg(4)
    ->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_PaintPageWithoutElogCurves(benchmark::State& state)
{
    PaintElogBenchPages(state, false);
}
BENCHMARK(BM_PaintPageWithoutElogCurves)->Arg(1)->Arg(2)->Arg(3)->Arg(4)
    ->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

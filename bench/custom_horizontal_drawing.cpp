// The custom tracks as bands of the horizontal view: 6 bands of 12 curves over a 10,000-ft
// lateral at 1 and 5 pixels a foot, beside the same tracks and feet drawn down the log by
// CUSTOMDATA::Draw. Both draw into the same 2000 x 1000 image, which clips what lies beyond it,
// so the walks, values and polygons of every foot are timed alike. Goal: within 1.5x.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <span>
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
#include "wellfile/records/extRecord.h"

namespace {

constexpr int32_t kBandLateralTop = 10000;
constexpr int32_t kBandLateralFeet = 10000;
constexpr int kBandLateralBands = 6;
// Gases, ratios, rates and porosities of the depth records and the extended records.
constexpr std::array<uint16_t, 14> kBandLateralCurveIds = {1, 2, 3, 4, 5, 6, 7, 10, 11, 13, 25, 26,
                                                       33, 34};

// The lateral's records from 10,000 ft (the record before its first foot) and one extended
// record a foot, with a layout of 6 tracks of 12 curves.
struct HorizontalBenchWell {
    HorizontalBenchWell()
    {
        const std::string folder = PlaceBenchWell(window);
        window.siteProfile = 1;
        window.BeginWellFileName(folder + "lateral.dvw");
        window.startDepth = 2;
        window.currentDepth = kBandLateralTop + kBandLateralFeet + 100;
        window.wellFileOpen = true;
        window.scaleMode = 1;
        for (int32_t depth = kBandLateralTop; depth <= kBandLateralTop + kBandLateralFeet + 10; depth += 2) {
            RECORD r{};
            r.depth = depth;
            const auto wave = static_cast<float>(depth % 74) / 2;
            r.totalGas = 20 + wave;
            r.c1 = 15 + wave;
            r.c2 = 4 + wave / 4;
            r.c3 = 2 + wave / 8;
            r.ic4 = 1;
            r.nc4 = 1;
            r.drillRateShallowFoot = 1 + wave / 10;
            r.drillRateDeepFoot = 2;
            records.push_back(r);
        }
        records.resize(records.size() + 4);
        for (int32_t depth = kBandLateralTop + 1; depth <= kBandLateralTop + kBandLateralFeet + 10; ++depth) {
            extRecord e{};
            e.depth = static_cast<float>(depth);
            ext.push_back(e);
        }
        CUSTCHARTCFGEX block{};
        for (std::size_t i = 0; i < kBandLateralBands; ++i) {
            CUSTOMTRACKENTRY& t = block.track[i];
            t.blks = 6;
            t.wd = 10;
            for (std::size_t c = 0; c < CUSTOMTRACKENTRY::kCurves; ++c) {
                t.Id[c] = kBandLateralCurveIds[(i + c) % kBandLateralCurveIds.size()];
                t.Max[c] = 100;
                t.dir[c] = 1;
                t.penWidth[c] = 1;
                t.color[c] = gfx::Rgb(static_cast<uint8_t>(20 * c), 0, static_cast<uint8_t>(30 * i));
            }
        }
        block.mudlogTrack[mudlog_switch::kRop] = 1;
        window.customAreaX = 100;
        window.screenCustomData = std::make_unique<CUSTOMDATA>(window, window.PageGeometry(), 0);
        if (window.screenCustomData->WriteLayout(block) != 1)
            std::abort();
        window.screenCustomData->Refresh();
        if (window.screenCustomData->trackCount != kBandLateralBands)
            std::abort();
    }

    LogWindow window;
    std::vector<RECORD> records;
    std::vector<extRecord> ext;
};

// The window's painters drawing for an image of its log while it lives, as an image export draws.
class DrawingAnImage {
public:
    explicit DrawingAnImage(LogWindow& window)
        : request_(ImageOf(window)), inputs_{.request = request_, .overlay = nullptr,
                                             .layers = window.CurrentLayers()},
          scope_(window, inputs_)
    {
    }

private:
    static paint::PageRequest ImageOf(const LogWindow& window)
    {
        paint::PageRequest image = window.CurrentRequest();
        image.target = paint::PageTarget::Image;
        return image;
    }

    paint::PageRequest request_;
    LogPainter::PageInputs inputs_;
    LogPainter::PageScope scope_;
};

// range(0): pixels a foot.
void BM_HorizontalCustomBands(benchmark::State& state)
{
    HorizontalBenchWell& well = SharedBenchSetup<HorizontalBenchWell>();
    CUSTOMDATA& tracks = *well.window.screenCustomData;
    const DrawingAnImage drawing(well.window);
    const auto s = static_cast<int32_t>(state.range(0));
    gfx::Bitmap image(2000, 1000, gfx::kWhite);
    for (auto _ : state) {
        gfx::Canvas dc(image);
        tracks.DrawHorizontal(dc, well.records, well.ext, kBandLateralFeet, s, 100, 900,
                              100 + kBandLateralFeet * s);
    }
    state.counters["feet"] = kBandLateralFeet;
}
BENCHMARK(BM_HorizontalCustomBands)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond)
    ->Repetitions(5)->ReportAggregatesOnly(true);

// The same tracks and feet down the log, as an image export draws them.
void BM_VerticalCustomTracksSameFeet(benchmark::State& state)
{
    HorizontalBenchWell& well = SharedBenchSetup<HorizontalBenchWell>();
    CUSTOMDATA& tracks = *well.window.screenCustomData;
    const DrawingAnImage drawing(well.window);
    gfx::Bitmap image(2000, 1000, gfx::kWhite);
    for (auto _ : state) {
        gfx::Canvas dc(image);
        if (tracks.Draw(dc, well.records.data(), well.ext, 0, kBandLateralFeet,
                        well.window.rowHeight, kBandLateralTop + kBandLateralFeet, 0) != 1)
            std::abort();
    }
    state.counters["feet"] = kBandLateralFeet;
}
BENCHMARK(BM_VerticalCustomTracksSameFeet)->Unit(benchmark::kMillisecond)->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

// The horizontal view of a 10,000-ft lateral (5,000 records, 120 stations): the whole build and
// render at each scale, beside one fill and one copy of both view images of that size (goal:
// the build within 5x of them); a 500-pixel scroll blit (goal: under 5 ms) and the clean copy
// put back under the memos.
#include <benchmark/benchmark.h>

#include <QWidget>

#include <memory>
#include <string>
#include <vector>

#include "BenchFolder.h"
#include "DeepBenchWell.h"
#include "SilentMessages.h"
#include "app/LogWindow.h"
#include "horizontal/HorzDlg.h"
#include "platform/gfx/Canvas.h"

namespace {

constexpr int32_t kBuildLateralTop = 20000;
constexpr int32_t kLateralEnd = 30000;
constexpr int32_t kLateralStations = 120;
constexpr int32_t kViewWidth = 1880;
constexpr int32_t kViewHeight = 840;

// The lateral's records from 20,000 ft: a station every 80 ft, each a foot deeper in TVD.
void WriteLateral(const std::string& path)
{
    std::vector<RECORD> records(static_cast<std::size_t>((kLateralEnd - kBuildLateralTop) / 2 + 1));
    for (std::size_t i = 0; i < records.size(); ++i) {
        RECORD& r = records[i];
        r.depth = kBuildLateralTop + 2 * static_cast<int32_t>(i);
        r.drillRateTwoFoot = i == 0 ? 416.0f : 2.0f;
        r.totalGas = static_cast<float>(i % 300);
        r.gasScaleCode = 2;
    }
    for (int32_t n = 0; n < kLateralStations; ++n) {
        const int32_t md = kBuildLateralTop + 200 + 80 * n;
        RECORD& station = records[static_cast<std::size_t>((md - kBuildLateralTop) / 2)];
        station.surveyMd = static_cast<float>(md);
        station.surveyTvd = 20100.0f + static_cast<float>(n);
        station.surveyInclination = 89;
        station.verticalSection = static_cast<float>(md - 20000);
    }
    WriteBytes(path, std::string(reinterpret_cast<const char*>(records.data()),
                                 records.size() * sizeof(RECORD)));
}

// The lateral open with its view at a scale, its window the size of a wide screen's.
struct LateralView {
    explicit LateralView(int scaleMode)
    {
        const std::string folder = MakeBenchFolder();
        window.dataFolder = folder;
        window.screenWidth = 1920;
        window.screenHeight = 1080;
        window.BeginWellFileName(folder + "lateral.dvw");
        WriteLateral(window.dvwPath);
        window.startDepth = kBuildLateralTop;
        window.currentDepth = kLateralEnd;
        window.wellFileOpen = true;
        window.ScanSurveys();
        view = std::make_unique<HorzDlg>(window, window.PageGeometry(), HorzDlg::kResourceId,
                                         scaleMode);
        view->Create(false);
        view->Window()->setGeometry(20, 60, kViewWidth, kViewHeight);
    }

    SilentMessages quiet;
    LogWindow window;
    std::unique_ptr<HorzDlg> view;
};

// Scale modes 3, 4 and 2 open the view at 1, 2 and 5 pixels a foot.
void BM_HorizontalViewBuild(benchmark::State& state)
{
    LateralView lateral(static_cast<int>(state.range(0)));
    // The first builds take the window's size and make the image pair; a rebuild of the view
    // as it stands draws on that pair again.
    (void)lateral.view->Recompute(true);
    (void)lateral.view->Recompute(false);
    for (auto _ : state)
        benchmark::DoNotOptimize(lateral.view->Recompute(false));
    state.counters["width"] = lateral.view->imageWidth;
    state.counters["height"] = lateral.view->imageHeight;
}
BENCHMARK(BM_HorizontalViewBuild)->Arg(3)->Arg(4)->Arg(2)->Unit(benchmark::kMillisecond);

// What the build must stay near: both images of the 5-pixel view filled, and one copied.
void BM_HorizontalImagePairFillAndCopy(benchmark::State& state)
{
    const int32_t width = (kLateralEnd - kBuildLateralTop) * 5 + 100;
    gfx::Bitmap working(width, kViewHeight - 20);
    gfx::Bitmap clean(width, kViewHeight - 20);
    for (auto _ : state) {
        working.Fill(gfx::kWhite);
        clean.Fill(gfx::kWhite);
        gfx::Canvas copy(clean);
        benchmark::DoNotOptimize(copy.BitBlt(0, 0, width, working.Height(), working, 0, 0,
                                             gfx::BlitOp::SrcCopy));
    }
}
BENCHMARK(BM_HorizontalImagePairFillAndCopy)->Unit(benchmark::kMillisecond);

void BM_HorizontalViewScrollBlit(benchmark::State& state)
{
    LateralView lateral(2);
    HorzDlg& view = *lateral.view;
    (void)view.Recompute(false);
    for (auto _ : state) {
        view.horizontalOffset = (view.horizontalOffset + 500) % (view.imageWidth - kViewWidth);
        benchmark::DoNotOptimize(view.BlitView(view.leftMargin));
    }
}
BENCHMARK(BM_HorizontalViewScrollBlit)->Unit(benchmark::kMillisecond);

void BM_HorizontalRestoreCleanImage(benchmark::State& state)
{
    LateralView lateral(2);
    (void)lateral.view->Recompute(false);
    for (auto _ : state)
        lateral.view->RestoreCleanImage();
}
BENCHMARK(BM_HorizontalRestoreCleanImage)->Unit(benchmark::kMillisecond);

} // namespace

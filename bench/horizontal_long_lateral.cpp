// The horizontal view of a 20,000-ft lateral at five inches (5 pixels a foot): opened, then
// scrolled a page at a time, 20 pages, beside a plain baseline of what a logger sees over the
// same run: an image pair of the window's own size allocated once and filled white once for the
// opening and once for each page scrolled (21 fills), since every page shows a fresh window.
// Goal: within 2x the baseline, and the view's images under 150 MB ("images_MB"), however long
// the lateral.
#include <benchmark/benchmark.h>

#include <QWidget>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "BaselineRatio.h"
#include "BenchFolder.h"
#include "DeepBenchWell.h"
#include "SilentMessages.h"
#include "app/LogWindow.h"
#include "horizontal/HorzDlg.h"
#include "platform/ui/VirtualKeys.h"

namespace {

constexpr int32_t kLongLateralTop = 10000;
constexpr int32_t kLongLateralEnd = 30000;
constexpr int32_t kLongLateralStationSpacing = 94;
constexpr int32_t kLongViewWidth = 1880;
constexpr int32_t kLongViewHeight = 840;
constexpr int kScaleModeFiveInches = 2;
constexpr int kScrollPages = 20;

// A station every stand from 10,000 ft, each a foot deeper in TVD; gas and rate on every row.
void WriteLongLateral(const std::string& path)
{
    std::vector<RECORD> records(
        static_cast<std::size_t>((kLongLateralEnd - kLongLateralTop) / 2 + 1));
    for (std::size_t i = 0; i < records.size(); ++i) {
        RECORD& r = records[i];
        r.depth = kLongLateralTop + 2 * static_cast<int32_t>(i);
        r.drillRateTwoFoot = i == 0 ? 416.0f : 2.0f;
        r.totalGas = static_cast<float>(i % 300);
        r.gasScaleCode = 2;
    }
    int32_t n = 0;
    for (int32_t md = kLongLateralTop + 200; md < kLongLateralEnd; md += kLongLateralStationSpacing) {
        RECORD& station = records[static_cast<std::size_t>((md - kLongLateralTop) / 2)];
        station.surveyMd = static_cast<float>(md);
        station.surveyTvd = 10100.0f + static_cast<float>(n++);
        station.surveyInclination = 89;
        station.verticalSection = static_cast<float>(md - kLongLateralTop);
    }
    WriteBytes(path, std::string(reinterpret_cast<const char*>(records.data()),
                                 records.size() * sizeof(RECORD)));
}

// Three tops along the lateral's TVD, each line running the whole lateral from its first MD.
std::vector<TOPSEX> LongLateralTops()
{
    std::vector<TOPSEX> tops;
    for (const int32_t tvd : {10120, 10160, 10240}) {
        TOPSEX& top = tops.emplace_back();
        top.depth = kLongLateralTop + 100;
        top.number = static_cast<int32_t>(tops.size());
        top.tvd = static_cast<float>(tvd);
        top.onHorizontal = 1;
        top.colour = 0x000080C0u + static_cast<uint32_t>(tvd % 7);
        std::snprintf(top.text, sizeof top.text, "Top %d", tvd);
    }
    return tops;
}

struct LongLateralView {
    explicit LongLateralView(bool withTops = false)
    {
        const std::string folder = MakeBenchFolder();
        window.dataFolder = folder;
        window.screenWidth = 1920;
        window.screenHeight = 1080;
        window.BeginWellFileName(folder + "long.dvw");
        WriteLongLateral(window.dvwPath);
        window.startDepth = kLongLateralTop;
        window.currentDepth = kLongLateralEnd;
        window.wellFileOpen = true;
        window.ScanSurveys();
        if (withTops)
            window.tops = LongLateralTops();
    }

    // The view as the menu opens it at five inches, in a window of a wide screen's size.
    std::unique_ptr<HorzDlg> Open()
    {
        auto view = std::make_unique<HorzDlg>(window, window.PageGeometry(), HorzDlg::kResourceId,
                                              kScaleModeFiveInches);
        view->Create(false);
        view->Window()->setGeometry(20, 60, kLongViewWidth, kLongViewHeight);
        // As the menu places it: the first image is built for the placed size.
        view->EvSize();
        (void)view->Recompute(true);
        return view;
    }

    SilentMessages quiet;
    LogWindow window;
};

double ImagesMegabytes(const HorzDlg& view)
{
    // The working image and its clean copy are bitmaps over buffers they slide along: the
    // buffers' bytes are what they hold.
    double bytes = static_cast<double>(view.workingColumns.Bytes() + view.cleanColumns.Bytes());
    for (const gfx::Bitmap* image : {&view.marginImage, &view.windowSurface, &view.stripImage}) {
        if (!image->IsNull())
            bytes += 4.0 * image->Width() * image->Height();
    }
    return bytes / 1e6;
}

void OpenAndScroll(benchmark::State& state, bool withTops)
{
    LongLateralView lateral(withTops);
    double megabytes = 0;
    int32_t width = 0;
    const auto start = BaselineClock::now();
    for (auto _ : state) {
        std::unique_ptr<HorzDlg> view = lateral.Open();
        for (int page = 0; page < kScrollPages; ++page)
            view->EvHScroll(ui::SB_PAGERIGHT, 0);
        megabytes = ImagesMegabytes(*view);
        width = view->imageWidth;
    }
    const auto loopTime = BaselineClock::now() - start;
    ReportBaselineRatio(state, loopTime, [] {
        gfx::Bitmap working(kLongViewWidth, kLongViewHeight);
        gfx::Bitmap clean(kLongViewWidth, kLongViewHeight);
        for (int window = 0; window <= kScrollPages; ++window) {
            working.Fill(gfx::kWhite);
            clean.Fill(gfx::kWhite);
            benchmark::DoNotOptimize(working);
            benchmark::DoNotOptimize(clean);
        }
    });
    state.counters["images_MB"] = megabytes;
    state.counters["view_width"] = width;
}
void BM_HorizontalLongLateralOpenAndScroll(benchmark::State& state)
{
    OpenAndScroll(state, false);
}
// A view opens in milliseconds now: as many runs as the library picks, after a warm-up that takes
// the first opening's one-off costs (fonts, glyphs) out of the figure.
BENCHMARK(BM_HorizontalLongLateralOpenAndScroll)
    ->Unit(benchmark::kMillisecond)
    ->MinWarmUpTime(0.2);

// The same with formation tops on the view, whose lines run the lateral's length.
void BM_HorizontalLongLateralWithTopsOpenAndScroll(benchmark::State& state)
{
    OpenAndScroll(state, true);
}
BENCHMARK(BM_HorizontalLongLateralWithTopsOpenAndScroll)
    ->Unit(benchmark::kMillisecond)
    ->MinWarmUpTime(0.2);

} // namespace

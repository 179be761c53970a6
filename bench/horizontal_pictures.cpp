// The horizontal view of a 5,000-ft lateral at 5 pixels a foot with 200 cuttings pictures of
// 3 megapixels in its range: the first render (every thumbnail decoded) beside decoding and
// scaling those files once (goal: within 1.2x of it), and a second render, which decodes none.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QWidget>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "BenchFolder.h"
#include "SharedBenchSetup.h"
#include "SilentMessages.h"
#include "app/LogWindow.h"
#include "horizontal/HorzDlg.h"
#include "platform/image/Picture.h"
#include "wellfile/records/FormatText.h"

namespace {

// Times the view's Recompute with cuttings pictures switched on, against a loop that does nothing
// but load the same JPEG files. Both benchmarks draw on one fixture type, which writes the depth
// records, saves the photographs, has the window list them, then opens the view and renders it
// once. Each of those steps uses what the one before left in the window or on disk, so their order
// matters. The view's thumbnail cache is what separates the two render arguments.
constexpr int32_t kPicturesLateralTop = 20000;
constexpr int32_t kPicturesLateralEnd = 25000;
constexpr int32_t kPicturesLateralStations = 60;
constexpr int kLateralPictures = 200;
constexpr int32_t kPictureViewWidth = 1880;
constexpr int32_t kPictureViewHeight = 840;

void WritePicturesLateral(const std::string& path)
{
    std::vector<RECORD> records(
        static_cast<std::size_t>((kPicturesLateralEnd - kPicturesLateralTop) / 2 + 1));
    for (std::size_t i = 0; i < records.size(); ++i) {
        RECORD& r = records[i];
        r.depth = kPicturesLateralTop + 2 * static_cast<int32_t>(i);
        r.drillRateTwoFoot = i == 0 ? 416.0f : 2.0f;
        r.gasScaleCode = 2;
    }
    for (int32_t n = 0; n < kPicturesLateralStations; ++n) {
        const int32_t md = kPicturesLateralTop + 200 + 80 * n;
        // Records lie two feet apart, so an MD becomes an index by halving its distance from the
        // top: 20,200 ft gives 100, and the last station, 24,920 ft, gives 2,460 of 2,501 records.
        // Station MDs must stay even and inside the lateral, or a station lands on a row of
        // another depth or outside the vector.
        RECORD& station = records[static_cast<std::size_t>((md - kPicturesLateralTop) / 2)];
        station.surveyMd = static_cast<float>(md);
        station.surveyTvd = 20100.0f + static_cast<float>(n);
        station.surveyInclination = 89;
        station.verticalSection = static_cast<float>(md - 20000);
    }
    // The stream is a temporary, closed at the end of this statement, so the bytes have left its
    // buffer before the fixture scans the surveys.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(records.data()),
               static_cast<std::streamsize>(records.size() * sizeof(RECORD)));
}

// A camera-sized photograph with some texture, saved once per depth.
std::vector<std::string> SaveLateralPictures(const std::string& folder)
{
    std::filesystem::create_directories(folder);
    QImage photo(2048, 1536, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x)
            line[x] = qRgb((x * 7 + y) & 0xFF, (y * 3) & 0xFF, ((x ^ y) * 5) & 0xFF);
    }
    std::vector<std::string> paths;
    for (int i = 0; i < kLateralPictures; ++i) {
        // Depths run from 20,300 to 24,280 ft, inside the lateral. The folder is joined without a
        // separator, so it must already end in one.
        const std::string path =
            folder + FormatText("lateral@%d.jpg", kPicturesLateralTop + 300 + 20 * i);
        if (!photo.save(QString::fromStdString(path), "JPG"))
            std::abort();
        paths.push_back(path);
    }
    return paths;
}

struct PicturesLateral {
    PicturesLateral()
    {
        const std::string folder = MakeBenchFolder();
        window.dataFolder = folder;
        window.screenWidth = 1920;
        window.screenHeight = 1080;
        window.BeginWellFileName(folder + "lateral.dvw");
        WritePicturesLateral(window.dvwPath);
        window.startDepth = kPicturesLateralTop;
        window.currentDepth = kPicturesLateralEnd;
        window.wellFileOpen = true;
        window.ScanSurveys();
        window.SetPictureFolder();
        pictures = SaveLateralPictures(window.pictureFolder);
        // Listing has to follow the saving. Any result but 1 stops the run, since a render without
        // its pictures would be timed as if it were a fast one.
        if (window.ListPictures() != 1)
            std::abort();
        view = std::make_unique<HorzDlg>(window, window.PageGeometry(), HorzDlg::kResourceId, 2);
        view->Create(false);
        view->Window()->setGeometry(20, 60, kPictureViewWidth, kPictureViewHeight);
        view->settings.drawLithPics = 1;
        (void)view->Recompute(true);
    }

    // Members are destroyed in reverse order: the view goes before the window it was built on, and
    // the message silencer outlasts both.
    SilentMessages quiet;
    LogWindow window;
    std::vector<std::string> pictures;
    std::unique_ptr<HorzDlg> view;
};

// Argument 0: every render starts with no decoded thumbnail; 1: the view's cache is kept.
void BM_HorizontalPictureRender(benchmark::State& state)
{
    HorzDlg& view = *SharedBenchSetup<PicturesLateral>().view;
    const bool keepCache = state.range(0) != 0;
    (void)view.Recompute(false);
    // Read after the untimed render above, so that render's loads stay out of decodedPerRender.
    const std::size_t loadsBefore = view.thumbnailCache.Loads();
    for (auto _ : state) {
        // The clearing sits inside the timed loop, so its own cost is part of the figure for
        // argument 0.
        if (!keepCache)
            view.thumbnailCache.Clear();
        benchmark::DoNotOptimize(view.Recompute(false));
    }
    state.counters["decodedPerRender"] =
        static_cast<double>(view.thumbnailCache.Loads() - loadsBefore) /
        static_cast<double>(state.iterations());
    state.counters["pictures"] = static_cast<double>(view.visiblePictures.size());
}
BENCHMARK(BM_HorizontalPictureRender)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// What the first render must stay near: each picture decoded and scaled to a thumbnail once.
void BM_HorizontalPictureDecodeOnce(benchmark::State& state)
{
    const std::vector<std::string>& paths = SharedBenchSetup<PicturesLateral>().pictures;
    for (auto _ : state) {
        for (const std::string& path : paths)
            benchmark::DoNotOptimize(image::LoadPicture(path, {72, 72}));
    }
}
BENCHMARK(BM_HorizontalPictureDecodeOnce)->Unit(benchmark::kMillisecond);

} // namespace

// Cuttings pictures: listing a picture folder of 1,000 pictures, and a five-inch page painted
// with 10 pictures shown beside the same page without them (the goal: within twice its time).
#include <benchmark/benchmark.h>

#include <QColor>
#include <QImage>

#include <filesystem>
#include <string>

#include "BenchFolder.h"
#include "DeepBenchWell.h"
#include "SharedBenchSetup.h"
#include "platform/image/PictureCache.h"
#include "wellfile/records/FormatText.h"

namespace {

constexpr int32_t kPageTop = 10000;
constexpr int kFolderPictures = 1000;
constexpr int kPagePictures = 10;

struct PictureWell {
    PictureWell()
    {
        OpenDeepBenchWellOnScreen(window, folder);
        window.visibleRows = (1080 - window.logTopY - 10 * window.rowHeight) / window.rowHeight;
        window.SetPictureFolder();
        std::filesystem::create_directories(window.pictureFolder);
        // Camera-sized photographs on the page, small ones spread down the well below it.
        QImage photo(1600, 1200, QImage::Format_RGB32);
        photo.fill(QColor(120, 90, 60));
        for (int i = 0; i < kPagePictures; ++i)
            Save(photo, kPageTop + 12 + 8 * i);
        QImage small(64, 48, QImage::Format_RGB32);
        small.fill(QColor(60, 90, 120));
        for (int i = kPagePictures; i < kFolderPictures; ++i)
            Save(small, 12001 + 17 * i);
    }
    ~PictureWell() { std::filesystem::remove_all(folder); }

    void Save(const QImage& image, int32_t depth)
    {
        const std::string path = window.pictureFolder + FormatText("deep@%d.jpg", depth);
        if (!image.save(QString::fromStdString(path), "JPG"))
            std::abort();
    }

    std::string folder = MakeBenchFolder();
    LogWindow window;
};

void BM_ListPictures(benchmark::State& state)
{
    LogWindow& w = SharedBenchSetup<PictureWell>().window;
    for (auto _ : state)
        benchmark::DoNotOptimize(w.ListPictures());
    state.counters["listed"] = static_cast<double>(w.wellPictures.size());
}
BENCHMARK(BM_ListPictures)->Unit(benchmark::kMillisecond)->Repetitions(3)
    ->ReportAggregatesOnly(true);

// Argument 0: the pictures hidden; 1: the 10 pictures of the page shown.
void BM_PaintPagePictures(benchmark::State& state)
{
    LogWindow& w = SharedBenchSetup<PictureWell>().window;
    w.windowTopDepth = kPageTop;
    if (w.ListPictures() != 1)
        state.SkipWithError("no picture folder");
    w.picturesShown = state.range(0) != 0;
    gfx::Bitmap page(1920, 1080, gfx::kWhite);
    for (auto _ : state) {
        gfx::Canvas dc(page);
        w.Paint(dc, true, gfx::Rect{0, 0, 1920, 1080});
    }
    state.counters["rows"] = w.rowsDrawn;
    state.counters["decoded"] = w.pictureCache ? static_cast<double>(w.pictureCache->Count()) : 0;
}
BENCHMARK(BM_PaintPagePictures)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

// The log image of the deep well: the whole save (set-up, composition, colour reduction, encoding
// and file) against the composition alone, for a 6,000-ft five-inch PNG at 300 dpi, a 20,000-ft
// one-inch LZW TIFF and a 20,000-ft five-inch BMP at the screen's row height.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <filesystem>
#include <string>
#include <vector>

#include "BenchFolder.h"
#include "DeepBenchWell.h"
#include "SharedBenchSetup.h"
#include "export/LogImageNames.h"
#include "paint/image/LogImageDrawing.h"
#include "platform/gfx/Canvas.h"
#include "platform/image/ImageLibrary.h"
#include "SilentMessages.h"

namespace {

struct LogImageBenchWell {
    LogImageBenchWell()
    {
        OpenDeepBenchWellOnScreen(window, folder);
        window.wellBaseName = "deep";
        std::filesystem::create_directories(folder + "bitmaps");
    }
    ~LogImageBenchWell() { std::filesystem::remove_all(folder); }

    std::string folder = MakeBenchFolder();
    LogWindow window;
};

struct LogImageBenchCase {
    int mode;
    int32_t from, to;
    int type;
    int compression;
    bool dpi300;
};

constexpr LogImageBenchCase kLogImageBenchCases[] = {
    {1, 24000, 30000, kLogImagePng, 0, true},
    {3, 10000, 29800, kLogImageTif, 1, false},
    {1, 10000, 30000, kLogImageBmp, 0, false},
};

long PeakResidentKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void BM_LogImageSave(benchmark::State& state)
{
    const LogImageBenchCase c = kLogImageBenchCases[state.range(0)];
    LogWindow& w = SharedBenchSetup<LogImageBenchWell>().window;
    // Declines the copy after each save, so the benchmark opens no Save dialog.
    const SilentMessages decline(ui::IDCANCEL);
    w.scaleMode = c.mode;
    for (auto _ : state) {
        w.logImageExport.image300Dpi = c.dpi300;
        benchmark::DoNotOptimize(w.logImageExport.RenderLogImage(c.from, c.to, c.type,
                                                                 kImageColour, c.compression, 1));
    }
    const int32_t h = c.dpi300 ? 30 : w.rowHeight;
    const int64_t height = static_cast<int64_t>(LogImageRows(c.from, c.to, c.mode) + 45) * h;
    state.counters["imageMB"] = static_cast<double>(height * w.logWidth) / 1e6; // 1 byte a pixel
    state.counters["peakRssMB"] = static_cast<double>(PeakResidentKb()) / 1024;
    w.scaleMode = 1;
}
BENCHMARK(BM_LogImageSave)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(1)
    ->Repetitions(2)->ReportAggregatesOnly(true);

// The composition alone, into a 32-bit image of the same size, with the geometry the renderer
// sets up.
void BM_LogImageComposition(benchmark::State& state)
{
    const LogImageBenchCase c = kLogImageBenchCases[state.range(0)];
    LogWindow& w = SharedBenchSetup<LogImageBenchWell>().window;
    w.scaleMode = c.mode;
    paint::PageRequest request = w.CurrentRequest();
    request.target = paint::PageTarget::Image;
    request.topDepth = c.from;
    request.image300Dpi = c.dpi300;
    {
        paint::LogImageDrawing composition(w, request, w.CurrentLayers(), w.gasSystem);
        const int32_t rows = LogImageRows(c.from, c.to, c.mode);
        const int32_t h = composition.RowHeight();
        std::vector<RECORD> records(static_cast<std::size_t>((c.to - c.from) / 2 + 120));
        const int32_t lead = c.mode == 3 ? 5 : 0;
        (void)w.ReadDepthRecords(records, w.dvwPath, (c.from - w.startDepth) / 2 - lead,
                                 static_cast<int32_t>(records.size()) - 10);
        for (auto _ : state) {
            image::ImageDescriptor drawn;
            if (image::AllocImage(drawn, composition.Width(), (rows + 45) * h, 24) != 0) {
                state.SkipWithError("no image");
                break;
            }
            // Each drawing puts the rows under the heading anew.
            const int32_t top = w.logTopY;
            gfx::Canvas dc(drawn.bitmap);
            const LogPainter::LogImageRows run{.records = records, .rows = rows, .from = c.from,
                                               .to = c.to};
            benchmark::DoNotOptimize(composition.Draw(dc, run, true));
            w.logTopY = top;
        }
    }
    w.scaleMode = 1;
}
BENCHMARK(BM_LogImageComposition)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)
    ->Iterations(1)->Repetitions(2)->ReportAggregatesOnly(true);

} // namespace

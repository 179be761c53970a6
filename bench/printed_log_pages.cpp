// Printing a 20,000-ft well page by page at five inches per 100 ft (scale mode 1, about 92 Letter
// pages) and at one inch (scale mode 3, about 19): into the 300-dpi PDF writer, beside the same
// pages rendered by the same painters into a 300-dpi image. The PDF's size and the process's
// peak resident memory are reported as counters.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "PrintBenchWell.h"
#include "DeepBenchWell.h"
#include "SharedBenchSetup.h"
#include "app/LogWindow.h"
#include "platform/gfx/Canvas.h"
#include "print/LogPrintout.h"
#include "print/PRINTOPTIONS.h"
#include "wellfile/records/FixedText.h"

namespace {

constexpr int32_t kPagesWellTop = 1000;
constexpr int32_t kPagesWellEnd = 21000;
constexpr int kPageDpi = 300;
constexpr gfx::Size kPagesLetterAt300Dpi{2550, 3300};

// A well of 20,000 ft whose records carry rates, gas and a lithology, so that every track has
// something to draw.
struct PrintedPagesWell {
    PrintedPagesWell()
    {
        OpenPrintBenchWell(window, kPagesWellTop, kPagesWellEnd);
        FillRecords();
    }

    void FillRecords() const
    {
        std::string bytes = ReadBytes(window.dvwPath);
        const std::size_t count = bytes.size() / sizeof(RECORD);
        const char* lithologies[] = {"100sh", "60ss,40sh", "100ls", "50d,50ss", "100bl"};
        // Record 0 keeps the file's own header fields.
        for (std::size_t i = 1; i < count; ++i) {
            RECORD r;
            std::memcpy(&r, bytes.data() + i * sizeof(RECORD), sizeof(RECORD));
            r.drillRateShallowFoot = 1.0f + static_cast<float>(i % 7);
            r.drillRateDeepFoot = 2.0f;
            r.drillRateTwoFoot = 1.5f + static_cast<float>(i % 5);
            r.rateScaleCode = 1;
            r.gasScaleCode = 3;
            r.totalGas = 20.0f + static_cast<float>(i % 40);
            r.c1 = 10.0f + static_cast<float>(i % 30);
            r.c2 = 5;
            SetFixedText(r.lithology, lithologies[(i / 10) % std::size(lithologies)]);
            std::memcpy(bytes.data() + i * sizeof(RECORD), &r, sizeof(RECORD));
        }
        WriteBytes(window.dvwPath, bytes);
    }

    LogWindow window;
};

// The pages of one run, each handed to draw(page number, is-last) between the printout's
// begin and end; the number of pages printed.
template <class DrawPage>
int PrintRun(LogWindow& w, int scaleMode, DrawPage&& drawPage)
{
    PRINTOPTIONS options{};
    options.startDepth = kPagesWellTop;
    options.endDepth = kPagesWellEnd;
    options.scale = scaleMode;
    options.rateLineStyle = 1;
    options.gasLineStyle = 1;
    w.printWidthUnit = kPageDpi / 10;
    w.printRowHeight = kPageDpi / 10;
    w.printDotsPerInch = kPageDpi;
    // As the print setup leaves it: the pages print down to the well's depth.
    w.printEndLimit = w.currentDepth;
    w.printGasEnds.fill(0);
    // As the print command makes the run's request from its options.
    paint::PageRequest request = w.PrintRequest();
    request.scaleMode = scaleMode;
    request.rateLineStyle = options.rateLineStyle;
    request.gasLineStyle = options.gasLineStyle;
    LogPrintout printout("DREVANO", w, request);
    printout.startDepth = kPagesWellTop;
    printout.endDepth = kPagesWellEnd;
    printout.options = &options;
    printout.SetPageSize(kPagesLetterAt300Dpi);
    printout.BeginPrinting();
    int pages = 0;
    for (int page = 1; printout.HasPage(page); ++page) {
        drawPage(printout, page, pages);
        ++pages;
    }
    printout.EndPrinting();
    return pages;
}

double PeakResidentMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_PrintedPagesPdf(benchmark::State& state)
{
    PrintedPagesWell& well = SharedBenchSetup<PrintedPagesWell>();
    const int scaleMode = static_cast<int>(state.range(0));
    QTemporaryDir dir;
    const QString path = dir.filePath("log.pdf");
    int pages = 0;
    for (auto _ : state) {
        QPdfWriter writer(path);
        writer.setResolution(kPageDpi);
        writer.setPageSize(QPageSize(QPageSize::Letter));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        gfx::Canvas dc(writer);
        pages = PrintRun(well.window, scaleMode, [&](LogPrintout& printout, int page, int done) {
            if (done > 0)
                writer.newPage();
            printout.PrintPage(page, dc);
        });
    }
    state.counters["pages"] = pages;
    state.counters["pdf_MB"] =
        static_cast<double>(std::filesystem::file_size(path.toStdString())) / 1e6;
    state.counters["peak_rss_MB"] = PeakResidentMegabytes();
}
BENCHMARK(BM_PrintedPagesPdf)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_PrintedPagesImage(benchmark::State& state)
{
    PrintedPagesWell& well = SharedBenchSetup<PrintedPagesWell>();
    const int scaleMode = static_cast<int>(state.range(0));
    QImage image(kPagesLetterAt300Dpi.cx, kPagesLetterAt300Dpi.cy, QImage::Format_RGB32);
    image.setDotsPerMeterX(static_cast<int>(kPageDpi / 0.0254));
    image.setDotsPerMeterY(static_cast<int>(kPageDpi / 0.0254));
    int pages = 0;
    for (auto _ : state) {
        pages = PrintRun(well.window, scaleMode, [&](LogPrintout& printout, int page, int) {
            image.fill(Qt::white);
            gfx::Canvas dc(image);
            printout.PrintPage(page, dc);
            benchmark::DoNotOptimize(image.constBits());
        });
    }
    state.counters["pages"] = pages;
    state.counters["peak_rss_MB"] = PeakResidentMegabytes();
}
BENCHMARK(BM_PrintedPagesImage)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

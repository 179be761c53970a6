// The e-log import of a 10,000-ft LAS file at 0.5-ft step (about 20,000 lines, 12 curves) into a
// new curve file, beside its baseline: the same text read, every number of its rows parsed with
// from_chars, and the curve file's bytes written durably, as the import writes them. Goal:
// within 1.5 times, its "x_baseline".
#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "BaselineRatio.h"
#include "BenchFolder.h"
#include "BenchWindow.h"
#include "PlainLasNumbers.h"
#include "PlainWrite.h"
#include "SharedBenchSetup.h"
#include "SilentMessages.h"
#include "app/LogWindow.h"
#include "las/import/ImportDlg.h"
#include "las/reading/LASHEADER.h"
#include "las/reading/LasReading.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileWrite.h"
#include "wellfile/records/FormatText.h"

namespace {

constexpr int kLasTop = 1000;
constexpr int kLasFeet = 10000;
// The depth and eleven curves the import takes, and a caliper it does not.
constexpr int kLasCurveColumns = 12;

std::string ElogBenchLasText()
{
    std::string text = "~Version\r\n VERS. 2.0 :\r\n WRAP. NO :\r\n~Well\r\n";
    text += FormatText(" STRT.F %d :\r\n STOP.F %d :\r\n STEP.F 0.5 :\r\n", kLasTop,
                       kLasTop + kLasFeet);
    text += " NULL. -999.25 :\r\n~Curve\r\n DEPT.F :\r\n";
    for (int c = 1; c < kLasCurveColumns; ++c)
        text += FormatText(" C%d. :\r\n", c);
    text += "~A\r\n";
    for (int half = 0; half <= 2 * kLasFeet; ++half) {
        text += FormatText("%.1f", kLasTop + half * 0.5);
        for (int c = 1; c < kLasCurveColumns; ++c)
            text += FormatText(" %.4f", 0.15 + (half % 97) * 0.75 + c);
        text += "\r\n";
    }
    return text;
}

struct ElogBenchLas {
    ElogBenchLas()
    {
        folder = PlaceBenchWell(window);
        lasPath = folder + "bench.las";
        curvePath = folder + "bench.dvc";
        if (!sys::ReplaceFile(lasPath, ElogBenchLasText()))
            std::abort();
        const SilentMessages silent;
        float bitSize = 0;
        if (ReadLasHeader(header, lasPath, bitSize) != 1)
            std::abort();
        // Destinations 1 to 13 but the crossplot porosity and the spare, in column order.
        int column = 2;
        for (int slot = 1; slot <= 13; ++slot)
            if (slot != 4 && slot != 9)
                map[static_cast<std::size_t>(slot)] = column++;
    }

    LogWindow window{ui::MessageQueue::Delivery::Manual};
    std::string folder;
    std::string lasPath;
    std::string curvePath;
    LASHEADER header;
    std::array<int32_t, ImportDlg::kElogSlotCount> map{};
};

// The import's essential work with no program logic: the text read whole, its numbers parsed
// and the curve file's bytes written durably.
struct PlainElogImport {
    explicit PlainElogImport(const ElogBenchLas& las)
        : las(las),
          text(sys::FileSize(las.lasPath).value_or(0)),
          curves(static_cast<std::size_t>(kLasTop + kLasFeet + 21) * 96)
    {
    }

    void Run()
    {
        PlainReadInto(las.lasPath, text);
        PlainLasNumbers(std::string_view(text.data(), text.size()), numbers);
        benchmark::DoNotOptimize(numbers.data());
        PlainDurableWrite(las.folder + "plain.dvc", curves);
    }

    const ElogBenchLas& las;
    std::vector<char> text;
    std::vector<char> curves;
    std::vector<double> numbers;
};

void BM_ElogImportNewFile10000Ft(benchmark::State& state)
{
    ElogBenchLas& las = SharedBenchSetup<ElogBenchLas>();
    const SilentMessages silent;
    PlainElogImport baseline(las);
    const auto loopStart = BaselineClock::now();
    for (auto _ : state) {
        if (las.window.las.ImportLasToCurveFile(las.lasPath, las.curvePath, las.header, las.map) != 1)
            std::abort();
    }
    ReportBaselineRatio(state, loopStart, [&] { baseline.Run(); });
    state.SetBytesProcessed(state.iterations() *
                            static_cast<int64_t>(sys::FileSize(las.lasPath).value_or(0)));
}
BENCHMARK(BM_ElogImportNewFile10000Ft)->Unit(benchmark::kMillisecond)->Repetitions(3);

void BM_PlainElogImport(benchmark::State& state)
{
    PlainElogImport baseline(SharedBenchSetup<ElogBenchLas>());
    for (auto _ : state)
        baseline.Run();
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(baseline.text.size()));
}
BENCHMARK(BM_PlainElogImport)->Unit(benchmark::kMillisecond);

} // namespace

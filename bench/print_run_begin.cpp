// The log printout's preparation of a 20,000-ft run at five inches per 100 ft: geometry, fonts,
// page count, the record window read from the well and its fill past the current depth; beside
// it a plain read() of the same records into a window of the same size.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "PrintBenchWell.h"
#include "SharedBenchSetup.h"
#include "app/LogWindow.h"
#include "print/LogPrintout.h"
#include "print/PRINTOPTIONS.h"

namespace {

// A well drilled from 1000 to 20,000 ft, printed from 1000 to 21,000 ft: 9,500 records from the
// file and 500 filled past the current depth.
constexpr int32_t kPrintWellTop = 1000;
constexpr int32_t kPrintWellEnd = 20000;
constexpr int32_t kPrintRunEnd = 21000;
constexpr int32_t kPrintWindowRecords = (kPrintRunEnd - kPrintWellTop - 2) / 2 + 10 + 100;
constexpr gfx::Size kLetterAt300Dpi{2550, 3300};

struct PrintRunWell {
    PrintRunWell()
    {
        OpenPrintBenchWell(window, kPrintWellTop, kPrintWellEnd);
        window.printWidthUnit = 30;
        window.printRowHeight = 30;
    }

    LogWindow window;
};

void BM_PrintRunBegin(benchmark::State& state)
{
    PrintRunWell& well = SharedBenchSetup<PrintRunWell>();
    LogWindow& w = well.window;
    for (auto _ : state) {
        PRINTOPTIONS options{};
        options.startDepth = kPrintWellTop;
        options.endDepth = kPrintRunEnd;
        options.scale = 1;
        LogPrintout printout("DREVANO", w, w.PrintRequest());
        printout.startDepth = kPrintWellTop;
        printout.endDepth = kPrintRunEnd;
        printout.options = &options;
        printout.SetPageSize(kLetterAt300Dpi);
        printout.BeginPrinting();
        benchmark::DoNotOptimize(printout.records.data());
        state.PauseTiming();
        if (printout.records.size() != static_cast<std::size_t>(kPrintWindowRecords))
            state.SkipWithError("the record window is not the run's");
        printout.EndPrinting();
        w.printWidthUnit = 30;
        w.printRowHeight = 30;
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * int64_t{kPrintWindowRecords} *
                            int64_t{sizeof(RECORD)});
}
BENCHMARK(BM_PrintRunBegin)->Unit(benchmark::kMicrosecond);

void BM_PrintRunPlainRead(benchmark::State& state)
{
    PrintRunWell& well = SharedBenchSetup<PrintRunWell>();
    const std::string& path = well.window.dvwPath;
    constexpr std::size_t kFileRecords = (kPrintWellEnd - kPrintWellTop) / 2 + 1;
    for (auto _ : state) {
        std::vector<RECORD> window(static_cast<std::size_t>(kPrintWindowRecords));
        const int fd = ::open(path.c_str(), O_RDONLY);
        benchmark::DoNotOptimize(::read(fd, window.data(), kFileRecords * sizeof(RECORD)));
        ::close(fd);
        benchmark::DoNotOptimize(window.data());
    }
    state.SetBytesProcessed(state.iterations() * int64_t{kPrintWindowRecords} *
                            int64_t{sizeof(RECORD)});
}
BENCHMARK(BM_PrintRunPlainRead)->Unit(benchmark::kMicrosecond);

} // namespace

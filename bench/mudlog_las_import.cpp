// The mud-log import of 20,000 one-foot rows with 12 mapped channels (seven into the depth
// records, five into the extended records), beside its baseline: the same text read, every
// number of its rows parsed with from_chars, and the same record windows read and written back
// in place, as the import does. Goal: within 1.5 times, its "x_baseline".
#include <benchmark/benchmark.h>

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
#include "las/import/IMPORTCFG.h"
#include "las/reading/LASHEADER.h"
#include "las/reading/LasReading.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileWrite.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/RecordFile.h"

namespace {

constexpr int kMudlogTop = 1000;
constexpr int kMudlogRows = 20000;
constexpr int kMudlogWellEnd = kMudlogTop + kMudlogRows + 100;
// ROP, total gas, C1 to C5 (pass 1); standpipe, WOB, torque, RPM, SPM (pass 2).
constexpr int kMudlogSlots[] = {1, 2, 3, 4, 5, 6, 7, 17, 19, 20, 21, 22};

std::string MudlogBenchLasText()
{
    std::string text = "~Version\r\n VERS. 2.0 :\r\n WRAP. NO :\r\n~Well\r\n";
    text += FormatText(" STRT.F %d :\r\n STOP.F %d :\r\n STEP.F 1.0 :\r\n", kMudlogTop,
                       kMudlogTop + kMudlogRows - 1);
    text += " NULL. -999.25 :\r\n~Curve\r\n DEPT.F :\r\n";
    for (const int slot : kMudlogSlots)
        text += FormatText(" S%d. :\r\n", slot);
    text += "~A\r\n";
    for (int row = 0; row < kMudlogRows; ++row) {
        text += FormatText("%d", kMudlogTop + row);
        for (const int slot : kMudlogSlots)
            text += FormatText(" %.3f", 1.5 + (row % 89) * 0.25 + slot);
        text += "\r\n";
    }
    return text;
}

struct MudlogBenchWell {
    MudlogBenchWell()
    {
        folder = PlaceBenchWell(window);
        window.BeginWellFileName(folder + "bench.dvw");
        window.startDepth = 0;
        window.currentDepth = kMudlogWellEnd;
        std::vector<RECORD> records(kMudlogWellEnd / 2 + 1);
        for (std::size_t k = 0; k < records.size(); ++k)
            records[k].depth = 2 * static_cast<int32_t>(k);
        if (!ReplaceRecordFile(window.dvwPath, std::span<const RECORD>(records)))
            std::abort();
        lasPath = folder + "bench.las";
        if (!sys::ReplaceFile(lasPath, MudlogBenchLasText()))
            std::abort();
        const SilentMessages silent;
        float bitSize = 0;
        if (ReadLasHeader(header, lasPath, bitSize) != 1)
            std::abort();
        int column = 2;
        for (const int slot : kMudlogSlots)
            map.columns[static_cast<std::size_t>(slot)] = column++;
    }

    LogWindow window{ui::MessageQueue::Delivery::Manual};
    std::string folder;
    std::string lasPath;
    LASHEADER header;
    IMPORTMAP map;
};

// The import's essential work with no program logic: the text read whole and its numbers
// parsed, the depth and extended windows of the interval read and written back in place.
struct PlainMudlogImport {
    explicit PlainMudlogImport(const MudlogBenchWell& well)
        : well(well),
          text(sys::FileSize(well.lasPath).value_or(0)),
          depth(static_cast<std::size_t>(kMudlogRows / 2 + 1) * sizeof(RECORD)),
          extended(static_cast<std::size_t>(kMudlogRows) * sizeof(extRecord))
    {
    }

    void Run()
    {
        PlainReadInto(well.lasPath, text);
        PlainLasNumbers(std::string_view(text.data(), text.size()), numbers);
        benchmark::DoNotOptimize(numbers.data());
        ReadAndWriteBack(well.window.dvwPath, depth, (kMudlogTop / 2) * sizeof(RECORD));
        ReadAndWriteBack(well.window.dvxPath, extended, kMudlogTop * sizeof(extRecord));
    }

    static void ReadAndWriteBack(const std::string& path, std::vector<char>& window, off_t at)
    {
        const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
        if (fd < 0)
            std::abort();
        benchmark::DoNotOptimize(::pread(fd, window.data(), window.size(), at));
        benchmark::DoNotOptimize(::pwrite(fd, window.data(), window.size(), at));
        ::close(fd);
    }

    const MudlogBenchWell& well;
    std::vector<char> text;
    std::vector<char> depth;
    std::vector<char> extended;
    std::vector<double> numbers;
};

void BM_MudlogImport20000Rows(benchmark::State& state)
{
    MudlogBenchWell& well = SharedBenchSetup<MudlogBenchWell>();
    const SilentMessages silent;
    PlainMudlogImport baseline(well);
    const auto loopStart = BaselineClock::now();
    for (auto _ : state) {
        if (well.window.las.ImportLasToDepthRecords(well.lasPath, well.header, well.map) != 1)
            std::abort();
    }
    ReportBaselineRatio(state, loopStart, [&] { baseline.Run(); });
    state.SetBytesProcessed(state.iterations() *
                            static_cast<int64_t>(sys::FileSize(well.lasPath).value_or(0)));
}
BENCHMARK(BM_MudlogImport20000Rows)->Unit(benchmark::kMillisecond)->Repetitions(3);

void BM_PlainMudlogImport(benchmark::State& state)
{
    MudlogBenchWell& well = SharedBenchSetup<MudlogBenchWell>();
    PlainMudlogImport baseline(well);
    for (auto _ : state)
        baseline.Run();
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(baseline.text.size()));
}
BENCHMARK(BM_PlainMudlogImport)->Unit(benchmark::kMillisecond);

} // namespace

// The e-log curve store loading a 20,000-ft curve file beside a plain read of it, and the
// mass-spectrometer text export of 20,000 feet beside its baseline: the same depth records read,
// the same numbers formatted with to_chars into the same text and written durably, as the export
// writes it (goal: within 1.5 times, its "x_baseline").
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "BaselineRatio.h"
#include "BenchFolder.h"
#include "BenchWindow.h"
#include "PlainTextNumbers.h"
#include "PlainWrite.h"
#include "SharedBenchSetup.h"
#include "SilentMessages.h"
#include "app/LogWindow.h"
#include "curves/elog/Curves.h"
#include "platform/sys/FileOps.h"
#include "wellfile/records/FITRECORD.h"
#include "wellfile/records/RECORD.h"
#include "wellfile/records/RecordFile.h"

namespace {

constexpr int32_t kCurveWellFeet = 20000;
constexpr int32_t kCurveWellTop = 100;

// A well of 20,000 ft with its curve file (gamma, porosities, resistivity every foot) and its
// depth records, and 20,000 mass-spectrometer records in the window's buffer.
struct CurveBenchWell {
    CurveBenchWell()
    {
        folder = PlaceBenchWell(window);
        window.BeginWellFileName(folder + "bench.dvw");
        window.startDepth = kCurveWellTop;
        window.currentDepth = kCurveWellTop + kCurveWellFeet;

        std::vector<CURVERECORD> curves(static_cast<std::size_t>(window.currentDepth + 1));
        for (std::size_t d = 0; d < curves.size(); ++d) {
            auto& v = curves[d].values;
            v[0] = static_cast<float>(d);
            v[1] = 40.0f + static_cast<float>(d % 90);
            v[2] = 0.1f + static_cast<float>(d % 20) * 0.01f;
            v[3] = 0.2f;
            v[8] = 5.0f + static_cast<float>(d % 7);
        }
        curvePath = folder + "bench.dvc";
        if (!ReplaceRecordFile(curvePath, std::span<const CURVERECORD>(curves)))
            std::abort();

        std::vector<RECORD> records(kCurveWellFeet / 2 + 1);
        for (std::size_t k = 0; k < records.size(); ++k) {
            records[k].depth = kCurveWellTop + 2 * static_cast<int32_t>(k);
            records[k].drillRateShallowFoot = 1.5f + static_cast<float>(k % 11) * 0.1f;
            records[k].drillRateDeepFoot = 2.0f;
        }
        if (!ReplaceRecordFile(window.dvwPath, std::span<const RECORD>(records)))
            std::abort();

        std::vector<FITRECORD> fit(kCurveWellFeet);
        for (std::size_t i = 0; i < fit.size(); ++i) {
            fit[i].depth = static_cast<float>(kCurveWellTop + static_cast<int32_t>(i));
            fit[i].thc = 123.4f + static_cast<float>(i % 100);
            fit[i].c1 = 1000.0f + static_cast<float>(i % 1000) * 0.5f;
            fit[i].c2 = 80.25f;
            fit[i].stampYear = 2025;
        }
        fitRecords.resize(fit.size() * sizeof(FITRECORD));
        std::memcpy(fitRecords.data(), fit.data(), fitRecords.size());

        // The export once, for the size of the plain write beside it.
        const SilentMessages silent;
        if (!window.ExportMassSpecText(fitRecords, kCurveWellFeet))
            std::abort();
        exportBytes = sys::FileSize(folder + "bench-MS.txt").value_or(0);
    }

    LogWindow window{ui::MessageQueue::Delivery::Manual};
    std::string folder;
    std::string curvePath;
    std::vector<uint8_t> fitRecords;
    uint64_t exportBytes = 0;
};

void BM_LoadCurveFile20000Ft(benchmark::State& state)
{
    CurveBenchWell& well = SharedBenchSetup<CurveBenchWell>();
    for (auto _ : state) {
        if (well.window.LoadCurveFile(well.curvePath) != 1 || !well.window.curves)
            std::abort();
    }
    state.SetBytesProcessed(state.iterations() * int64_t{kCurveWellFeet} * 96);
}
BENCHMARK(BM_LoadCurveFile20000Ft)->Unit(benchmark::kMicrosecond);

void BM_PlainReadOfTheCurveFile(benchmark::State& state)
{
    CurveBenchWell& well = SharedBenchSetup<CurveBenchWell>();
    std::vector<char> bytes(sys::FileSize(well.curvePath).value_or(0));
    for (auto _ : state)
        PlainReadInto(well.curvePath, bytes);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_PlainReadOfTheCurveFile)->Unit(benchmark::kMicrosecond);

// The export's essential work with no program logic: the depth records read, the same numbers
// formatted into the same text, and the text written durably.
struct PlainMassSpecFormatting {
    explicit PlainMassSpecFormatting(const CurveBenchWell& well)
        : well(well),
          numbers(sys::ReadWholeFile(well.folder + "bench-MS.txt").value_or("")),
          records(sys::FileSize(well.window.dvwPath).value_or(0))
    {
    }

    void Run()
    {
        PlainReadInto(well.window.dvwPath, records);
        const std::size_t written = numbers.Format(text);
        PlainDurableWrite(well.folder + "plain-MS.txt", text.data(), written);
    }

    const CurveBenchWell& well;
    const PlainTextNumbers numbers;
    std::vector<char> records;
    std::vector<char> text;
};

void BM_ExportMassSpecText20000Records(benchmark::State& state)
{
    CurveBenchWell& well = SharedBenchSetup<CurveBenchWell>();
    const SilentMessages silent;
    PlainMassSpecFormatting baseline(well);
    const auto loopStart = BaselineClock::now();
    for (auto _ : state) {
        if (!well.window.ExportMassSpecText(well.fitRecords, kCurveWellFeet))
            std::abort();
    }
    ReportBaselineRatio(state, loopStart, [&] { baseline.Run(); });
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(well.exportBytes));
}
BENCHMARK(BM_ExportMassSpecText20000Records)->Unit(benchmark::kMillisecond)->Repetitions(3);

void BM_PlainFormattingOfTheMassSpecExport(benchmark::State& state)
{
    CurveBenchWell& well = SharedBenchSetup<CurveBenchWell>();
    PlainMassSpecFormatting baseline(well);
    for (auto _ : state)
        baseline.Run();
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(well.exportBytes));
}
BENCHMARK(BM_PlainFormattingOfTheMassSpecExport)->Unit(benchmark::kMillisecond);

} // namespace

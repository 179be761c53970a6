// The standard LAS export of a 20,000-ft well (about 12 MB of text) beside its baseline: a
// plain read of the same depth and extended records, the same numbers formatted with to_chars
// into the same columns, and the text written durably as the export writes it. Goal: within 1.5
// times, its "x_baseline".
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "BaselineRatio.h"
#include "BenchWindow.h"
#include "PlainTextNumbers.h"
#include "PlainWrite.h"
#include "SharedBenchSetup.h"
#include "SilentMessages.h"
#include "app/LogWindow.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileWrite.h"
#include "wellfile/records/ExtChannels.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/RECORD.h"
#include "wellfile/records/RecordFile.h"
#include "wellfile/records/extRecord.h"
#include "wellfile/settings/WELLHEADER.h"

namespace {

// Times the standard LAS export of a synthetic well and sets it against the same input and output
// done by plain code. The well's constructor writes the depth and extended record files, then
// exports once; that first LAS file gives the byte count for the throughput figures and the text
// from which the plain formatter takes its numbers. The baseline therefore can't be built before
// the well. A third benchmark drops the formatting and moves bytes only, which shows how much of
// the baseline is file traffic.
constexpr int32_t kLasWellTop = 100;
constexpr int32_t kLasWellFeet = 20000;
// The export covers 150 to 20,100 ft: it begins 50 ft below the first record and ends at the depth
// of the last one.
constexpr int32_t kLasFrom = kLasWellTop + 50;
constexpr int32_t kLasTo = kLasWellTop + kLasWellFeet;

// A drilled well of 20,000 ft: gases, rates, lithology, shows, mud and surveys every 100 ft in
// its depth records, drilling values every foot in its extended records.
struct LasBenchWell {
    LasBenchWell()
    {
        folder = PlaceBenchWell(window);
        window.BeginWellFileName(folder + "bench.dvw");
        window.startDepth = kLasWellTop;
        window.currentDepth = kLasTo;
        window.extStartDepth = kLasWellTop;
        window.extEndDepth = kLasTo;
        window.siteProfile = 1;
        window.wellSettings.interpolateTvdInLas = 1;

        std::vector<RECORD> records(kLasWellFeet / 2 + 1);
        for (std::size_t k = 0; k < records.size(); ++k) {
            RECORD& r = records[k];
            // Cycles through 0 to 96 so that the numbers to format differ from row to row: total
            // gas runs from 40 to 136 and c1 from 1,000 to 1,960, then both start again 194 ft
            // further down.
            const float f = static_cast<float>(k % 97);
            r.depth = kLasWellTop + 2 * static_cast<int32_t>(k);
            r.drillRateShallowFoot = 1.5f + f * 0.1f;
            r.drillRateDeepFoot = 2.0f + f * 0.05f;
            r.totalGas = 40 + f;
            r.c1 = 1000 + 10 * f;
            r.c2 = 200 + f;
            r.c3 = 100;
            r.ic4 = 20;
            r.nc4 = 30;
            r.ic5 = 5;
            r.nc5 = 2;
            for (float& t : r.gasTestFactors)
                t = 50;
            r.mudWeightOut = 9.5f;
            r.mudWeightIn = 9.6f;
            r.temperature = 120;
            SetFixedText(r.lithology, "60SH 30SS 10LS");
            r.porosityCode = 'f';
            r.fluorPercent = 20;
            // Fifty records of two feet make the 100-ft spacing. Record 50, at 200 ft, gets a TVD
            // of 196; the records between stations keep their zero survey values.
            if (k % 50 == 0) {
                r.surveyTvd = static_cast<float>(r.depth) * 0.98f;
                r.surveyInclination = 3;
            }
        }
        if (!ReplaceRecordFile(window.dvwPath, std::span<const RECORD>(records)))
            std::abort();
        std::vector<extRecord> ext(kLasWellFeet);
        for (std::size_t i = 0; i < ext.size(); ++i) {
            extRecord& x = ext[i];
            x.depth = static_cast<float>(kLasWellTop + static_cast<int32_t>(i));
            x.wob = 20;
            x.bitSize = 8.5f;
            x.pumpStrokesPerMinute = 80;
            x.pumpOutput = 0.1f;
            SetExtChannel(x, ext_channel::kRotarySpeed, 60);
            SetExtChannel(x, ext_channel::kFlow, 55.7f);
        }
        if (!ReplaceRecordFile(window.dvxPath, std::span<const extRecord>(ext)))
            std::abort();
        SetFixedText(header.company, "Acme Oil");
        SetFixedText(header.wellName, "Bench #1");
        SetFixedText(header.kellyBushing, "2510'");

        lasPath = folder + "bench.las";
        // Run once here, after the records and the header are filled in, because the size below
        // and the plain baseline both come from the file it leaves. An empty or absent file stops
        // the run.
        Export();
        lasBytes = sys::FileSize(lasPath).value_or(0);
        if (lasBytes == 0)
            std::abort();
    }

    void Export()
    {
        // A new writer for each call, so opening and committing the file are part of the timed
        // export. Commit is reached only when the writing succeeded, and a failure of either ends
        // the program rather than leaving a time for an incomplete export.
        sys::AtomicWriter file(lasPath);
        if (!window.las.WriteStandardLas(file, kLasFrom, kLasTo, false, header) || !file.Commit())
            std::abort();
    }

    LogWindow window{ui::MessageQueue::Delivery::Manual};
    std::string folder;
    std::string lasPath;
    WELLHEADER header{};
    uint64_t lasBytes = 0;
};

// The export's essential work with no program logic: the records read, the same numbers
// formatted into the same text, and the text written durably.
struct PlainLasFormatting {
    // Needs a well that has already exported, since the numbers are taken from its LAS text. The
    // two read buffers get their files' sizes here, so Run doesn't have to size them.
    explicit PlainLasFormatting(const LasBenchWell& well)
        : well(well),
          numbers(sys::ReadWholeFile(well.lasPath).value_or("")),
          records(sys::FileSize(well.window.dvwPath).value_or(0)),
          ext(sys::FileSize(well.window.dvxPath).value_or(0))
    {
    }

    void Run()
    {
        PlainReadInto(well.window.dvwPath, records);
        PlainReadInto(well.window.dvxPath, ext);
        // Format returns the length of the text it made, and only that many bytes of the buffer
        // are written. The output has a name of its own, so the exported file stays as it was.
        const std::size_t written = numbers.Format(text);
        PlainDurableWrite(well.folder + "plain.las", text.data(), written);
    }

    const LasBenchWell& well;
    const PlainTextNumbers numbers;
    std::vector<char> records;
    std::vector<char> ext;
    std::vector<char> text;
};

void BM_StandardLasExport20000Ft(benchmark::State& state)
{
    LasBenchWell& well = SharedBenchSetup<LasBenchWell>();
    const SilentMessages silent;
    // Built before the clock is read, so parsing the exported text doesn't count against the
    // export.
    PlainLasFormatting baseline(well);
    const auto loopStart = BaselineClock::now();
    for (auto _ : state)
        well.Export();
    // Takes the loop's starting point, not an elapsed time, so keep it directly after the loop:
    // work put between them could be counted as export time.
    ReportBaselineRatio(state, loopStart, [&] { baseline.Run(); });
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(well.lasBytes));
}
BENCHMARK(BM_StandardLasExport20000Ft)->Unit(benchmark::kMillisecond)->Repetitions(3);

void BM_PlainFormattingOfTheLasExport(benchmark::State& state)
{
    PlainLasFormatting baseline(SharedBenchSetup<LasBenchWell>());
    for (auto _ : state)
        baseline.Run();
    // Uses the export's byte count, as the other two benchmarks do, so that the three throughput
    // figures can be compared directly.
    state.SetBytesProcessed(state.iterations() *
                            static_cast<int64_t>(SharedBenchSetup<LasBenchWell>().lasBytes));
}
BENCHMARK(BM_PlainFormattingOfTheLasExport)->Unit(benchmark::kMillisecond);

// The export's files done plainly: its depth and extended records read, its bytes written.
void BM_PlainReadAndWriteOfTheLasExportsBytes(benchmark::State& state)
{
    LasBenchWell& well = SharedBenchSetup<LasBenchWell>();
    std::vector<char> records(sys::FileSize(well.window.dvwPath).value_or(0));
    std::vector<char> ext(sys::FileSize(well.window.dvxPath).value_or(0));
    // Filler of the export's length, made once before the loop: no number is formatted here, only
    // the volume of the write matters.
    const std::vector<char> text(well.lasBytes, 'x');
    for (auto _ : state) {
        PlainReadInto(well.window.dvwPath, records);
        PlainReadInto(well.window.dvxPath, ext);
        PlainWrite(well.folder + "plain.las", text);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(well.lasBytes));
}
BENCHMARK(BM_PlainReadAndWriteOfTheLasExportsBytes)->Unit(benchmark::kMillisecond);

} // namespace

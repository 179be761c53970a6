// The end-of-well report of a 20,000-ft well (10,000 depth records, 100 bits, 100 shows) beside
// a plain read of the same records and a plain write of the report's bytes. Goal: within 2x.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "BenchWindow.h"
#include "PlainWrite.h"
#include "SharedBenchSetup.h"
#include "SilentMessages.h"
#include "app/LogWindow.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileWrite.h"
#include "platform/sys/Folders.h"
#include "platform/sys/Process.h"
#include "platform/sys/RegistryFile.h"
#include "wellfile/companions/SHOWREPORT.h"
#include "wellfile/companions/BITRECORD.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/RECORD.h"
#include "wellfile/records/RecordFile.h"
#include "wellfile/settings/WELLHEADER.h"

namespace {

// The fixture's figures depend on these: 100 + 20000 gives the last depth 20100, which the header
// repeats as text, and 100 bits of 200 ft each cover the well exactly. Change one and the others
// must follow.
constexpr int32_t kEowWellTop = 100;
constexpr int32_t kEowWellFeet = 20000;
constexpr int kEowBits = 100;
constexpr int kEowShows = 100;

// The well with its header, bits and shows. The report's opener, in a configuration folder of
// the benchmark's own while it runs, names no program: starting a viewer is not the report's
// work, and its start alone would take longer than the report.
struct EndOfWellBenchWell {
    EndOfWellBenchWell()
    {
        folder = PlaceBenchWell(window);
        // The name set here gives the window its depth file path, used below. The header, bit and
        // show files written later share the base name "bench" and the folder.
        window.BeginWellFileName(folder + "bench.dvw");
        window.startDepth = kEowWellTop;
        window.currentDepth = kEowWellTop + kEowWellFeet;
        window.wellFileOpen = true;

        // Records lie two feet apart with both ends included: 20000 / 2 + 1 = 10001, from depth
        // 100 at k = 0 to 20100 at k = 10000.
        std::vector<RECORD> records(kEowWellFeet / 2 + 1);
        for (std::size_t k = 0; k < records.size(); ++k) {
            RECORD& r = records[k];
            r.depth = kEowWellTop + 2 * static_cast<int32_t>(k);
            r.totalGas = 10.0f + static_cast<float>(k % 40);
            r.carriedDrillValue = 30.5f;
            // Every third record has the two-part lithology, so the text changes along the well
            // and is not one unbroken run.
            SetFixedText(r.lithology, k % 3 == 0 ? "60sh40ss" : "100ls");
            // Fifty records are 100 ft, so surveys fall at 100, 200 and on to 20100, 201 in all.
            // The other records keep their default survey fields.
            if (k % 50 == 0) {
                r.surveyTvd = static_cast<float>(r.depth) - 0.5f;
                r.surveyInclination = 1.5f;
                r.surveyAzimuth = 120.25f;
            }
        }
        if (!ReplaceRecordFile(window.dvwPath, std::span<const RECORD>(records)))
            std::abort();

        WELLHEADER header;
        SetFixedText(header.wellName, "Bench 1-20");
        SetFixedText(header.spudDate, "01-28-2024");
        SetFixedText(header.startDate, "01-30-2024");
        SetFixedText(header.endDate, "03-15-2024");
        SetFixedText(header.startDepth, "100");
        SetFixedText(header.endDepth, "20100");
        if (!ReplaceRecordFile(folder + "bench.hdr", std::span<const WELLHEADER>(&header, 1)))
            std::abort();

        std::vector<BITRECORD> bits(kEowBits);
        for (int i = 0; i < kEowBits; ++i) {
            BITRECORD& b = bits[static_cast<std::size_t>(i)];
            b.number = i + 1;
            // The runs join end to end: bit 1 drills 100 to 300, bit 2 300 to 500, and bit 100
            // 19900 to 20100, the bottom of the well. feetDrilled must stay equal to the
            // difference of the two depths.
            b.depthIn = kEowWellTop + 200 * i;
            b.depthOut = b.depthIn + 200;
            b.feetDrilled = 200;
            b.hours = 12.5f;
            SetFixedText(b.brand, "Smith");
            SetFixedText(b.type, "pdc");
            // The line break inside the comment gives the report a remark of two lines to deal
            // with.
            SetFixedText(b.comments, "Pulled for rate\r\nGraded 1-1");
        }
        if (!ReplaceRecordFile(folder + "bench.bit", std::span<const BITRECORD>(bits)))
            std::abort();

        std::vector<SHOWREPORT> shows(kEowShows);
        for (int i = 0; i < kEowShows; ++i) {
            SHOWREPORT& s = shows[static_cast<std::size_t>(i)];
            s.showNumber = static_cast<int16_t>(i + 1);
            // Each show lies 50 ft into the run of the bit with the same number: the first covers
            // 150 to 160, the last 19950 to 19960.
            const int32_t top = kEowWellTop + 200 * i + 50;
            SetFixedText(s.interval, FormatText(" %5d to %5d", top, top + 10));
            SetFixedText(s.ropDuring, "2 mpf");
            SetFixedText(s.gasRows[1][0], "150");
        }
        if (!ReplaceRecordFile(folder + "bench.sho", std::span<const SHOWREPORT>(shows)))
            std::abort();

        // The report is written once here, untimed, to learn its size. The opener has to be in
        // place first, or this run could start a viewer.
        UseOwnOpener();
        const SilentMessages silent;
        window.reports.WriteEndOfWellReport();
        // Only the length matters: the plain writes put out this many zero bytes, not the report's
        // text. A missing file counts as size 0 and ends in the abort below.
        reportBytes.resize(sys::FileSize(folder + "bench-EOW.txt").value_or(0));
        recordBytes.resize(sys::FileSize(window.dvwPath).value_or(0));
        if (reportBytes.empty() || recordBytes.empty())
            std::abort();
        sys::OverrideFolder(sys::Folder::UserConfig, "");
    }

    // Const because it leaves the object alone, but it changes the folder override of the whole
    // process, so a caller has to set the override again when done.
    void UseOwnOpener() const
    {
        const std::string config = folder + "config";
        if (!sys::CreateFolders(config))
            std::abort();
        // The override must come before the registry write, so that the opener command is stored
        // in the benchmark's folder and not among the user's own settings.
        sys::OverrideFolder(sys::Folder::UserConfig, config);
        if (!sys::RegistryFile::User().SetString(sys::kCommandsKey, sys::kOpenCommandValue,
                                                 "/nonexistent-opener"))
            std::abort();
    }

    LogWindow window{ui::MessageQueue::Delivery::Manual};
    std::string folder;
    std::vector<char> reportBytes;
    std::vector<char> recordBytes;
};

void BM_EndOfWellReport20000Ft(benchmark::State& state)
{
    EndOfWellBenchWell& well = SharedBenchSetup<EndOfWellBenchWell>();
    // The constructor changed the override after its own report, so it is set once more before the
    // loop.
    well.UseOwnOpener();
    const SilentMessages silent;
    for (auto _ : state)
        well.window.reports.WriteEndOfWellReport();
    sys::OverrideFolder(sys::Folder::UserConfig, "");
    // All three benchmarks count the bytes of the depth records alone, not those of the report, so
    // their throughputs can be compared directly.
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(well.recordBytes.size()));
}
BENCHMARK(BM_EndOfWellReport20000Ft)->Unit(benchmark::kMillisecond);

// The report's files done plainly: the depth records read and the report's bytes written.
void BM_PlainReadOfTheRecordsAndWriteOfTheReport(benchmark::State& state)
{
    EndOfWellBenchWell& well = SharedBenchSetup<EndOfWellBenchWell>();
    // A name of its own, so the baseline does not overwrite the report bench-EOW.txt.
    const std::string target = well.folder + "plain-EOW.txt";
    for (auto _ : state) {
        // The buffer already has the file's size from the setup, so the loop does not allocate it.
        PlainReadInto(well.window.dvwPath, well.recordBytes);
        PlainWrite(target, well.reportBytes);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(well.recordBytes.size()));
}
BENCHMARK(BM_PlainReadOfTheRecordsAndWriteOfTheReport)->Unit(benchmark::kMillisecond);

} // namespace

// The same with the report's bytes written as every report is, aside, flushed and renamed: what
// the safe write adds to the plain one.
void BM_PlainReadOfTheRecordsAndSafeWriteOfTheReport(benchmark::State& state)
{
    EndOfWellBenchWell& well = SharedBenchSetup<EndOfWellBenchWell>();
    const std::string target = well.folder + "safe-EOW.txt";
    for (auto _ : state) {
        PlainReadInto(well.window.dvwPath, well.recordBytes);
        // A failed write aborts, as it would otherwise pass for a fast one.
        if (!sys::ReplaceFile(target, well.reportBytes.data(), well.reportBytes.size()))
            std::abort();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(well.recordBytes.size()));
}
BENCHMARK(BM_PlainReadOfTheRecordsAndSafeWriteOfTheReport)->Unit(benchmark::kMillisecond);

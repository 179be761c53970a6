// One completed even foot of a 15,000-record well in drilling mode: the depth record, the
// extended record and the mass-spectrometer record written at their index and the row drawn
// over the log's image; beside it a plain pwrite() of the same 638 bytes. The goal is under
// 2 % of the 200-ms drilling tick, 4 ms.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "BenchFolder.h"
#include "BenchSurface.h"
#include "DeepBenchWell.h"
#include "app/LogWindow.h"
#include "curves/custom/CUSTOMDATA.h"
#include "drilling/Driller.h"
#include "drilling/clock/LogTime.h"
#include "app/acquisition/WindowDrillingServices.h"
#include "platform/sys/FileWrite.h"
#include "wellfile/records/FITRECORD.h"
#include "wits/custom/CUSTWITS.h"

namespace {

// Backups and packages succeed at once: only the foot's own work is measured.
class QuietServices final : public WindowDrillingServices {
public:
    using WindowDrillingServices::WindowDrillingServices;
    int AutoBackup(Acquisition&, std::string_view) override { return 1; }
    void BuildUpdatePackage(Acquisition&) override {}
    void CopyToLiveUpdateFolder(Acquisition&, std::string_view) override {}
};

// The records go out as their raw bytes in vector order, so R must be a plain struct laid out
// exactly as it is in the file. A failed write aborts, since timings over an incomplete well would
// mean nothing.
template <class R>
void WriteRecords(const std::string& path, const std::vector<R>& records)
{
    if (!sys::ReplaceFile(path, records.data(), records.size() * sizeof(R)))
        std::abort();
}

// The deep well with its per-foot files, drilling.
struct DeepWellDrilling {
    DeepWellDrilling()
    {
        folder = MakeBenchFolder();
        window.dataFolder = folder;
        window.BeginWellFileName(folder + "deep.dvw");
        std::vector<RECORD> records(kDeepWellRecords);
        // One record for every second foot: index 0 is kDeepWellTop, index 1 two feet below it, so
        // a depth's index is (depth - kDeepWellTop) / 2.
        for (int32_t i = 0; i < kDeepWellRecords; ++i)
            records[static_cast<std::size_t>(i)].depth = kDeepWellTop + 2 * i;
        WriteRecords(window.dvwPath, records);
        // One record per foot with both ends included, hence the + 1; here the index is simply the
        // depth less kDeepWellTop.
        std::vector<extRecord> feet(static_cast<std::size_t>(kDeepWellEnd - kDeepWellTop + 1));
        for (std::size_t i = 0; i < feet.size(); ++i)
            feet[i].depth = static_cast<float>(kDeepWellTop + static_cast<int32_t>(i));
        WriteRecords(window.dvxPath, feet);
        std::vector<FITRECORD> fits(feet.size());
        for (std::size_t i = 0; i < fits.size(); ++i)
            fits[i].depth = feet[i].depth;
        WriteRecords(window.fitPath, fits);

        window.startDepth = kDeepWellTop;
        window.currentDepth = kDeepWellEnd;
        window.scaleMode = 1;
        window.surface = &surface;
        window.clientSize = {1200, 800};
        window.firstPaintPending = false;
        window.drillingMode = true;
        window.acquisition.services = std::make_unique<QuietServices>(window);
        window.features.massSpectrometer = true;
        window.acquisition.customWits = std::make_unique<CUSTWITS>(window);
        window.acquisition.customWits->massSpectrometer = true;
        // Room for one FITRECORD per foot of the well, the same count as the file just written.
        window.fitBuffer.resize(feet.size() * sizeof(FITRECORD));
        window.acquisition.driller = std::make_unique<Driller>(window.acquisition);
        (void)window.acquisition.driller->Init(WELLSETTINGS{});
        // This has to follow the driller's creation and Init, because it reaches through the
        // driller to its rigClock.
        window.acquisition.driller->rigClock->lagTime = 30;
    }
    ~DeepWellDrilling() { std::filesystem::remove_all(folder); }

    // Takes one foot through the driller, the same way for the timed and the untimed foot. The
    // foot time is set anew before each call, so every foot comes in with the same 90 seconds.
    void Foot()
    {
        Driller& drilling = *window.acquisition.driller;
        drilling.rigClock->footSeconds = 90;
        drilling.TakeDrilledFoot();
    }

    std::string folder;
    // Declared before the window, which keeps a pointer to it: members are destroyed in reverse
    // order, so the surface outlives the window.
    BenchSurface surface;
    LogWindow window;
};

void BM_CompleteEvenFoot(benchmark::State& state)
{
    // Built outside the loop, so creating the files is not timed; every run of the benchmark
    // starts again from a fresh well.
    DeepWellDrilling well;
    for (auto _ : state) {
        state.PauseTiming();
        well.Foot(); // the odd foot before it
        // The top follows the well down, 100 ft above the current depth, so that the new foot's
        // row does not run out of view as iterations add feet.
        well.window.windowTopDepth = well.window.currentDepth - 100;
        state.ResumeTiming();
        well.Foot();
    }
}
BENCHMARK(BM_CompleteEvenFoot)->Unit(benchmark::kMicrosecond);

void BM_PlainPwriteOf638Bytes(benchmark::State& state)
{
    std::string path = (std::filesystem::temp_directory_path() / "drevano-bench-XXXXXX").string();
    // mkstemp replaces the X's in place, so path afterwards holds the real name that unlink needs.
    const int fd = ::mkstemp(path.data());
    if (fd < 0)
        std::abort();
    const std::vector<char> bytes(sizeof(RECORD) + sizeof(extRecord), 'x');
    off_t offset = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(::pwrite(fd, bytes.data(), bytes.size(), offset));
        // Each write lands behind the last, at 0, 638, 1276 and so on, so the file grows as a
        // well's files do instead of one block being rewritten.
        offset += static_cast<off_t>(bytes.size());
    }
    ::close(fd);
    ::unlink(path.c_str());
}
BENCHMARK(BM_PlainPwriteOf638Bytes)->Unit(benchmark::kMicrosecond);

} // namespace

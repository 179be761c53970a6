// Backups and packages of a 20,000-ft well (4.2 MB of depth records, 4.4 MB of per-foot
// records): the automatic backup beside a plain copy of its files, the Compress backup beside a
// plain level-1 zip of the same files, and a 100-ft update package beside a plain level-1 zip of
// its records. The goal is within 1.5x of each.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BenchFolder.h"
#include "PlainWrite.h"
#include "SharedBenchSetup.h"
#include "SilentMessages.h"
#include "app/LogWindow.h"
#include "transfer/backup/BackupDrives.h"
#include "wellfile/datafolder/REMOTEMONCFG.h"
#include "wellfile/records/FixedText.h"

namespace {

// Times three ways of saving a well through window.transfer, each beside a bare version made of
// file reads, writes and libzip calls. All six benchmarks share one BackupBenchWell, whose
// constructor makes the two well files and the folders before the timing starts. The bare versions
// write under plain, apart from the backup folder that is emptied between automatic backups. The
// four whole-well benchmarks report the size of both files per pass, while the two 100-ft ones
// report time alone.
constexpr int32_t kBackupWellTop = 0;
constexpr int32_t kBackupWellEnd = 20000;
// Sizes the plain zip only: BuildUpdatePackage is not given this value, so changing it here alone
// would leave the two 100-ft benchmarks with different amounts of work.
constexpr int32_t kUpdateFeet = 100;

// The drilling well "bw" in its data folder, with the folders the backups write into.
struct BackupBenchWell {
    BackupBenchWell()
    {
        folder = MakeBenchFolder();
        window.dataFolder = folder;
        window.BeginWellFileName(folder + "bw.dvw");
        window.CreateDepthFile(window.dvwPath, kBackupWellEnd);
        window.startDepth = kBackupWellTop;
        window.currentDepth = kBackupWellEnd;
        window.CreateExtFile(kBackupWellTop, kBackupWellEnd);
        window.drillingMode = true;
        window.wellFileOpen = true;
        window.transfer.secondCopyFolder = "C:\\";
        for (const char* sub : {"backup", "sendfile", "plain"})
            std::filesystem::create_directories(folder + sub);
        for (const std::string& file : {window.dvwPath, window.dvxPath})
            bytes += static_cast<int64_t>(std::filesystem::file_size(file));
    }

    std::string folder;
    LogWindow window;
    int64_t bytes = 0;
};

// Empties the folder but keeps the folder itself, so the next backup still finds the place the
// constructor made for it.
void RemoveFilesOf(const std::string& folder)
{
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        std::filesystem::remove_all(entry.path());
}

// The buffer gets the file's full size first, and a single read call then asks for all of it,
// which keeps the reading side of the plain copy as cheap as it can be.
std::string ReadBackupBenchFile(const std::string& path)
{
    std::string bytes(std::filesystem::file_size(path), '\0');
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    benchmark::DoNotOptimize(::read(fd, bytes.data(), bytes.size()));
    ::close(fd);
    return bytes;
}

// The floor of a zip: libzip at level 1, no read-back.
void PlainDeflateZip(const std::string& archive, const std::vector<std::string>& files)
{
    int error = 0;
    zip_t* zip = zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    for (const std::string& file : files) {
        zip_source_t* source = zip_source_file(zip, file.c_str(), 0, 0);
        const zip_int64_t index = zip_file_add(
            zip, std::filesystem::path(file).filename().c_str(), source, ZIP_FL_OVERWRITE);
        // This only marks the entry for level 1; the files are read and compressed in zip_close.
        zip_set_file_compression(zip, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 1);
    }
    zip_close(zip);
}

void BM_AutomaticBackup(benchmark::State& state)
{
    BackupBenchWell& well = SharedBenchSetup<BackupBenchWell>();
    for (auto _ : state) {
        benchmark::DoNotOptimize(well.window.transfer.AutoBackupWellFiles("Auto", false));
        state.PauseTiming();
        // Without this, the backups of earlier passes would still be in the folder when the next
        // one starts. The clock is stopped, so the deleting is not measured.
        RemoveFilesOf(well.folder + "backup");
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * well.bytes);
}
BENCHMARK(BM_AutomaticBackup)->Unit(benchmark::kMillisecond);

void BM_PlainCopyOfTheBackupFiles(benchmark::State& state)
{
    BackupBenchWell& well = SharedBenchSetup<BackupBenchWell>();
    for (auto _ : state) {
        // The source is read again in every pass, so the time covers both the reading and the
        // durable writing.
        PlainDurableWrite(well.folder + "plain/bw.dvw", ReadBackupBenchFile(well.window.dvwPath));
        PlainDurableWrite(well.folder + "plain/bw.dvx", ReadBackupBenchFile(well.window.dvxPath));
    }
    state.SetBytesProcessed(state.iterations() * well.bytes);
}
BENCHMARK(BM_PlainCopyOfTheBackupFiles)->Unit(benchmark::kMillisecond);

void BM_CompressBackup(benchmark::State& state)
{
    BackupBenchWell& well = SharedBenchSetup<BackupBenchWell>();
    const SilentMessages boxes;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            well.window.transfer.ZipWellBackup(std::string(transfer::kLocalDrive)));
    state.SetBytesProcessed(state.iterations() * well.bytes);
}
BENCHMARK(BM_CompressBackup)->Unit(benchmark::kMillisecond);

void BM_PlainDeflateZipOfTheWell(benchmark::State& state)
{
    BackupBenchWell& well = SharedBenchSetup<BackupBenchWell>();
    for (auto _ : state)
        PlainDeflateZip(well.folder + "plain/bw.zip", {well.window.dvwPath, well.window.dvxPath});
    state.SetBytesProcessed(state.iterations() * well.bytes);
}
BENCHMARK(BM_PlainDeflateZipOfTheWell)->Unit(benchmark::kMillisecond);

void BM_UpdatePackageOf100Ft(benchmark::State& state)
{
    BackupBenchWell& well = SharedBenchSetup<BackupBenchWell>();
    const SilentMessages boxes;
    // The office folder the package goes to: without one no package is built.
    const std::string office = well.folder + "office/";
    std::filesystem::create_directories(office);
    REMOTEMONCFG settings;
    SetFixedText(settings.destinationFolder, office);
    const std::string package = well.folder + "sendfile/remote/bw.DV_";
    // A package left by an earlier call of this function would satisfy the exists test below even
    // if the first build wrote nothing.
    std::filesystem::remove(package);
    // The order matters: the settings with the office folder are saved first, then one package is
    // built untimed, and only then is its file looked for. This first build also means that the
    // timed passes start with a package already in place.
    if (well.window.SaveTransferSettings(settings) != 1 ||
        well.window.transfer.BuildUpdatePackage(1) != 1 || !std::filesystem::exists(package)) {
        state.SkipWithError("no update package was built");
        return;
    }
    for (auto _ : state) {
        if (well.window.transfer.BuildUpdatePackage(1) != 1) {
            // SkipWithError does not leave the loop by itself, hence the break; the line after the
            // loop still runs.
            state.SkipWithError("an update package was refused");
            break;
        }
    }
    // Stands after the loop, so its cost is not part of the measured time.
    well.window.acquisition.EndFileCopyThread(0);
}
BENCHMARK(BM_UpdatePackageOf100Ft)->Unit(benchmark::kMillisecond);

// The same 51 records read, written as a copy is and zipped at level 1, with nothing else.
void BM_PlainZipOf100Ft(benchmark::State& state)
{
    BackupBenchWell& well = SharedBenchSetup<BackupBenchWell>();
    const std::string partial = well.folder + "plain/bw.501";
    // One record every 2 ft with both ends counted: 100 / 2 + 1 = 51.
    const auto count = static_cast<std::size_t>(kUpdateFeet / 2 + 1);
    // Records before the last 100 ft: (20000 - 100 - 0) / 2 = 9,950, times 416 bytes gives offset
    // 4,139,200. The 51 records read from there take 21,216 bytes and end at 4,160,416, which is
    // 10,001 records of 416 bytes, one for each 2-ft step from 0 to 20,000.
    const auto offset =
        static_cast<std::streamoff>((kBackupWellEnd - kUpdateFeet - kBackupWellTop) / 2 * 416);
    for (auto _ : state) {
        std::string records(count * 416, '\0');
        {
            // Opened in every pass and closed at the end of this block, before the writing starts,
            // so each pass pays for the open and the seek too.
            std::ifstream in(well.window.dvwPath, std::ios::binary);
            in.seekg(offset);
            in.read(records.data(), static_cast<std::streamsize>(records.size()));
        }
        PlainDurableWrite(partial, records);
        PlainDeflateZip(well.folder + "plain/bw.DV_", {partial});
    }
}
BENCHMARK(BM_PlainZipOf100Ft)->Unit(benchmark::kMillisecond);

} // namespace

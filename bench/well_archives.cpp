// Archive All of a 20,000-ft well with 100 pictures of 1 MB, and the extraction of its archive,
// each beside a plain libzip archive or extraction of the same bytes (level 1, no read-back, no
// checks). The goal is within 1.3x, verification included. The extraction writes each file aside,
// flushed to the disk, and renames it, so it is also set beside a plain extraction that does the
// same and nothing else.
#include <benchmark/benchmark.h>

#include <zip.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "BenchFolder.h"
#include "PlainWrite.h"
#include "SharedBenchSetup.h"
#include "SilentMessages.h"
#include "app/LogWindow.h"

namespace {

// Measures the archiving and unpacking of one well through window.transfer and sets each beside
// direct libzip calls. All five benchmarks share one ArchiveBenchWell, which makes the well and
// its pictures, lists them in files for the plain zip and adds up their sizes in bytes. Each
// benchmark reports that same sum per pass, so their throughputs can be compared directly. The
// three extractions read the archive that Archive All leaves under archives/aw and have it made
// first if it is not there, so each of them can also be run alone.
constexpr int32_t kArchiveWellEnd = 20000;
constexpr int kArchivePictures = 100;
constexpr std::size_t kArchivePictureBytes = 1 << 20;

// The open well "aw" (archived as a copy, so every run finds it whole) with its pictures, and a
// small second well, without which Archive All does nothing.
struct ArchiveBenchWell {
    ArchiveBenchWell()
    {
        folder = MakeBenchFolder();
        window.dataFolder = folder;
        window.BeginWellFileName(folder + "aw.dvw");
        window.CreateDepthFile(window.dvwPath, kArchiveWellEnd);
        window.startDepth = 0;
        window.currentDepth = kArchiveWellEnd;
        window.CreateExtFile(0, kArchiveWellEnd);
        window.wellFileOpen = true;
        for (const char* sub : {"Jpegs", "archives", "sendfile", "plain", "plainout"})
            std::filesystem::create_directories(folder + sub);
        window.pictureFolder = folder + "Jpegs/";
        window.picturesListed = true;
        files = {window.dvwPath, window.dvxPath};
        // The fixed seed gives the same picture bytes in every run of the program, so the packed
        // sizes do not vary from one run to the next.
        std::mt19937 random(122);
        std::string bytes(kArchivePictureBytes, '\0');
        for (int i = 0; i < kArchivePictures; ++i) {
            // Pictures are compressed already: random bytes pack as little as a JPEG does.
            for (char& byte : bytes)
                byte = static_cast<char>(random());
            // The number after the @ runs from 100 to 10,000 in steps of 100, which keeps the 100
            // names distinct and within the 20,000 ft of the well.
            const std::string picture =
                window.pictureFolder + "aw-ISO@" + std::to_string(100 + i * 100) + ".jpg";
            std::ofstream(picture, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            files.push_back(picture);
        }
        // The member needs this-> because the picture buffer above has the same name. The pictures
        // alone come to 104,857,600 bytes; the two well files are added to that.
        for (const std::string& file : files)
            this->bytes += static_cast<int64_t>(std::filesystem::file_size(file));
        WriteSecondWell();
    }

    void WriteSecondWell() const
    {
        // Overwriting lets this run again after each archive pass, when an earlier zz.dvw may
        // still be there.
        std::filesystem::copy_file(window.dvwPath, folder + "zz.dvw",
                                   std::filesystem::copy_options::overwrite_existing);
        // Cut to 4,160 bytes, so the second well adds next to nothing to the time of an archive
        // pass, while the byte count leaves it out.
        std::filesystem::resize_file(folder + "zz.dvw", 416 * 10);
    }

    std::string folder;
    LogWindow window;
    std::vector<std::string> files;
    int64_t bytes = 0;
};

void BM_ArchiveAllOfADeepWellWithPictures(benchmark::State& state)
{
    ArchiveBenchWell& well = SharedBenchSetup<ArchiveBenchWell>();
    const SilentMessages boxes;
    for (auto _ : state) {
        benchmark::DoNotOptimize(well.window.transfer.ArchiveAllWells());
        // The second well is put back with the clock stopped, so each pass starts from the same
        // two wells whatever the last one did with zz.dvw.
        state.PauseTiming();
        well.WriteSecondWell();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * well.bytes);
}
BENCHMARK(BM_ArchiveAllOfADeepWellWithPictures)->Unit(benchmark::kMillisecond);

void BM_PlainZipOfTheSameFiles(benchmark::State& state)
{
    ArchiveBenchWell& well = SharedBenchSetup<ArchiveBenchWell>();
    for (auto _ : state) {
        int error = 0;
        // ZIP_TRUNCATE starts each pass from an empty archive; without it, later passes would open
        // and update the zip of the pass before.
        zip_t* zip = zip_open((well.folder + "plain/aw.zip").c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        for (const std::string& file : well.files) {
            zip_source_t* source = zip_source_file(zip, file.c_str(), 0, 0);
            // Only the file name is used as the entry name, so pictures and well files lie side by
            // side in the zip without their folders.
            const zip_int64_t index = zip_file_add(
                zip, std::filesystem::path(file).filename().c_str(), source, ZIP_FL_OVERWRITE);
            zip_set_file_compression(zip, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 1);
        }
        // libzip reads and compresses the added files only here, so nearly all of the work falls
        // in this call and it has to stay inside the timed loop.
        zip_close(zip);
    }
    state.SetBytesProcessed(state.iterations() * well.bytes);
}
BENCHMARK(BM_PlainZipOfTheSameFiles)->Unit(benchmark::kMillisecond);

// The archive Archive All made, unpacked: staged, checked, compared by depth and moved in place.
void BM_ExtractTheWellArchive(benchmark::State& state)
{
    ArchiveBenchWell& well = SharedBenchSetup<ArchiveBenchWell>();
    const SilentMessages boxes;
    const std::string archive = well.folder + "archives/aw/aw.DV_";
    // The benchmark library may call this function several times while it settles on an iteration
    // count; the test keeps the archive from being made again each time.
    if (!std::filesystem::exists(archive))
        (void)well.window.transfer.ArchiveAllWells();
    for (auto _ : state)
        benchmark::DoNotOptimize(well.window.transfer.UnzipArchive(archive));
    state.SetBytesProcessed(state.iterations() * well.bytes);
}
BENCHMARK(BM_ExtractTheWellArchive)->Unit(benchmark::kMillisecond);

void BM_PlainExtractionOfTheSameArchive(benchmark::State& state)
{
    ArchiveBenchWell& well = SharedBenchSetup<ArchiveBenchWell>();
    const std::string archive = well.folder + "archives/aw/aw.DV_";
    if (!std::filesystem::exists(archive))
        (void)well.window.transfer.ArchiveAllWells();
    // One 64-KiB buffer serves all entries and passes, so its allocation is not timed and a
    // picture of 1 MiB takes at least 16 reads.
    std::vector<char> block(65536);
    for (auto _ : state) {
        int error = 0;
        zip_t* zip = zip_open(archive.c_str(), ZIP_RDONLY, &error);
        const zip_int64_t count = zip_get_num_entries(zip, 0);
        for (zip_int64_t i = 0; i < count; ++i) {
            zip_file_t* entry = zip_fopen_index(zip, static_cast<zip_uint64_t>(i), 0);
            std::ofstream out(well.folder + "plainout/" + zip_get_name(zip, static_cast<zip_uint64_t>(i), 0),
                              std::ios::binary);
            zip_int64_t got = 0;
            // zip_fread gives 0 at the end of an entry and a negative value on an error; either
            // ends the loop.
            while ((got = zip_fread(entry, block.data(), block.size())) > 0)
                out.write(block.data(), static_cast<std::streamsize>(got));
            zip_fclose(entry);
        }
        // Nothing in the archive was changed, so it is released without the writing step of
        // zip_close.
        zip_discard(zip);
    }
    state.SetBytesProcessed(state.iterations() * well.bytes);
}
BENCHMARK(BM_PlainExtractionOfTheSameArchive)->Unit(benchmark::kMillisecond);

void BM_PlainDurableExtractionOfTheSameArchive(benchmark::State& state)
{
    ArchiveBenchWell& well = SharedBenchSetup<ArchiveBenchWell>();
    const std::string archive = well.folder + "archives/aw/aw.DV_";
    if (!std::filesystem::exists(archive))
        (void)well.window.transfer.ArchiveAllWells();
    for (auto _ : state) {
        int error = 0;
        zip_t* zip = zip_open(archive.c_str(), ZIP_RDONLY, &error);
        const zip_int64_t count = zip_get_num_entries(zip, 0);
        for (zip_int64_t i = 0; i < count; ++i) {
            zip_stat_t stat;
            zip_stat_index(zip, static_cast<zip_uint64_t>(i), 0, &stat);
            // The unpacked size is known from the entry's stat, so the whole entry is read into
            // memory in one call and handed to PlainDurableWrite in one piece.
            std::string bytes(stat.size, '\0');
            zip_file_t* entry = zip_fopen_index(zip, static_cast<zip_uint64_t>(i), 0);
            zip_fread(entry, bytes.data(), bytes.size());
            zip_fclose(entry);
            // stat.name points into memory owned by the open archive, so it has to be used before
            // zip_discard.
            PlainDurableWrite(well.folder + "plainout/" + stat.name, bytes);
        }
        zip_discard(zip);
    }
    state.SetBytesProcessed(state.iterations() * well.bytes);
}
BENCHMARK(BM_PlainDurableExtractionOfTheSameArchive)->Unit(benchmark::kMillisecond);

} // namespace

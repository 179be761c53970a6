// The mud-log and XRF imports fed any LAS file into a small well. The first byte chooses the
// well's options and the header flags; the rest is the LAS file.
#include "FuzzSupport.h"

#include <vector>

#include "app/LogWindow.h"
#include "las/import/IMPORTCFG.h"
#include "las/reading/LASHEADER.h"
#include "las/reading/LasReading.h"
#include "platform/sys/FileOps.h"
#include "wellfile/records/RecordFile.h"

namespace {

constexpr int32_t kMudlogStart = 1000;
constexpr int32_t kMudlogCurrent = 1400;

// A fresh well for every input: nothing one import wrote is read by the next.
void WriteFreshWell(LogWindow& w)
{
    std::vector<RECORD> records((kMudlogCurrent - kMudlogStart) / 2 + 1);
    for (std::size_t k = 0; k < records.size(); ++k) {
        records[k].depth = kMudlogStart + 2 * static_cast<int32_t>(k);
        records[k].gasTestFactors[0] = static_cast<float>(k % 3);
    }
    (void)ReplaceRecordFile(w.dvwPath, std::span<const RECORD>(records));
    for (const std::string* path : {&w.dvxPath, &w.fitPath, &w.xrfPath})
        (void)sys::DeleteFile(*path);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    LogWindow& w = fuzz::Window();
    w.BeginWellFileName(fuzz::Folder() + "FUZZ.dvw");
    w.startDepth = kMudlogStart;
    w.currentDepth = kMudlogCurrent;
    w.extStartDepth = 0;
    w.extEndDepth = 0;
    const uint8_t choice = data[0];
    w.features.massSpectrometer = (choice & 1) != 0;
    w.fitFileInUse = w.features.massSpectrometer;
    w.features.xrf = true;
    w.features.extendedRecordFile = true;
    WriteFreshWell(w);
    const std::string lasPath = fuzz::WriteInput("import.las", data + 1, size - 1);
    LASHEADER header;
    float bitSize = 0;
    if (ReadLasHeader(header, lasPath, bitSize) != 1)
        return 0;
    header.ppmFlag = (choice >> 1) & 1;
    header.percentFlag = (choice >> 2) & 1;
    header.ropFeetPerHourFlag = (choice >> 3) & 1;
    // Every destination takes a column, the ones past the file's columns included.
    IMPORTMAP map;
    for (std::size_t k = 1; k < IMPORTMAP::kSlotCount; ++k)
        map.columns[k] = static_cast<int32_t>(k % 16);
    w.las.importOptions = {};
    w.las.importOptions.importXrf = (choice & 16) != 0;
    (void)w.las.ImportLasToDepthRecords(lasPath, header, map);
    w.las.importOptions = {};
    return 0;
}

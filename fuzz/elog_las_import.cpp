// The e-log import fed any LAS file: a new curve file built from it, with and without the TVD
// depth column, then an update of that file from the same data.
#include "FuzzSupport.h"

#include <array>

#include "app/LogWindow.h"
#include "las/import/ImportDlg.h"
#include "las/reading/LASHEADER.h"
#include "las/reading/LasReading.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    LogWindow& w = fuzz::Window();
    const std::string lasPath = fuzz::WriteInput("import.las", data, size);
    const std::string curvePath = fuzz::Folder() + "FUZZ.dvc";
    LASHEADER header;
    float bitSize = 0;
    if (ReadLasHeader(header, lasPath, bitSize) != 1)
        return 0;
    // Every destination takes a column, the ones past the file's columns included.
    std::array<int32_t, ImportDlg::kElogSlotCount> map{};
    for (std::size_t k = 1; k < map.size(); ++k)
        map[k] = static_cast<int32_t>(k % 16);
    w.las.importOptions = {};
    w.las.importOptions.tvdDepthColumn = size % 3;
    (void)w.las.ImportLasToCurveFile(lasPath, curvePath, header, map);
    (void)w.las.AppendLasToCurveFile(lasPath, curvePath, header, map);
    return 0;
}

// The standard LAS export, as Send File runs it (no dialog), over a well one of whose files is
// the input: the first byte chooses the file (the depth records, the extended records, the
// header or the custom track layout) and the site profile, the second the gas units, the
// hardness label and the well's current depth, where the rows end; the rest is the file. The
// files the input does not replace are the sample well's (50 records), so every input reaches
// the rows, which start 50 ft below the well's start; the seeds hold wells of some 40 records.
#include "FuzzSupport.h"

#include <array>

#include "app/LogWindow.h"
#include "curves/custom/CUSTOMDATA.h"
#include "platform/sys/FileOps.h"

namespace {

constexpr std::array<const char*, 4> kStandardLasInputs = {".dvw", ".dvx", ".hdr", ".grdx"};
// The plain profile, the live-well one, the one that names the columns with prefixes and the one
// whose Send File writes the gases in ppm.
constexpr std::array<uint16_t, 4> kStandardLasProfiles = {1, 23, 110, 88};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    LogWindow& w = fuzz::OpenExportWell();
    (void)sys::DeleteFile(fuzz::Folder() + "FUZZ.grdx");
    fuzz::RemoveFiles(fuzz::Folder() + "mudloglas/*");
    fuzz::RemoveFiles(fuzz::Folder() + "sendfile/*");

    const std::size_t choice = data[0] % kStandardLasInputs.size();
    fuzz::WriteInput(std::string("FUZZ") + kStandardLasInputs[choice], data + 2, size - 2);
    w.siteProfile = kStandardLasProfiles[(data[0] / kStandardLasInputs.size()) % 4];
    w.startDepth = fuzz::kExportWellStart;
    w.currentDepth = fuzz::kExportWellEnd - 3 * (data[1] >> 4);
    w.extStartDepth = fuzz::kExportWellStart;
    w.extEndDepth = fuzz::kExportWellEnd;
    w.wellFileOpen = true;
    w.wellSettings.customLas = 0;
    w.wellSettings.lasGasPpmInSendFile = data[1] & 1;
    w.wellSettings.chromatographPercent = (data[1] >> 1) & 1;
    w.wellSettings.hardnessLabel = (data[1] >> 2) & 1;
    w.screenCustomData.reset();
    w.las.CreateLasFile(true);
    return 0;
}

// The custom LAS export over a well one of whose files is the input: the first byte chooses the
// file (the depth records, the extended records, the header, the custom track layout, the XRF
// or mass-spectrometer records, or the curve selection) and the site profile, the second survey
// LAS mode and how far below the well's start the export begins; the rest is the file. The
// files the input does not replace are the sample well's (50 records), so every input reaches
// the rows; the seeds hold wells of some 40 records. Every curve is selected unless the input is
// the selection.
#include "FuzzSupport.h"

#include <array>

#include "app/LogWindow.h"
#include "curves/custom/CUSTOMDATA.h"
#include "las/catalogue/LASCFG.h"
#include "las/catalogue/LasSelectionFile.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileWrite.h"

namespace {

constexpr std::array<const char*, 7> kCustomLasInputs = {".dvw", ".dvx", ".hdr", ".grdx",
                                                         ".xrf", ".fit", "lasCFG.cfg"};
constexpr std::array<uint16_t, 4> kCustomLasProfiles = {1, 2, 23, 110};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    LogWindow& w = fuzz::OpenExportWell();
    for (const char* extension : {".grdx", ".xrf", ".fit"})
        (void)sys::DeleteFile(fuzz::Folder() + "FUZZ" + extension);
    LASCFG every{};
    every.on.fill(1);
    (void)sys::ReplaceFile(LasCfgPath(w), &every, sizeof every);

    const std::size_t choice = data[0] % kCustomLasInputs.size();
    const std::string name = choice + 1 == kCustomLasInputs.size()
                                 ? std::string(kCustomLasInputs[choice])
                                 : std::string("FUZZ") + kCustomLasInputs[choice];
    fuzz::WriteInput(name, data + 2, size - 2);
    w.siteProfile = kCustomLasProfiles[(data[0] / kCustomLasInputs.size()) % 4];
    w.startDepth = fuzz::kExportWellStart;
    w.currentDepth = fuzz::kExportWellEnd;
    w.extStartDepth = fuzz::kExportWellStart;
    w.extEndDepth = fuzz::kExportWellEnd;
    w.xrfStartDepth = fuzz::kExportWellStart;
    w.xrfEndDepth = fuzz::kExportWellEnd;
    w.fitStartDepth = fuzz::kExportWellStart;
    w.fitEndDepth = fuzz::kExportWellEnd;
    w.features.xrf = true;
    w.features.massSpectrometer = true;
    w.wellFileOpen = true;
    w.fitBuffer.clear();
    w.screenCustomData.reset();
    w.depthFacts.lithologyKindsPresent.set();
    w.las.surveyLasMode = (data[1] & 1) != 0;
    (void)w.las.WriteCustomLas(fuzz::kExportWellStart + (data[1] >> 4), fuzz::kExportWellEnd, 1, 0);
    w.las.surveyLasMode = false;
    return 0;
}

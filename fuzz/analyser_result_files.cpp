// The WITS link's readers of the analyser's result files, in drilling mode on a well of its own:
// the link runs for the WITS-and-integrator instrument (as a TCP server, so no line is needed)
// and each round writes the total-gas file, the three channel files and the chromatograph's
// report into the integrator's folder, where the link's tick reads and deletes them; the lag
// depth then walks a foot so the lagged gas is stored in the depth records. The first bytes
// choose the site profile and the switches; the rest are the files, one per zero byte, five to
// a round (an empty one is not written).
#include <array>
#include <cstdint>

#include "FuzzSupport.h"
#include "app/LogWindow.h"
#include "drilling/Driller.h"
#include "drilling/clock/LogTime.h"
#include "gasmon/GASMONCFG.h"
#include "gasmon/GasInstruments.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileWrite.h"
#include "support/FuzzInput.h"
#include "support/FuzzWell.h"
#include "wellfile/records/FixedText.h"
#include "wits/Wits.h"

namespace {

constexpr std::array<uint16_t, 5> kProfiles{0, 23, 55, 98, 17};
constexpr std::array<int32_t, 4> kSurfaceLagSeconds{0, 0, 10, 120};
constexpr int32_t kFirstLagDepth = fuzz::kWellEnd - 40;
constexpr std::size_t kFilesPerRound = 5;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    fuzz::FuzzInput input(data, size);
    WELLSETTINGS well{};
    well.gasSystem = gasinstrument::kWitsSri;
    const uint16_t profile = input.OneOf(kProfiles);
    const uint8_t switches = input.Byte();
    const fuzz::DrillingWell drilling(well, profile);
    LogWindow& w = drilling.window();

    const std::string folder = w.dataFolder + "integrator/";
    (void)sys::CreateFolders(folder);
    GASMONCFG settings = RepairedGasMonCfg();
    settings.sriIntegrator = 1;
    SetFixedText(settings.integratorFile, folder + "report.txt");
    settings.witsGasPpm = switches & 1;
    settings.ratioMode = (switches >> 1) & 1;
    settings.totalChromRatios = (switches >> 2) & 1;
    settings.maxReadings = input.Byte() % 12;
    settings.surfaceLagTime = input.OneOf(kSurfaceLagSeconds);
    settings.hwDelay = input.Byte() % 30;
    w.acquisition.WriteGasMonCfg(settings);
    w.acquisition.extraChannels = (switches >> 3) & 1;
    drilling.ServeLinksOnTcp();

    w.CmWitsMonitor();
    if (!w.acquisition.witsLink || !w.acquisition.witsLink->resultFiles)
        std::abort();
    Wits& link = *w.acquisition.witsLink;
    const std::array<std::string, kFilesPerRound> paths{
        link.resultFileNames[0], link.resultFileNames[1], link.resultFileNames[2],
        link.resultFileNames[3], link.analyserResultPath};
    w.acquisition.driller->lagDepth = kFirstLagDepth;
    std::size_t next = 0;
    for (std::string_view file : input.TextsLeft()) {
        if (!file.empty() && !sys::ReplaceFile(paths[next], file.data(), file.size()))
            std::abort();
        if (++next < kFilesPerRound)
            continue;
        next = 0;
        link.Tick();
        // The lag depth reaches the next foot and the rig clock hands its gas to the stores.
        w.acquisition.driller->rigClock->HandOffLaggedGas(++w.acquisition.driller->lagDepth);
    }
    link.Tick();
    w.CmWitsMonitor();
    drilling.RequireFiniteStoredValues();
    return 0;
}

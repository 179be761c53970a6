// The gas monitor's readers of the chromatograph's files, in drilling mode on a well of its own:
// the SRI integrator's result file and the baseline integrator's export file (its CHM form
// under site profile 88), each written where the monitor looks for it and taken by the poll's
// reader, with the WITS link on when the first bytes ask, so the analysis also goes out. After
// the files the foot at the lag depth is saved into the depth record and the gas file. The rest
// are the files, one per zero byte.
#include <array>
#include <cstdint>
#include <memory>

#include "FuzzSupport.h"
#include "app/LogWindow.h"
#include "drilling/Driller.h"
#include "gasmon/AutoGas.h"
#include "gasmon/GASMONCFG.h"
#include "platform/sys/FileWrite.h"
#include "support/FuzzInput.h"
#include "support/FuzzWell.h"

namespace {

constexpr std::array<int32_t, 4> kInstrumentTypes{3, 0, 8, 15};
constexpr std::array<uint16_t, 6> kProfiles{0, 17, 35, 88, 23, 110};

enum class Reader { kSri, kBaseline };

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    fuzz::FuzzInput input(data, size);
    const int32_t type = input.OneOf(kInstrumentTypes);
    WELLSETTINGS well{};
    well.gasSystem = type;
    const uint16_t profile = input.OneOf(kProfiles);
    const uint8_t switches = input.Byte();
    const fuzz::DrillingWell drilling(well, profile);
    LogWindow& w = drilling.window();

    const auto reader = static_cast<Reader>(switches & 1);
    GASMONCFG settings = RepairedGasMonCfg();
    settings.sriIntegrator = reader == Reader::kSri ? 1 : 0;
    settings.baselineIntegrator = reader == Reader::kBaseline ? 1 : 0;
    settings.witsGasPpm = (switches >> 1) & 1;
    settings.ratioMode = (switches >> 2) & 1;
    settings.maxReadings = 7;
    w.acquisition.WriteGasMonCfg(settings);
    if ((switches >> 3) & 1) {
        drilling.ServeLinksOnTcp();
        w.CmWitsMonitor();
    }
    w.acquisition.gasMonitor = std::make_unique<AutoGas>(w.acquisition, type);
    AutoGas& monitor = *w.acquisition.gasMonitor;
    monitor.ApplySettings(settings);
    monitor.integratorFile = w.dataFolder + "integrator.txt";

    for (std::string_view file : input.TextsLeft()) {
        if (!sys::ReplaceFile(monitor.integratorFile, file.data(), file.size()))
            std::abort();
        monitor.ReadResultFile();
    }
    // The poll's save of the foot at a new even lag depth within the well.
    w.acquisition.driller->lagDepth = fuzz::kWellEnd - 20;
    monitor.SaveLaggedFoot();
    w.acquisition.gasMonitor.reset();
    if (w.acquisition.witsLink)
        w.CmWitsMonitor();
    drilling.RequireFiniteStoredValues();
    return 0;
}

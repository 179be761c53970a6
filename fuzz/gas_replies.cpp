// The gas monitor's decoding of instrument replies, for every instrument type, in drilling mode
// on a well of its own: each reply is a driver status and the 24 words a fetch hands over, put
// where the fetch puts them and decoded as the reply of an exchange that has ended (range
// register or data, coil confirmations, failures, elution learning, calibration). After the
// replies the analysis completes and the foot at the lag depth is saved into the depth record
// and the gas file. The first bytes choose the instrument type, the site profile and the
// monitor's switches.
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>

#include "FuzzSupport.h"
#include "app/LogWindow.h"
#include "drilling/Driller.h"
#include "gasmon/AutoGas.h"
#include "gasmon/GASMONCFG.h"
#include "gasmon/link/RangeRegister.h"
#include "support/FuzzInput.h"
#include "support/FuzzWell.h"

namespace {

constexpr int32_t kInstrumentTypes = 17;
constexpr std::array<uint16_t, 8> kProfiles{0, 2, 12, 17, 19, 23, 88, 110};
// Mostly good replies; the others are the driver's failures and a slave's exception.
constexpr std::array<int32_t, 8> kStatuses{0, 0, 0, 0, 257, 263, 265, 2};
constexpr std::size_t kReplyBytes = 2 * std::tuple_size_v<decltype(AutoGas::reply)>;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    fuzz::FuzzInput input(data, size);
    const int32_t type = input.Byte() % kInstrumentTypes;
    WELLSETTINGS well{};
    well.gasSystem = type;
    const uint16_t profile = input.OneOf(kProfiles);
    const uint8_t switches = input.Byte();
    const fuzz::DrillingWell drilling(well, profile);
    LogWindow& w = drilling.window();

    GASMONCFG settings = RepairedGasMonCfg();
    settings.ratioMode = switches & 1;
    settings.autoTc = (switches >> 1) & 1;
    settings.baselineTga = (switches >> 2) & 1;
    settings.customOnCh3 = (switches >> 3) & 1;
    settings.sriIntegrator = (switches >> 4) & 1;
    settings.maxReadings = input.Byte() % 12;
    w.acquisition.WriteGasMonCfg(settings);
    w.acquisition.gasMonitor = std::make_unique<AutoGas>(w.acquisition, type);
    AutoGas& monitor = *w.acquisition.gasMonitor;
    monitor.ApplySettings(settings);

    while (!input.Left().empty()) {
        monitor.sample.driverStatus = input.OneOf(kStatuses);
        const uint8_t asked = input.Byte();
        monitor.polledAddress = asked & 1 ? kRangeRegister : monitor.dataAddress;
        monitor.learningActive = (asked >> 1) & 1;
        monitor.calibrationRequested = (asked >> 2) & 1;
        monitor.reply.fill(0);
        const std::string_view words = input.Take(kReplyBytes);
        std::memcpy(monitor.reply.data(), words.data(), words.size());
        if (monitor.TakeFetchedReply() < 0)
            break;
    }
    monitor.learningActive = false;
    monitor.CompleteAnalysis();
    monitor.AddChartSample();
    // The poll's save of the foot at a new even lag depth within the well.
    w.acquisition.driller->lagDepth = fuzz::kWellEnd - 20;
    monitor.SaveLaggedFoot();
    w.acquisition.gasMonitor.reset();
    drilling.RequireFiniteStoredValues();
    return 0;
}

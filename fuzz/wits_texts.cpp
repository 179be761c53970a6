// The WITS link's intake of received texts, in drilling mode on a well of its own: the link is
// switched on with its command (as a TCP server, so no line is needed) and each text comes in
// by one of the ways the serial line, the TCP client and the server's clients hand it over;
// the items fill the sample and the drilling state, move the depth, reach the day file, and
// the lag depth walks a foot per text so the lagged gas is stored in the depth records. The
// first bytes choose the instrument, the site profile and the settings; the rest are the
// texts, one per zero byte.
#include <array>
#include <cstdint>

#include "FuzzSupport.h"
#include "app/LogWindow.h"
#include "drilling/Driller.h"
#include "drilling/clock/LogTime.h"
#include "gasmon/GASMONCFG.h"
#include "support/FuzzInput.h"
#include "support/FuzzWell.h"
#include "wits/Wits.h"

namespace {

constexpr std::array<int32_t, 6> kGasSystems{0, 10, 11, 6, 14, 3};
constexpr std::array<uint16_t, 10> kProfiles{0, 2, 17, 21, 23, 35, 55, 110, 120, 136};
constexpr std::array<int32_t, 4> kSurfaceLagSeconds{0, 10, 60, 600};
constexpr std::array<float, 3> kSensorOffsetsFt{0, 30, -5};
constexpr int32_t kFirstLagDepth = fuzz::kWellEnd - 40;

enum class Way { kSerialLine, kTcpClient, kServerClient };

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    fuzz::FuzzInput input(data, size);
    WELLSETTINGS settings{};
    settings.gasSystem = input.OneOf(kGasSystems);
    const uint16_t profile = input.OneOf(kProfiles);
    const uint8_t switches = input.Byte();
    settings.unmannedMode = switches & 1;
    settings.downtimeOnZeroPumpPressure = (switches >> 1) & 1;
    settings.airDrilling = (switches >> 2) & 1;
    settings.gammaSensorOffsetFt = input.OneOf(kSensorOffsetsFt);
    settings.resistivityLagFt = input.OneOf(kSensorOffsetsFt);
    const fuzz::DrillingWell drilling(settings, profile);
    LogWindow& w = drilling.window();

    GASMONCFG gas = RepairedGasMonCfg();
    gas.ratioMode = (switches >> 3) & 1;
    gas.witsGasPpm = (switches >> 4) & 1;
    gas.maxReadings = input.Byte() % 12;
    gas.surfaceLagTime = input.OneOf(kSurfaceLagSeconds);
    w.acquisition.WriteGasMonCfg(gas);
    drilling.ServeLinksOnTcp();

    w.CmWitsMonitor();
    if (!w.acquisition.witsLink)
        std::abort();
    Wits& link = *w.acquisition.witsLink;
    const auto way = static_cast<Way>((switches >> 5) % 3);
    w.acquisition.driller->lagDepth = kFirstLagDepth;
    for (std::string_view text : input.TextsLeft()) {
        std::string received(text);
        switch (way) {
        case Way::kSerialLine:
            link.TakeSerialReply(received);
            break;
        case Way::kTcpClient:
            link.TakeClientReply(received);
            break;
        case Way::kServerClient:
            link.TakeServerText(received);
            break;
        }
        // The lag depth reaches the next foot and the rig clock hands its gas to the stores.
        w.acquisition.driller->rigClock->HandOffLaggedGas(++w.acquisition.driller->lagDepth);
    }
    w.CmWitsMonitor();
    drilling.RequireFiniteStoredValues();
    return 0;
}

// The custom WITS link's intake in drilling mode on a well of its own: the link is switched on
// with its command (as a TCP server) in the role the first bytes choose (Pason or plain poll
// and reply, gas detector, older detector, relay of the WITS link's replies; with "Track Depth",
// the mass spectrometer or depth and SPM only), and each text comes in over the serial line,
// as the TCP client's reply, as a WITS link reply that the relay takes, or as an answer of the
// total-gas analyser link that the custom link starts. After each text the outgoing block is
// built (relayed text and memo record blocks in the relay role) and the lag depth walks a foot,
// so the lagged gas and the mass-spectrometer values are stored. The rest are the texts, one
// per zero byte.
#include <array>
#include <cstdint>
#include <cstring>

#include "FuzzSupport.h"
#include "app/LogWindow.h"
#include "drilling/Driller.h"
#include "drilling/clock/LogTime.h"
#include "wellfile/companions/DVMEMO.h"
#include "gasmon/GASMONCFG.h"
#include "support/FuzzInput.h"
#include "support/FuzzWell.h"
#include "wits/Wits.h"
#include "wits/analyser/TGAWITS.h"
#include "wits/custom/CUSTWITS.h"
#include "wits/setup/CUSTWITSCFG.h"

namespace {

constexpr std::array<int32_t, 5> kGasSystems{0, 10, 11, 14, 3};
// 15, 23 and 136 have the mass spectrometer.
constexpr std::array<uint16_t, 10> kProfiles{0, 15, 17, 21, 23, 35, 55, 88, 110, 136};
constexpr int32_t kFirstLagDepth = fuzz::kWellEnd - 40;
constexpr char kMemoLines[] = "Trip gas at connection\r\nShale cavings 10%";

enum class Way { kSerialLine, kTcpClient, kRelayed, kAnalyserAnswer };

DVMEMO Memo(int32_t depth)
{
    DVMEMO memo{};
    memo.depth = depth;
    std::memcpy(memo.text, kMemoLines, sizeof kMemoLines);
    return memo;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    fuzz::FuzzInput input(data, size);
    WELLSETTINGS well{};
    well.gasSystem = input.OneOf(kGasSystems);
    const uint16_t profile = input.OneOf(kProfiles);
    const uint8_t role = input.Byte();
    const uint8_t switches = input.Byte();
    well.unmannedMode = switches & 1;
    well.spanishHeader = (switches >> 1) & 1;
    const fuzz::DrillingWell drilling(well, profile, true);
    LogWindow& w = drilling.window();

    GASMONCFG gas = RepairedGasMonCfg();
    gas.ratioMode = (switches >> 2) & 1;
    gas.witsGasPpm = (switches >> 3) & 1;
    w.acquisition.WriteGasMonCfg(gas);
    const auto way = static_cast<Way>(input.Byte() % 4);
    drilling.ServeLinksOnTcp([&](CUSTWITSCFG& settings) {
        settings.connectionMode = (role & 7) % 5;
        settings.trackDepth = (role >> 3) & 1;
        settings.massSpecChrom = (role >> 4) & 1;
        settings.depthAndSpmOnly = (role >> 5) & 1;
        settings.sendTotalGas = (role >> 6) & 1;
        settings.sendChromat = (role >> 7) & 1;
        settings.sendTgAsPercent = (switches >> 4) & 1;
        settings.extendedWitsOut = (switches >> 5) & 1;
        settings.armEnabled = (switches >> 6) & 1;
        settings.tgaOnWits = way == Way::kAnalyserAnswer ? 1 : 0;
    });

    if (way == Way::kRelayed)
        w.CmWitsMonitor();
    w.CmCustomWits();
    if (!w.acquisition.customWits || (way == Way::kRelayed && !w.acquisition.witsLink) ||
        (way == Way::kAnalyserAnswer && !w.acquisition.tgaWits))
        std::abort();
    CUSTWITS& link = *w.acquisition.customWits;
    w.acquisition.driller->lagDepth = kFirstLagDepth;
    for (std::string_view text : input.TextsLeft()) {
        switch (way) {
        case Way::kSerialLine:
            link.TakeSerialReply(text);
            break;
        case Way::kTcpClient:
            link.TakeClientReply(std::string(text));
            break;
        case Way::kRelayed:
            w.acquisition.witsLink->TakeSerialReply(text);
            break;
        case Way::kAnalyserAnswer:
            w.acquisition.tgaWits->TakeAnswer(text);
            break;
        }
        w.acquisition.BuildWitsMemoRecords(Memo(w.acquisition.driller->lagDepth));
        std::string outgoing;
        (void)link.BuildOutgoingBlock(outgoing);
        // The lag depth reaches the next foot and the rig clock hands its gas to the stores.
        w.acquisition.driller->rigClock->HandOffLaggedGas(++w.acquisition.driller->lagDepth);
    }
    w.CmCustomWits();
    if (w.acquisition.witsLink)
        w.CmWitsMonitor();
    drilling.RequireFiniteStoredValues();
    return 0;
}

// The custom WITS link's relay roles: the WITS link's replies passed on in mode 4 with the
// link's own gas, XRF and record blocks, and the short depth blocks of the two relay roles.
#include <array>

#include "acquisition/Acquisition.h"
#include "platform/sys/Clock.h"
#include "services/EditState.h"
#include "services/Installation.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/StoredNumber.h"
#include "wellfile/WellStore.h"
#include "wits/Wits.h"
#include "wits/custom/CUSTWITS.h"
#include "wits/outgoing/OutgoingItems.h"
#include "wits/outgoing/RecordStamp.h"

namespace {

// Builds the outgoing text for the relay mode and the two short depth roles, to which
// BuildOutgoingBlock hands over. While firstText is set, or in relay mode without a WITS link,
// only the no-data text goes out. After that the short roles return a depth block at once, while
// the relay path starts from relayText and adds gas, a waiting gas record, queued lithology and
// memo blocks. One-time data is cleared as it is taken, so a call changes state as well as the
// text.
constexpr char kNoRelayData[] = "-9999";
constexpr std::size_t kShortestRelayText = 10;
constexpr float kRelayComponentScale = 100.0f;
constexpr int kRatioProfile = 23;
constexpr int kWellIdProfile = 21;

void AddRelayLine(std::string& text, std::string_view code, std::string_view value)
{
    text.append(code).append(value).append("\r\n");
}

// A zero or negative divisor gives 0 instead of an infinite or undefined ratio, so 50 over 0 goes
// out as 0.00.
float RelayRatio(float dividend, float divisor)
{
    return divisor > 0 ? dividend / divisor : 0.0f;
}

// The ratios of the outgoing components that profile 23 sends in items 8012 to 8023.
void AddProfileRatios(Acquisition& acq, std::string& text, const std::array<float, 27>& o)
{
    std::array<float, 8> gas{};
    std::copy(o.begin(), o.begin() + 8, gas.begin());
    // Each ratio may change its copy of the gases.
    auto character = gas;
    auto balance = gas;
    auto wetness = gas;
    // Position decides the item number, since the code counts up from 8012: the first value goes
    // out as 8012, the seventh as 8018 and the last as 8023. A value put in the middle shifts
    // those after it.
    const float values[] = {
        RelayRatio(o[1], o[2]),
        RelayRatio(o[1], o[3]),
        RelayRatio(o[1], o[4] + o[5]),
        RelayRatio(o[1], o[6] + o[7]),
        RelayRatio(o[2], o[3]),
        RelayRatio(o[4] + o[5], o[1] + o[2]),
        acq.GasCharacterRatio(character),
        acq.GasBalanceRatio(balance),
        acq.GasWetnessRatio(wetness),
        o[10],
        o[11],
        o[12],
    };
    int code = 8012;
    for (const float value : values)
        AddRelayLine(text, FormatText("%d", code++), FormatText("%.2f ", static_cast<double>(value)));
}

} // namespace

int CUSTWITS::BuildRelayBlock(std::string& text)
{
    Acquisition& acq = owner_;
    if ((mode == kCustomRelayMode && !acq.witsLink) || firstText) {
        text = kNoRelayData;
        firstText = false;
        return 1;
    }
    if (massSpectrometer || depthAndSpmOnly) {
        text = "&&\r\n";
        AddRelayLine(text, "0108", FormatText("%.2f", static_cast<double>(acq.witsBitDepth)));
        const float holeDepth = acq.driller ? acq.driller->FeedDepth() : 0;
        AddRelayLine(text, "0110", FormatText("%.2f", static_cast<double>(holeDepth)));
        if (massSpectrometer) {
            AddRelayLine(text, "0139", FormatText("%d", outgoing_items::LagDepth(acq)));
        } else {
            // Pumps 0, 1 and 2 take items 0123, 0124 and 0125.
            for (std::size_t pump = 0; pump < 3; ++pump)
                AddRelayLine(text, FormatText("%04d", 123 + static_cast<int>(pump)),
                             FormatText("%d", acq.witsPumpSpm[pump]));
        }
        text += "!!\r\n";
        sendTotalGas = false;
        return 1;
    }

    if (!sendXrfOut) {
        text = relayText + "!!\r\n";
        relayText.clear();
    }
    // An empty relayText leaves only the closing "!!" and its line end, 4 characters and so under
    // the limit of 10; a total gas block then takes its place.
    if (text.size() < kShortestRelayText) {
        text = "&&\r\n";
        AddRelayLine(text, "0140", FormatText("%.2f", static_cast<double>(TotalGasChoice(0, false))));
        text += "\r\n";
    }
    if (sendTotalGas && !sendXrfOut)
        AddRelayLine(text, "0140",
                     FormatText("%.2f", static_cast<double>(TotalGasChoice(outgoingGas[0], true))));
    if (!firstText && sendChromat && outgoingGas[1] > 0) {
        for (int i = 1; i <= 7; ++i) {
            // Components 1 to 7 go out as whole numbers in items 1212 to 1218, at a hundred times
            // their value: 1.25 is sent as 125.
            const float scaled = outgoingGas[static_cast<std::size_t>(i)] * kRelayComponentScale;
            AddRelayLine(text, FormatText("%d", 1211 + i), FormatText("%d", Whole(scaled)));
        }
        if (acq.installation.InstalledSiteProfile() == kRatioProfile && !acq.xrfQueue.filled) {
            AddProfileRatios(acq, text, outgoingGas);
        } else if (acq.installation.InstalledSiteProfile() == kWellIdProfile) {
            const sys::SystemTime now = sys::LocalTime();
            AddRelayLine(text, "1201", acq.Store().wellIdText);
            AddRelayLine(text, "1205", RecordDateText(now));
            AddRelayLine(text, "1206", RecordTimeText(now));
        }
    }
    if (sendTotalGas || (sendChromat && !firstText))
        text += "!!\r\n";
    // The XRF block replaces the text built so far instead of extending it; the blocks below are
    // appended after it.
    if (sendXrfOut && acq.xrfQueue.HasUnsent())
        text = Wits::SendNextXrfBlock(acq);
    if (acq.witsLink && acq.witsLink->gasRecordReady) {
        text += acq.witsLink->gasRecordBlock;
        acq.witsLink->gasRecordReady = false;
        acq.witsLink->gasRecordBlock.clear();
    }
    // With false, lastDepthSent follows the queue even to a shallower depth. An open description
    // editor holds the queue back.
    if (!acq.editState.DescriptionEditorOpen())
        AppendQueuedBlock(text, false);
    AppendMemoBlocks(text);
    firstText = false;
    if (acq.witsTrafficLog)
        LogTraffic(text, true);
    return 0;
}

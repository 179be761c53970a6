// The block each poll of the WITS link sends to the rig's data system: lag depth, total gas and
// chromatograph gas as the setup asks, an XRF sample in its place while one is queued, and one
// queued lithology record after it.
#include "acquisition/Acquisition.h"
#include "acquisition/AcquisitionFrame.h"
#include "services/EditState.h"
#include "drilling/Driller.h"
#include "services/Installation.h"
#include "wellfile/WellStore.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/StoredNumber.h"
#include "wellfile/settings/WELLSETTINGS.h"
#include "wits/Wits.h"
#include "wits/outgoing/OutgoingItems.h"
#include "wits/outgoing/OutgoingTotalGas.h"

namespace {

using namespace outgoing_items;

// These numbers are compared with the installed site profile or the gas system in use, and each
// one switches extra items or settings of the block.
constexpr int kDepthOfCutProfile = 55;
constexpr int kCopiedComponentsProfile = 110;
constexpr int kAnalyserValuesProfile = 23;
constexpr int kTotalGasInstrument = 2;

// Item 0145: the depth of cut of the odd foot drilled last, at the rate of its record pair.
float DepthOfCut(Acquisition& acq, bool shortBlock)
{
    // Without a driller there are no drill rates, so item 0145 goes out as 0.000.
    if (!acq.driller)
        return 0;
    const RECORD& pair = acq.driller->evenRecord;
    const float firstFoot = pair.drillRateShallowFoot;
    const float secondFoot = pair.drillRateDeepFoot;
    // Only the short block looks at the current depth: at 1001 it takes drillRateDeepFoot, at 1000
    // drillRateShallowFoot. The full block takes drillRateShallowFoot at both.
    const float rate = shortBlock && acq.Store().currentDepth % 2 != 0 ? secondFoot : firstFoot;
    const extRecord oddFoot = acq.driller->extPair[0];
    return acq.ComputeDepthOfCut(oddFoot, rate);
}

void AddDepthOfCutItems(WITSBLOCK& block, Acquisition& acq, const std::array<float, 13>& out,
                        bool shortBlock)
{
    block.Item("0144", FormatText("%.2f", static_cast<double>(out[8])));
    block.Item("0145", FormatText("%.3f", static_cast<double>(DepthOfCut(acq, shortBlock))));
}

} // namespace

void Wits::BuildOutgoingBlock(std::string& text)
{
    Acquisition& acq = owner_;
    WELLSETTINGS& s = acq.Store().wellSettings;
    // This writes the live settings through the reference, so the switch stays on after the poll.
    // It must come before the test below, which would otherwise pick the short block without item
    // 0140.
    if (acq.installation.GasSystemInUse() == kTotalGasInstrument)
        s.sendTotalGasToEdr = 1;
    const bool sendXrf = s.sendXrfToEdr != 0;
    const bool sendChromatograph = s.sendChromatographToEdr != 0;
    // The lag depth is a whole number sent with two decimals here, so 1234 goes out as 1234.00;
    // the XRF block sends it as 1234.
    const std::string lagText = FormatText("%.2f", static_cast<double>(LagDepth(acq)));

    // The short block needs all three switches off. With only XRF on, the full block is built even
    // when no sample is waiting.
    if (s.sendTotalGasToEdr == 0 && !sendChromatograph && !sendXrf) {
        WITSBLOCK block;
        block.Item("0139", lagText);
        if (acq.installation.InstalledSiteProfile() == kDepthOfCutProfile)
            AddDepthOfCutItems(block, acq, witsOut, true);
        text = std::move(block).Close();
    } else {
        WITSBLOCK block;
        block.Item("0139", lagText);
        // The true lets the held total gas stand in during a young analysis; the XRF block passes
        // false.
        block.Item("0140", TotalGasText(TotalGasSourcesOf(acq, true)));
        // The profile extras below depend on this test too: without it the full block carries
        // items 0139 and 0140 alone.
        if (sendChromatograph || acq.frame.OperatorPresetInForce()) {
            AddComponents(block, 1212, witsOut);
            if (acq.installation.InstalledSiteProfile() == kDepthOfCutProfile)
                AddDepthOfCutItems(block, acq, witsOut, false);
            if (acq.installation.InstalledSiteProfile() == kCopiedComponentsProfile)
                AddComponents(block, 8012, witsOut);
            if (acq.installation.InstalledSiteProfile() == kAnalyserValuesProfile && !sendXrf) {
                // Slots 10 to 12 go out as items 8020 to 8022.
                for (std::size_t k = 10; k <= 12; ++k)
                    block.Item(FormatText("%04d", 8010 + static_cast<int>(k)),
                               FormatText("%d", Whole(witsOut[k])));
            }
        }
        text = std::move(block).Close();
    }

    // The XRF block replaces all the text built above. It has to come before the lithology is
    // appended, because the assignment would discard the appended record.
    if (sendXrf && acq.xrfQueue.HasUnsent())
        text = SendNextXrfBlock(acq);
    // While an in-place editor is open, no lithology record is added to the block.
    if (!acq.editState.InPlaceEditorOpen() && sendLithology)
        sendQueue.AppendNext(text);
}

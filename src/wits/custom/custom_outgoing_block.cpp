// The custom WITS link's ordinary outgoing block of each tick: the lag depth, total gas, the
// chromatograph components and the next queued lithology block.
#include <algorithm>

#include "acquisition/Acquisition.h"
#include "gasmon/AutoGas.h"
#include "gasmon/GASMONCFG.h"
#include "gasmon/GasInstruments.h"
#include "services/EditState.h"
#include "services/Installation.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/StoredNumber.h"
#include "wits/Wits.h"
#include "wits/custom/CUSTWITS.h"
#include "wits/intake/GasComponentItems.h"
#include "wits/intake/GasMonitorReadings.h"
#include "wits/outgoing/OutgoingItems.h"

namespace {

constexpr float kPercentOfUnits = 0.01f;

} // namespace

// The gas monitor's total gas, else the WITS link's when it carries the well's gas, else third.
float CUSTWITS::TotalGasChoice(float third, bool percentOfFirstTwo) const
{
    const Acquisition& acq = owner_;
    const float scale = percentOfFirstTwo && sendTgAsPercent ? kPercentOfUnits : 1.0f;
    if (acq.gasMonitor)
        return ReadGasMonitorTotalGas(*acq.gasMonitor).totalGas * scale;
    if (acq.witsLink && (acq.useWitsGas || acq.installation.GasSystemInUse() == gasinstrument::kWitsGas))
        return acq.witsLink->gasValues[0] * scale;
    return third;
}

int CUSTWITS::BuildOutgoingBlock(std::string& text)
{
    if (mode == kCustomRelayMode || massSpectrometer || depthAndSpmOnly)
        return BuildRelayBlock(text);
    text = "&&\r\n";
    text += "0139" + FormatText("%.2f", static_cast<double>(outgoing_items::LagDepth(owner_)));
    text += "\r\n";
    if (sendTotalGas && !extendedWitsOut) {
        const float total =
            TotalGasChoice(gasValues[0], false) * (sendTgAsPercent ? kPercentOfUnits : 1.0f);
        text += "0140" + FormatText("%.2f", static_cast<double>(total)) + "\r\n";
    } else {
        text += "!!\r\n";
    }
    const bool sendsComponents = !firstText && sendChromat && outgoingGas[1] > 0;
    if (sendsComponents) {
        if (!sendTotalGas)
            text += "&&\r\n";
        for (int i = 1; i <= 7; ++i)
            text += FormatText("%d%d\r\n", kFirstComponentItem + i - 1,
                               Whole(outgoingGas[static_cast<std::size_t>(i)]));
        outgoingGas.fill(0);
    }
    if (sendTotalGas || (sendChromat && !firstText))
        text += "!!\r\n";
    if (!owner_.editState.DescriptionEditorOpen())
        AppendQueuedBlock(text, true);
    firstText = false;
    return 0;
}

// The next lithology block of the send queue; an emptied queue leaves its depth in
// "gasmon.cfg" so that a restart goes on from there.
void CUSTWITS::AppendQueuedBlock(std::string& text, bool keepDeepest)
{
    if (!sendQueue.ready || sendQueue.count <= 0 || sendQueue.next >= sendQueue.count)
        return;
    const int32_t depth = sendQueue.depths[static_cast<std::size_t>(sendQueue.next)];
    lastDepthSent = keepDeepest ? std::max(lastDepthSent, depth) : depth;
    SetReadout(kBytesInSlot, FormatText("%d", lastDepthSent));
    ShowFeed();
    (void)sendQueue.AppendNext(text);
    if (sendQueue.count != 0)
        return;
    GASMONCFG record;
    if (owner_.ReadGasMonCfg(record) != 1)
        return;
    record.custWitsLastDepth = lastDepthSent;
    (void)owner_.WriteGasMonCfg(record);
}

// What the rig clock reads of the WITS link: its received texts, its good replies, its relay,
// its surface-lag buffer and its lagged-gas store.
#include "acquisition/Acquisition.h"
#include "drilling/clock/RigClockLinks.h"
#include "wits/Wits.h"

namespace rig_links {

int32_t WitsPollCount(const Acquisition& acq)
{
    // Replies, not ticks: the count stands still when the far end falls silent.
    return acq.witsLink ? acq.witsLink->receivedTexts : 0;
}

float WitsGoodReplyPercent(const Acquisition& acq)
{
    const Wits* link = acq.witsLink.get();
    if (!link || link->polls <= 0)
        return 0;
    return link->goodReplies / link->polls * 100;
}

bool WitsRelaySwitched(const Acquisition& acq)
{
    return acq.relayInUse;
}

bool WitsLaggedGasStored(const Acquisition& acq)
{
    return acq.witsLink && acq.witsLink->laggedGasStored;
}

void ClearWitsLaggedGasStored(Acquisition& acq)
{
    if (acq.witsLink)
        acq.witsLink->laggedGasStored = false;
}

int StoreWitsLaggedGas(Acquisition& acq)
{
    return acq.witsLink ? acq.witsLink->StoreLaggedGas() : 0;
}

void ClearWitsSurfaceLagBuffer(Acquisition& acq)
{
    if (acq.witsLink)
        acq.witsLink->ClearSurfaceLag();
}

bool WitsDataReceived(const Acquisition& acq)
{
    return acq.witsDataReceived;
}

} // namespace rig_links

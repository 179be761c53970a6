// What the rig clock reads of the WITS link: its received texts, its good replies, its relay,
// its surface-lag buffer and its lagged-gas store.
#include "app/LogWindow.h"
#include "drilling/clock/RigClockLinks.h"
#include "wits/Wits.h"

namespace rig_links {

int32_t WitsPollCount(const LogWindow& w)
{
    // Replies, not ticks: the count stands still when the far end falls silent.
    return w.acquisition.witsLink ? w.acquisition.witsLink->receivedTexts : 0;
}

float WitsGoodReplyPercent(const LogWindow& w)
{
    const Wits* link = w.acquisition.witsLink.get();
    if (!link || link->polls <= 0)
        return 0;
    return link->goodReplies / link->polls * 100;
}

bool WitsRelaySwitched(const LogWindow& w)
{
    return w.acquisition.relayInUse;
}

bool WitsLaggedGasStored(const LogWindow& w)
{
    return w.acquisition.witsLink && w.acquisition.witsLink->laggedGasStored;
}

void ClearWitsLaggedGasStored(LogWindow& w)
{
    if (w.acquisition.witsLink)
        w.acquisition.witsLink->laggedGasStored = false;
}

int StoreWitsLaggedGas(LogWindow& w)
{
    return w.acquisition.witsLink ? w.acquisition.witsLink->StoreLaggedGas() : 0;
}

void ClearWitsSurfaceLagBuffer(LogWindow& w)
{
    if (w.acquisition.witsLink)
        w.acquisition.witsLink->ClearSurfaceLag();
}

bool WitsDataReceived(const LogWindow& w)
{
    return w.acquisition.witsDataReceived;
}

} // namespace rig_links

// What the rig clock reads of the custom WITS link, and the per-step stores it runs.
#include "app/LogWindow.h"
#include "drilling/clock/RigClockLinks.h"
#include "wits/custom/CUSTWITS.h"

namespace rig_links {

int32_t CustomWitsPollCount(const LogWindow& w)
{
    // Replies, not ticks: the count stands still when the device falls silent.
    return w.customWits ? w.customWits->replyCounter : 0;
}

bool CustomLaggedGasStored(const LogWindow& w)
{
    return w.customWits && w.customWits->laggedGasStored;
}

void ClearCustomLaggedGasStored(LogWindow& w)
{
    if (w.customWits)
        w.customWits->laggedGasStored = false;
}

int StoreCustomLaggedGas(LogWindow& w)
{
    return w.customWits ? w.customWits->StoreLaggedGas() : 0;
}

int StoreCustomData(LogWindow& w)
{
    return w.customWits ? w.customWits->StoreCustomData() : 0;
}

} // namespace rig_links

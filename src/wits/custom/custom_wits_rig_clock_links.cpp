// What the rig clock reads of the custom WITS link, and the per-step stores it runs.
#include "app/LogWindow.h"
#include "drilling/clock/RigClockLinks.h"
#include "wits/custom/CUSTWITS.h"

namespace rig_links {

int32_t CustomWitsPollCount(const LogWindow& w)
{
    // Replies, not ticks: the count stands still when the device falls silent.
    return w.acquisition.customWits ? w.acquisition.customWits->replyCounter : 0;
}

bool CustomLaggedGasStored(const LogWindow& w)
{
    return w.acquisition.customWits && w.acquisition.customWits->laggedGasStored;
}

void ClearCustomLaggedGasStored(LogWindow& w)
{
    if (w.acquisition.customWits)
        w.acquisition.customWits->laggedGasStored = false;
}

int StoreCustomLaggedGas(LogWindow& w)
{
    return w.acquisition.customWits ? w.acquisition.customWits->StoreLaggedGas() : 0;
}

int StoreCustomData(LogWindow& w)
{
    return w.acquisition.customWits ? w.acquisition.customWits->StoreCustomData() : 0;
}

} // namespace rig_links

// What the rig clock reads of the custom WITS link, and the per-step stores it runs.
#include "acquisition/Acquisition.h"
#include "drilling/clock/RigClockLinks.h"
#include "wits/custom/CUSTWITS.h"

namespace rig_links {

int32_t CustomWitsPollCount(const Acquisition& acq)
{
    // Replies, not ticks: the count stands still when the device falls silent.
    return acq.customWits ? acq.customWits->replyCounter : 0;
}

bool CustomLaggedGasStored(const Acquisition& acq)
{
    return acq.customWits && acq.customWits->laggedGasStored;
}

void ClearCustomLaggedGasStored(Acquisition& acq)
{
    if (acq.customWits)
        acq.customWits->laggedGasStored = false;
}

int StoreCustomLaggedGas(Acquisition& acq)
{
    return acq.customWits ? acq.customWits->StoreLaggedGas() : 0;
}

int StoreCustomData(Acquisition& acq)
{
    return acq.customWits ? acq.customWits->StoreCustomData() : 0;
}

} // namespace rig_links

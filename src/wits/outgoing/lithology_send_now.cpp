// "Send Now" and "Cancel Send" of the custom WITS setup.
#include "acquisition/Acquisition.h"
#include "gasmon/GASMONCFG.h"
#include "wits/custom/CUSTWITS.h"

namespace {

// The custom link starts from the depth kept in the gas monitor settings when it runs again.
void KeepLastDepth(Acquisition& acq, int32_t depth)
{
    GASMONCFG settings;
    if (acq.ReadGasMonCfg(settings) != 1)
        return;
    settings.custWitsLastDepth = depth;
    acq.WriteGasMonCfg(settings);
}

} // namespace

void WitsLinks::SendOrCancelLithologyOut()
{
    Acquisition& acq = this->acq();
    CUSTWITS* link = acq.customWits.get();
    if (!link)
        return;
    if (link->extendedWitsOut) {
        if (!lithologyResendPending) {
            PrepareLithologyResend(link->lastDepthSent, 1);
            return;
        }
        lithologyResendPending = false;
        link->sendQueue.count = 0;
        link->sendQueue.next = 0;
        KeepLastDepth(acq, link->lastDepthSent + 2);
        return;
    }
    if (!link->sendLithOut)
        return;
    if (!link->sendQueue.ready) {
        QueueLithologyResend(link->lastDepthSent, 1);
        return;
    }
    // The queue stops at the depth it was about to send; an index outside it keeps the last one.
    const int32_t next = link->sendQueue.next;
    if (next >= 0 && next < WitsSendQueue::kLength)
        link->lastDepthSent = link->sendQueue.depths[static_cast<std::size_t>(next)];
    link->sendQueue.Clear();
    KeepLastDepth(acq, link->lastDepthSent);
}

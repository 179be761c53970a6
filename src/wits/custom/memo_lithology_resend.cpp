// A new description memo below what the custom WITS link has sent starts a lithology resend.
#include "acquisition/Acquisition.h"
#include "drilling/Driller.h"
#include "wellfile/WellStore.h"
#include "wits/custom/CUSTWITS.h"
#include "wits/custom/CustomWitsDepths.h"

namespace {

// A memo this far above the lag depth describes cuttings that have long been sent.
constexpr int32_t kMemoAboveLagFeet = 70;

} // namespace

void WitsLinks::ResendLithologyForMemo(int32_t depth)
{
    Acquisition& acq = this->acq();
    const CUSTWITS* link = acq.customWits.get();
    if (!link || !link->extendedWitsOut || lithologyResendPending)
        return;
    const int32_t lagDepth = acq.driller ? acq.driller->lagDepth : 0;
    if (depth <= lagDepth - kMemoAboveLagFeet || depth <= link->lastDepthSent)
        return;
    const int32_t from =
        link->lastDepthSent >= acq.Store().startDepth + kUnsentLeadFeet ? link->lastDepthSent
                                                                         : depth;
    (void)PrepareLithologyResend(from, 0);
}

// A new description memo below what the custom WITS link has sent starts a lithology resend.
#include "app/LogWindow.h"
#include "drilling/Driller.h"
#include "wits/custom/CUSTWITS.h"
#include "wits/custom/CustomWitsDepths.h"

namespace {

// A memo this far above the lag depth describes cuttings that have long been sent.
constexpr int32_t kMemoAboveLagFeet = 70;

} // namespace

void LogWindow::ResendLithologyForMemo(int32_t depth)
{
    const CUSTWITS* link = acquisition.customWits.get();
    if (!link || !link->extendedWitsOut || acquisition.lithologyResendPending)
        return;
    const int32_t lagDepth = acquisition.driller ? acquisition.driller->lagDepth : 0;
    if (depth <= lagDepth - kMemoAboveLagFeet || depth <= link->lastDepthSent)
        return;
    const int32_t from =
        link->lastDepthSent >= startDepth + kUnsentLeadFeet ? link->lastDepthSent : depth;
    (void)acquisition.PrepareLithologyResend(from, 0);
}

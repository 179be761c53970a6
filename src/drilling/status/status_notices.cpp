// The drilling status strip told of what changed, and the unmanned mode's call for a manual depth
// correction when the log's depth has drifted from the feed's.
#include <cmath>

#include "acquisition/Acquisition.h"
#include "acquisition/LiveLog.h"
#include "drilling/Driller.h"
#include "drilling/clock/LogTime.h"
#include "drilling/lag/STROKES.h"
#include "paint/page/GuardScope.h"
#include "services/Notices.h"
#include "wellfile/WellStore.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/StoredNumber.h"
#include "wits/custom/CUSTWITS.h"

namespace {

constexpr float kDepthDriftAllowedFt = 10;
constexpr int32_t kWarmUpBeforeCorrectionCall = 15;
constexpr int32_t kCorrectionCallSeconds = 30;

} // namespace

void Driller::ShowDepthStatus()
{
    if (!acq_ || statusLineGuard)
        return;
    // The line may be asked for again while it is shown (a paint the showing brings about).
    const GuardScope guard(statusLineGuard);
    Acquisition& a = acq();
    a.liveLog.ShowStatus(StatusPart::DepthLine);
    const bool customDepth = a.customWits && a.customWits->tracksDepth;
    if (!a.unmannedMode || !(a.witsLink || customDepth))
        return;
    const int32_t depth = store().currentDepth;
    const float drift = std::fabs(static_cast<float>(depth) - feedDepth_);
    const LogTime* clock = rigClock.get();
    if (!clock || !(drift > kDepthDriftAllowedFt) ||
        clock->updatesSinceStart <= kWarmUpBeforeCorrectionCall ||
        clock->footSeconds % kCorrectionCallSeconds != 1)
        return;
    a.notices.ShowMessage(
        FormatText(" A MANUAL DEPTH CORRECTION IS REQUIRED AS THE DREVANO  DEPTH IS  %d  FT %s "
                   "WITS DEPTH  ",
                   StoredWholeOr(drift, 0),
                   static_cast<float>(depth) >= feedDepth_ ? "GREATER THAN" : "LESS THAN"));
}

int Driller::ShowLagStatus()
{
    if (!acq_ || !rigClock)
        return 1;
    if (rigClock->strokes) {
        rigClock->strokes->ShowLagLine();
        return 1;
    }
    acq().liveLog.ShowStatus(StatusPart::LagLine);
    return 1;
}

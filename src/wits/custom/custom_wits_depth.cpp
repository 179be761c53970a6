// The hole depth of the custom link with "Track Depth": it moves the log a foot at a time, and
// in unmanned operation it corrects the log to the feed's depth, by the rule both links follow.
#include "acquisition/Acquisition.h"
#include "drilling/Driller.h"
#include "platform/sys/Clock.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/StoredNumber.h"
#include "wellfile/WellStore.h"
#include "wits/custom/CUSTWITS.h"
#include "wits/intake/FeedDepthFollower.h"

namespace {

constexpr int kCustomHoleDepthLine = 5;

} // namespace

void CUSTWITS::TakeCustomDepth(float value)
{
    Acquisition& acq = owner_;
    WITSSAMPLE& s = CurrentSample();
    const float previous = PreviousSample().holeDepth;
    // The hole depth never falls within the samples.
    s.holeDepth = value < previous ? previous : value;
    SetReadout(kCustomHoleDepthLine, FormatText("%5.2f", static_cast<double>(s.holeDepth)));
    if (s.holeDepth > 0)
        CountGoodReply();
    const int32_t depth = StoredWholeOr(s.holeDepth, 0);
    Driller* drilling = acq.driller.get();
    if (drilling)
        drilling->TakeFeedDepth(s.holeDepth);
    if (acq.unmannedMode && drilling && drilling->offBottomBySensor)
        return;
    if (firstText)
        depthFollower.lastDepth = depth;
    if (!acq.unmannedMode)
        depthFollower.TakeShallower(depth);

    const int32_t logDepth = acq.Store().currentDepth;
    const bool bitOnBottom = s.bitDepth > 0 && s.bitDepth == s.holeDepth;
    const FeedDepthFollower::Step step =
        acq.unmannedMode && bitOnBottom
            ? depthFollower.Correct(depth, logDepth, acq.Store().startDepth)
            : depthFollower.Follow(depth, acq.Store().startDepth, firstText);
    if (TakeDepthStep(acq, step)) {
        acq.Store().AppendJournal(
            FormatText("Custom Wits Depth Correction from %d to %d", logDepth, depth), 0);
        if (step.logged) {
            const sys::SystemTime now = sys::LocalTime();
            (void)AppendUnmannedLog(FormatText(" Depth Correction from %d to %d at %02d:%02d",
                                               logDepth, depth, now.hour, now.minute));
        }
    }
    if (drilling)
        drilling->ShowDepthStatus();
}

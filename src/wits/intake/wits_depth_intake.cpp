// The hole depth of the WITS feed: it moves the log one foot at a time, and in unmanned
// operation it corrects the log to the feed's depth, by the rule both links follow.
#include "acquisition/Acquisition.h"
#include "drilling/Driller.h"
#include "drilling/alarms/LogAlarm.h"
#include "platform/sys/Clock.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/StoredNumber.h"
#include "wellfile/WellStore.h"
#include "wits/Wits.h"
#include "wits/custom/CUSTWITS.h"
#include "wits/intake/FeedDepthFollower.h"

namespace {

constexpr int kHoleDepthSlot = 5;

} // namespace

void Wits::TakeWitsDepth(float value)
{
    Acquisition& acq = owner_;
    WITSSAMPLE& s = CurrentSample();
    s.holeDepth = value;
    // A hole depth that falls back is a bad reading: the bit depth stands for it.
    const int32_t last = depthFollower.lastDepth;
    if (static_cast<float>(last) > value && acq.Store().startDepth < last)
        s.holeDepth = s.bitDepth;
    Driller* drilling = acq.driller.get();
    if (drilling) {
        drilling->witsRecord.holeDepth = s.holeDepth;
        drilling->TakeFeedDepth(s.holeDepth);
    }
    const int32_t depth = StoredWholeOr(s.holeDepth, 0);
    if (depthFollower.lastDepth == 0)
        depthFollower.lastDepth = depth;

    SetReadout(kHoleDepthSlot, FormatText("%5.2f", static_cast<double>(s.holeDepth)));
    if (s.holeDepth > 0)
        CountGoodReply();

    if (acq.unmannedMode && drilling && drilling->offBottomBySensor)
        return;
    if (drilling && drilling->autoDrill && !firstText && depth > depthFollower.lastDepth) {
        drilling->autoDrill = false;
        drilling->autoDrillMinutesPerFoot = 0;
        if (!acq.customWits)
            acq.useWitsDepth = 1;
    }
    if (!acq.unmannedMode)
        depthFollower.TakeShallower(depth);
    if (acq.useWitsDepth == 0)
        return;

    const int32_t logDepth = acq.Store().currentDepth;
    const bool bitOnBottom = s.bitDepth > 0 && s.bitDepth == s.holeDepth;
    const FeedDepthFollower::Step step =
        acq.unmannedMode && bitOnBottom
            ? depthFollower.Correct(depth, logDepth, acq.Store().startDepth)
            : depthFollower.Follow(depth, acq.Store().startDepth, firstText);
    if (TakeDepthStep(acq, step) && step.logged) {
        const sys::SystemTime now = sys::LocalTime();
        (void)LogUnmanned(FormatText("Unmanned Depth Correction from %d to %d at %02d:%02d %d ft",
                                     logDepth, depth, now.hour, now.minute, depth - logDepth));
    }
    if (drilling)
        drilling->ShowDepthStatus();
}

// A text is one good reply however many of its items are usable: the first counts it.
void Wits::CountGoodReply()
{
    if (goodReplyMark)
        return;
    Acquisition& acq = owner_;
    goodReplies += 1;
    goodReplyMark = true;
    if (polls < 1)
        polls = 1;
    const float percent = goodReplies / polls * 100;
    if (acq.driller)
        acq.driller->witsRecord.goodReplyPercent = percent;
    SetReadout(kPercentSlot, FormatText("%2.1f", static_cast<double>(percent)));
    if (alarms && alarms->settings.witsPercent != 0)
        alarms->SetCondition(LogAlarm::kOnOffBottom,
                             static_cast<float>(alarms->settings.witsPercent) > percent);
}

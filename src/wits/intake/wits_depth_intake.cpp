// The hole depth of the WITS feed: it moves the log one foot at a time, and in unmanned
// operation it corrects the log to the feed's depth.
#include <cstdlib>

#include "app/LogWindow.h"
#include "drilling/Driller.h"
#include "drilling/alarms/LogAlarm.h"
#include "platform/sys/Clock.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/StoredNumber.h"
#include "wits/Wits.h"
#include "wits/custom/CUSTWITS.h"

namespace {

constexpr int kHoleDepthSlot = 5;
// Depths this close to the top of the well file never move the log.
constexpr int32_t kShallowestMovingDepth = 50;
// The unmanned correction follows the feed only this far; a larger gap waits for the logger.
constexpr int32_t kLargestCorrection = 10;
constexpr int32_t kLoggedCorrection = 5;

} // namespace

void Wits::TakeWitsDepth(float value)
{
    LogWindow& w = owner_;
    WITSSAMPLE& s = CurrentSample();
    s.holeDepth = value;
    w.witsHoleDepth = value;
    // A hole depth that falls back is a bad reading: the bit depth stands for it.
    if (lastWitsDepth > value && w.startDepth < lastWitsDepth)
        s.holeDepth = s.bitDepth;
    if (w.driller)
        w.driller->witsRecord.holeDepth = s.holeDepth;
    const int32_t depth = StoredWholeOr(s.holeDepth, 0);
    if (lastWitsDepth == 0)
        lastWitsDepth = depth;

    SetReadout(kHoleDepthSlot, FormatText("%5.2f", static_cast<double>(s.holeDepth)));
    if (s.holeDepth > 0 && !goodReplyMark)
        CountGoodReply();
    w.feedDepth = s.holeDepth;

    Driller* drilling = w.driller.get();
    if (w.unmannedMode && drilling && drilling->offBottomBySensor)
        return;
    if (drilling && drilling->autoDrill && !firstText && depth > lastWitsDepth) {
        drilling->autoDrill = false;
        drilling->autoDrillMinutesPerFoot = 0;
        if (!w.customWits)
            w.useWitsDepth = 1;
    }
    if (!w.unmannedMode && ((depth > 0 && depth < lastWitsDepth) || lastWitsDepth == 0))
        lastWitsDepth = depth;
    if (w.useWitsDepth == 0)
        return;

    if (w.unmannedMode && s.bitDepth > 0 && s.bitDepth == s.holeDepth)
        CorrectUnmannedDepth(depth);
    else
        MoveLogDepth(depth);
    if (drilling)
        drilling->DrawDepthStatus();
}

void Wits::MoveLogDepth(int32_t depth)
{
    LogWindow& w = owner_;
    // A rise of several feet marks one foot: only the unmanned correction jumps ahead.
    if (firstText || depth <= lastWitsDepth || depth <= w.startDepth + kShallowestMovingDepth)
        return;
    if (w.driller)
        w.driller->depthPulsePending = true;
    lastWitsDepth = depth;
}

void Wits::CorrectUnmannedDepth(int32_t depth)
{
    LogWindow& w = owner_;
    const int32_t logDepth = w.currentDepth;
    const int32_t difference = std::abs(depth - logDepth);
    if (depth == lastWitsDepth || depth <= w.startDepth + kShallowestMovingDepth)
        return;
    lastWitsDepth = depth;
    if (depth != logDepth + 1) {
        if (difference == 0 || difference > kLargestCorrection)
            return;
        (void)w.CorrectFileDepth(depth - 1, true);
        if (difference > kLoggedCorrection) {
            const sys::SystemTime now = sys::LocalTime();
            (void)LogUnmanned(FormatText("Unmanned Depth Correction from %d to %d at %02d:%02d %d ft",
                                         logDepth, depth, now.hour, now.minute, depth - logDepth));
        }
    }
    if (w.driller)
        w.driller->depthPulsePending = true;
}

void Wits::CountGoodReply()
{
    LogWindow& w = owner_;
    goodReplies += 1;
    goodReplyMark = true;
    if (polls < 1)
        polls = 1;
    const float percent = goodReplies / polls * 100;
    if (w.driller)
        w.driller->witsRecord.goodReplyPercent = percent;
    SetReadout(kPercentSlot, FormatText("%2.1f", static_cast<double>(percent)));
    if (alarms && alarms->settings.witsPercent != 0)
        alarms->SetCondition(LogAlarm::kOnOffBottom,
                             static_cast<float>(alarms->settings.witsPercent) > percent);
}

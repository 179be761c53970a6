// The hole depth of the custom link with "Track Depth": it moves the log a foot at a time, and
// in unmanned operation it corrects the log to the feed's depth once two texts agree on it.
#include <cstdlib>

#include "app/LogWindow.h"
#include "drilling/Driller.h"
#include "platform/sys/Clock.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/StoredNumber.h"
#include "wits/custom/CUSTWITS.h"

namespace {

constexpr int kCustomHoleDepthLine = 5;
constexpr int32_t kCustomShallowestMovingDepth = 50;
// The correction follows the feed only as far as the WITS link's does; a larger gap waits for
// the logger.
constexpr int32_t kCustomLargestCorrection = 10;
constexpr int32_t kCustomLoggedCorrection = 5;

} // namespace

void CUSTWITS::TakeCustomDepth(float value)
{
    LogWindow& w = owner_;
    WITSSAMPLE& s = CurrentSample();
    const float previous = PreviousSample().holeDepth;
    // The hole depth never falls within the samples.
    s.holeDepth = value < previous ? previous : value;
    SetReadout(kCustomHoleDepthLine, FormatText("%5.2f", static_cast<double>(s.holeDepth)));
    if (s.holeDepth > 0 && !goodReplyMark)
        CountGoodReply();
    w.feedDepth = s.holeDepth;
    const int32_t depth = StoredWholeOr(s.holeDepth, 0);
    Driller* drilling = w.driller.get();
    if (w.unmannedMode && drilling && drilling->offBottomBySensor)
        return;
    if (firstText)
        lastWitsDepth = depth;
    if (!w.unmannedMode && ((s.holeDepth > 0 && depth < lastWitsDepth) || lastWitsDepth == 0))
        lastWitsDepth = depth;

    const float bit = s.bitDepth;
    if (w.unmannedMode && bit > 0 && bit == s.holeDepth) {
        if (depth != lastWitsDepth && depth > w.startDepth + kCustomShallowestMovingDepth)
            CorrectUnmannedDepth(depth);
    } else if (!firstText && depth > lastWitsDepth &&
               depth > w.startDepth + kCustomShallowestMovingDepth) {
        if (drilling)
            drilling->depthPulsePending = true;
        lastWitsDepth = depth;
    }
    if (drilling)
        drilling->DrawDepthStatus();
}

void CUSTWITS::CorrectUnmannedDepth(int32_t depth)
{
    LogWindow& w = owner_;
    if (depth == lastWitsDepth + 1) {
        unmannedDepthSeen = 0;
        if (w.driller)
            w.driller->depthPulsePending = true;
        lastWitsDepth = w.currentDepth;
        return;
    }
    const int32_t logDepth = w.currentDepth;
    const int32_t gap = std::abs(depth - logDepth);
    // One text alone, or a depth far from the log's, never moves the file.
    const bool confirmed = unmannedDepthSeen == depth;
    unmannedDepthSeen = depth;
    if (!confirmed || gap == 0 || gap > kCustomLargestCorrection)
        return;
    unmannedDepthSeen = 0;
    const int32_t from = lastWitsDepth;
    if (w.CorrectFileDepth(depth, true) == 1) {
        const sys::SystemTime now = sys::LocalTime();
        w.AppendJournal(FormatText("Custom Wits Depth Correction from %d to %d", logDepth, depth), 0);
        if (gap > kCustomLoggedCorrection)
            (void)AppendUnmannedLog(FormatText(" Depth Correction from %d to %d at %02d:%02d", from,
                                               depth, now.hour, now.minute));
    }
    lastWitsDepth = w.currentDepth;
}

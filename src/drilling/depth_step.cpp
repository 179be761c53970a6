// One pending foot becomes data: the foot's accounting, the odd or even foot's records, the
// mirrors and backups of the even feet, and the new row on the log.
#include "app/LogWindow.h"
#include "app/dialogs/DV_MESSAGE_DLG.h"
#include "drilling/Driller.h"
#include "drilling/ExtChannels.h"
#include "drilling/LogAlarm.h"
#include "drilling/LogTime.h"
#include "drilling/STROKES.h"
#include "drilling/TOOLBAR.h"
#include "wits/CUSTWITS.h"
#include "wits/Wits.h"

namespace {

constexpr int32_t kLoggedDepthAboveStart = 50;
constexpr int32_t kSlowFirstFootSeconds = 600;
constexpr int32_t kFirstFootSeconds = 60;
constexpr int32_t kLagWarningEveryFt = 10;
constexpr float kStrokesForLag = 20;
constexpr const char* kZeroLagTime =
    "LAGTIME IS ZERO. SO GAS WILL NOT BE LAGGED.\nGO TO LAG CALCULATOR AND ENTER A VALID "
    "LAGTIME,\nOR FILL OUT LAG INFORMATION AND CLICK CALCULATE";

} // namespace

bool Driller::LinkRuns() const
{
    return owner_->witsLink || owner_->customWits;
}

// Takes one foot from the clock's time to its records and the log row. From the point where
// completionGuard is set, each way out must clear it, or no later foot would be completed.
void Driller::CompleteDepthStep()
{
    if (!owner_ || !rigClock || completionGuard)
        return;
    LogWindow& w = win();
    LogTime& clock = *rigClock;
    if (clock.footSeconds < 1)
        clock.footSeconds = 1;
    // Applies at one depth only: with a start at 5000, a foot of 900 seconds completed at 5050 is
    // counted as 60.
    if (w.currentDepth == w.startDepth + kLoggedDepthAboveStart &&
        clock.footSeconds > kSlowFirstFootSeconds)
        clock.footSeconds = kFirstFootSeconds;
    // A derived TVD well is never drilled; a foot quicker than the anti-bounce time on bottom is
    // the depth switch bouncing.
    if (w.derivedWell || (clock.footSeconds < antiBounceSeconds && !clock.offBottom)) {
        depthPulsePending = false;
        return;
    }
    depthPulsePending = false;
    completionGuard = true;
    if (w.chromatographWatch)
        ++w.sameRatioFootCount;

    AccumulateFoot();
    // Moved on after AccumulateFoot and wrapped to 0, so the index stays below kRingFeet.
    if (++ringIndex >= kRingFeet)
        ringIndex = 0;
    WarnOfZeroLagTime();
    // Without a stroke counter the clock's lag time is used. With one, the value CompleteEvenFoot
    // worked out is kept, and the clock's serves only while that is still 0.
    if (runningLagTime == 0 || !clock.strokes)
        runningLagTime = clock.lagTime;
    // A foot made by hand or by auto drill did not come from WITS, so the link's waiting data must
    // not mark it as a slide.
    if ((manualFoot || autoDrill) && w.witsLink)
        w.witsLink->newData = false;
    manualFoot = false;
    // DetectSlide only sets these flags, so they are cleared before it runs.
    evenRecord.slideFlag = 0;
    companionRecord.slideFlag = 0;
    DetectSlide();

    const int32_t depth = w.currentDepth;
    recordIndex = depth - w.startDepth;
    // Odd feet write just the first extended record of the pair; even feet write the depth records
    // and the second, then the mirrors and the row.
    if (depth % 2 != 0) {
        CompleteOddFoot(depth);
    } else {
        CompleteEvenFoot(depth);
        MirrorAndBackUp(depth);
        if (!DrawLiveRow(depth)) {
            completionGuard = false;
            // Leaves before the toolbar and depth alarm are updated, so the guard is cleared here
            // as well.
            return;
        }
    }
    if (toolbar)
        toolbar->Refresh(clock.offBottom, clock.circulating);
    if (alarms)
        alarms->depthAlarmFlag = alarms->alarmDepth >= 1 && depth >= alarms->alarmDepth;
    completionGuard = false;
}

void Driller::WarnOfZeroLagTime()
{
    LogWindow& w = win();
    if ((w.warnLagAtNextFoot || w.currentDepth % kLagWarningEveryFt == 0) &&
        rigClock->lagTime == 0 && !w.lagDialogOpen) {
        w.messageWindow.reset();
        w.messageText = kZeroLagTime;
        w.messageWindow = std::make_unique<DV_MESSAGE_DLG>(w, w.messageText);
        w.messageWindow->Create();
    }
    // The request holds for one foot and is dropped even if no warning was shown. Without it the
    // check falls on every tenth foot, such as 5120 and 5130.
    w.warnLagAtNextFoot = false;
}

void Driller::DetectSlide()
{
    LogWindow& w = win();
    // A speed of 0 counts as slow even when the threshold is 0.
    const bool slowRotation = witsRecord.rotarySpeed < slideRpmThreshold || witsRecord.rotarySpeed == 0;
    const auto markSlide = [&] {
        if (slowRotation && !slideDetectionOff) {
            evenRecord.slideFlag = 1;
            companionRecord.slideFlag = 1;
        }
    };
    // The custom link goes first when it tracks depth. Using its data also clears the WITS link's
    // flag, so neither reading is used again for the next foot. Without new data nothing is
    // marked.
    if (w.customWits && w.customWits->tracksDepth && w.customWits->newData) {
        markSlide();
        w.customWits->newData = false;
        if (w.witsLink)
            w.witsLink->newData = false;
    } else if (w.witsLink && w.witsLink->newData) {
        markSlide();
        w.witsLink->newData = false;
    }
}

void Driller::CompleteOddFoot(int32_t depth)
{
    extRecord& record = extPair[0];
    record.depth = static_cast<float>(depth);
    if (LinkRuns()) {
        FillExtendedChannels(record);
        CacheExtendedRecord(record, depth);
    }
    AppendExtendedRecord(0);
}

void Driller::CompleteEvenFoot(int32_t depth)
{
    LogWindow& w = win();
    // Until the lag is more than 50 feet below the start, monitorDepth keeps the value it had.
    if (lagDepth > w.startDepth + kLoggedDepthAboveStart)
        evenRecord.monitorDepth = lagDepth;
    for (RECORD* record : {&evenRecord, &companionRecord}) {
        record->carriedCode = w.liveFootage;
        record->carriedDrillValue = runningLagTime;
    }
    // Copied after the lag depth, footage and lag time are filled in, so the copy carries them.
    workRecords[1] = evenRecord;
    AppendDepthRecord();

    extRecord& record = extPair[1];
    record.depth = static_cast<float>(depth);
    if (LinkRuns()) {
        FillExtendedChannels(record);
        CacheExtendedRecord(record, depth);
    }
    AppendExtendedRecord(1);

    const STROKES* strokes = rigClock->strokes.get();
    // Lag strokes over strokes per minute gives minutes: 3000 at 100 is 30. It comes after this
    // foot's records are written, so it counts from the next foot.
    if (strokes && strokes->totalStrokesPerMinute > kStrokesForLag)
        runningLagTime = strokes->lagStrokes / strokes->totalStrokesPerMinute;
}

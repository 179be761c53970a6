// One pending foot becomes data: the foot's accounting, the odd or even foot's records, the
// mirrors and backups of the even feet, and the new row on the log.
#include "app/LogWindow.h"
#include "drilling/Driller.h"
#include "drilling/MessageWindow.h"
#include "wellfile/records/ExtChannels.h"
#include "drilling/alarms/LogAlarm.h"
#include "drilling/clock/LogTime.h"
#include "drilling/lag/STROKES.h"
#include "drilling/status/TOOLBAR.h"
#include "wits/custom/CUSTWITS.h"
#include "wits/Wits.h"
#include "drilling/LoggedDepth.h"
#include "paint/page/GuardScope.h"

namespace {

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
    return owner_->acquisition.witsLink || owner_->acquisition.customWits;
}

void Driller::TakeDrilledFoot()
{
    if (!owner_ || !rigClock)
        return;
    ++feetArrivedMeanwhile_;
    if (completingFoot)
        return;
    // Refusals found by any foot are queued for the logger, whoever marked it.
    const IntakeStep step(win());
    while (feetArrivedMeanwhile_ > 0) {
        --feetArrivedMeanwhile_;
        const GuardScope completing(completingFoot);
        CompleteDepthStep();
    }
}

void Driller::CompleteDepthStep()
{
    LogWindow& w = win();
    LogTime& clock = *rigClock;
    if (clock.footSeconds < 1)
        clock.footSeconds = 1;
    if (w.currentDepth == w.startDepth + kLoggedDepthAboveStart &&
        clock.footSeconds > kSlowFirstFootSeconds)
        clock.footSeconds = kFirstFootSeconds;
    // A derived TVD well is never drilled; a foot quicker than the anti-bounce time on bottom is
    // the depth switch bouncing.
    if (w.derivedWell || (clock.footSeconds < antiBounceSeconds && !clock.offBottom))
        return;
    if (w.acquisition.chromatographWatch)
        ++w.acquisition.sameRatioFootCount;

    AccumulateFoot();
    if (++ringIndex >= kRingFeet)
        ringIndex = 0;
    WarnOfZeroLagTime();
    if (runningLagTime == 0 || !clock.strokes)
        runningLagTime = clock.lagTime;
    if ((manualFoot || autoDrill) && w.acquisition.witsLink)
        w.acquisition.witsLink->newData = false;
    manualFoot = false;
    evenRecord.slideFlag = 0;
    companionRecord.slideFlag = 0;
    DetectSlide();

    const int32_t depth = w.currentDepth;
    recordIndex = depth - w.startDepth;
    if (depth % 2 != 0) {
        CompleteExtendedRecord(0, depth);
    } else {
        CompleteEvenFoot(depth);
        MirrorAndBackUp(depth);
        if (!DrawLiveRow(depth))
            return;
    }
    if (toolbar)
        toolbar->Refresh(clock.offBottom, clock.circulating);
    if (alarms) {
        const int32_t alarmDepth = alarms->settings.alarmDepth;
        alarms->SetCondition(LogAlarm::kDepth, alarmDepth >= 1 && depth >= alarmDepth);
    }
}

void Driller::WarnOfZeroLagTime()
{
    LogWindow& w = win();
    if ((w.acquisition.warnLagAtNextFoot || w.currentDepth % kLagWarningEveryFt == 0) &&
        rigClock->lagTime == 0 && !w.acquisition.lagDialogOpen) {
        ShowDrillingMessage(w, kZeroLagTime);
    }
    w.acquisition.warnLagAtNextFoot = false;
}

void Driller::DetectSlide()
{
    LogWindow& w = win();
    const int32_t rpm = witsRecord.rotarySpeed;
    const bool slowRotation = rpm < slideRpmThreshold || rpm == 0;
    const auto markSlide = [&] {
        if (slowRotation && !slideDetectionOff) {
            evenRecord.slideFlag = 1;
            companionRecord.slideFlag = 1;
        }
    };
    if (w.acquisition.customWits && w.acquisition.customWits->tracksDepth &&
        w.acquisition.customWits->newData) {
        markSlide();
        w.acquisition.customWits->newData = false;
        if (w.acquisition.witsLink)
            w.acquisition.witsLink->newData = false;
    } else if (w.acquisition.witsLink && w.acquisition.witsLink->newData) {
        markSlide();
        w.acquisition.witsLink->newData = false;
    }
}

void Driller::CompleteExtendedRecord(int which, int32_t depth)
{
    extRecord& record = extPair[static_cast<std::size_t>(which)];
    record.depth = static_cast<float>(depth);
    if (LinkRuns()) {
        FillExtendedChannels(record);
        CacheExtendedRecord(record, depth);
    }
    AppendExtendedRecord(which);
}

void Driller::CompleteEvenFoot(int32_t depth)
{
    LogWindow& w = win();
    if (lagDepth > w.startDepth + kLoggedDepthAboveStart)
        evenRecord.monitorDepth = lagDepth;
    for (RECORD* record : {&evenRecord, &companionRecord}) {
        record->carriedCode = w.acquisition.liveFootage;
        record->carriedDrillValue = runningLagTime;
    }
    workRecords[1] = evenRecord;
    AppendDepthRecord();

    CompleteExtendedRecord(1, depth);

    const STROKES* strokes = rigClock->strokes.get();
    if (strokes && strokes->totalStrokesPerMinute > kStrokesForLag)
        runningLagTime = strokes->lagStrokes / strokes->totalStrokesPerMinute;
}

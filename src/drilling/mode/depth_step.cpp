// One pending foot becomes data: the foot's accounting, the odd or even foot's records, the
// mirrors and backups of the even feet, and the new row on the log.
#include "acquisition/Acquisition.h"
#include "acquisition/LiveLog.h"
#include "drilling/Driller.h"
#include "services/Notices.h"
#include "wellfile/WellStore.h"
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
// The rate must be above this before a lag time is derived from it, which also keeps a rate of 0
// out of the division.
constexpr float kStrokesForLag = 20;
constexpr const char* kZeroLagTime =
    "LAGTIME IS ZERO. SO GAS WILL NOT BE LAGGED.\nGO TO LAG CALCULATOR AND ENTER A VALID "
    "LAGTIME,\nOR FILL OUT LAG INFORMATION AND CLICK CALCULATE";

} // namespace

WellStore& Driller::store()
{
    return acq_->Store();
}

const WellStore& Driller::store() const
{
    return acq_->Store();
}

bool Driller::LinkRuns() const
{
    return acq_ && (acq_->witsLink || acq_->customWits);
}

// Counts the foot before testing for a step in progress. A call made while a step runs only adds
// to the count and returns, and the outer loop completes that foot afterwards. If two feet arrive
// during one step, the loop runs twice more, so steps never nest and no foot is dropped.
void Driller::TakeDrilledFoot()
{
    if (!acq_ || !rigClock)
        return;
    ++feetArrivedMeanwhile_;
    if (completingFoot)
        return;
    // Refusals found by any foot are queued for the logger, whoever marked it.
    const IntakeStep step(store());
    while (feetArrivedMeanwhile_ > 0) {
        --feetArrivedMeanwhile_;
        const GuardScope completing(completingFoot);
        CompleteDepthStep();
    }
}

// Runs the foot in a fixed order: rejection, accounting, lag time, slide flags, records, then
// displays and alarms. The records come late because they carry the lag time and flags settled
// before them.
void Driller::CompleteDepthStep()
{
    Acquisition& a = acq();
    WellStore& w = store();
    LogTime& clock = *rigClock;
    // Raised to 1 before the anti-bounce test, so a setting of 1 rejects nothing, while a setting
    // of 2 turns away a 1-second foot on bottom.
    if (clock.footSeconds < 1)
        clock.footSeconds = 1;
    // A first foot of 601 seconds is taken as 60; one of 600 is kept as it is.
    if (w.currentDepth == w.startDepth + kLoggedDepthAboveStart &&
        clock.footSeconds > kSlowFirstFootSeconds)
        clock.footSeconds = kFirstFootSeconds;
    // A derived TVD well is never drilled; a foot quicker than the anti-bounce time on bottom is
    // the depth switch bouncing.
    if (w.derivedWell || (clock.footSeconds < antiBounceSeconds && !clock.offBottom))
        return;
    if (a.chromatographWatch)
        ++a.sameRatioFootCount;

    AccumulateFoot();
    if (++ringIndex >= kRingFeet)
        ringIndex = 0;
    WarnOfZeroLagTime();
    // With a stroke counter, CompleteEvenFoot works out the running lag time, so the clock's value
    // serves only while it is still 0. Without one, the clock's value is taken at every foot.
    if (runningLagTime == 0 || !clock.strokes)
        runningLagTime = clock.lagTime;
    // Must come before DetectSlide, so that WITS link data which arrived before a foot marked by
    // hand or automatically cannot mark it as a slide.
    if ((manualFoot || autoDrill) && a.witsLink)
        a.witsLink->newData = false;
    manualFoot = false;
    evenRecord.slideFlag = 0;
    companionRecord.slideFlag = 0;
    DetectSlide();

    const int32_t depth = w.currentDepth;
    recordIndex = depth - w.startDepth;
    // Foot 5001 appends only an extended record; foot 5002 appends a depth record and then its
    // extended record.
    if (depth % 2 != 0) {
        CompleteExtendedRecord(0, depth);
    } else {
        CompleteEvenFoot(depth);
        MirrorAndBackUp(depth);
    }
    if (toolbar)
        toolbar->Refresh(clock.offBottom, clock.circulating);
    if (alarms) {
        const int32_t alarmDepth = alarms->settings.alarmDepth;
        alarms->SetCondition(LogAlarm::kDepth, alarmDepth >= 1 && depth >= alarmDepth);
    }
    // The foot is whole: the window is told once, and draws the even foot's row.
    if (depth % 2 == 0)
        (void)a.liveLog.ShowDrilledFoot(depth);
}

// Warns at depths divisible by ten, such as 5010, or at the next foot when asked. The request is
// cleared even if no message was shown.
void Driller::WarnOfZeroLagTime()
{
    Acquisition& a = acq();
    if ((a.warnLagAtNextFoot || store().currentDepth % kLagWarningEveryFt == 0) &&
        rigClock->lagTime == 0 && !a.lagDialogOpen) {
        a.notices.ShowMessage(kZeroLagTime);
    }
    a.warnLagAtNextFoot = false;
}

// Custom WITS goes first when it tracks depth and has new data. Data is marked as used once read,
// so one reading cannot flag two feet; without new data the flags stay clear.
void Driller::DetectSlide()
{
    Acquisition& a = acq();
    const int32_t rpm = witsRecord.rotarySpeed;
    // With a threshold of 10, 9 RPM is slow and 10 is not. A reading of 0 is slow even when the
    // threshold is 0.
    const bool slowRotation = rpm < slideRpmThreshold || rpm == 0;
    const auto markSlide = [&] {
        if (slowRotation && !slideDetectionOff) {
            evenRecord.slideFlag = 1;
            companionRecord.slideFlag = 1;
        }
    };
    if (a.customWits && a.customWits->tracksDepth && a.customWits->newData) {
        markSlide();
        a.customWits->newData = false;
        if (a.witsLink)
            a.witsLink->newData = false;
    } else if (a.witsLink && a.witsLink->newData) {
        markSlide();
        a.witsLink->newData = false;
    }
}

// Index 0 is the odd foot's record and 1 the even foot's. Without a link the record is still
// appended, with its channels as they stood.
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
    if (lagDepth > store().startDepth + kLoggedDepthAboveStart)
        evenRecord.monitorDepth = lagDepth;
    for (RECORD* record : {&evenRecord, &companionRecord}) {
        record->carriedCode = acq().liveFootage;
        record->carriedDrillValue = runningLagTime;
    }
    // Copied only after the lag depth, footage code and lag time are set, so that the working copy
    // has them too.
    workRecords[1] = evenRecord;
    AppendDepthRecord();

    CompleteExtendedRecord(1, depth);

    // Done after the records took the earlier value, so the new lag time counts from the next
    // foot: 1200 lag strokes at 60 per minute give 20 minutes. At 20 per minute or less the last
    // value stays.
    const STROKES* strokes = rigClock->strokes.get();
    if (strokes && strokes->totalStrokesPerMinute > kStrokesForLag)
        runningLagTime = strokes->lagStrokes / strokes->totalStrokesPerMinute;
}

// What the stroke counter's panel shows, taken from the counts, and the bottoms-up count's line
// and switch.
#include "acquisition/Acquisition.h"
#include "acquisition/LiveLog.h"
#include "drilling/Driller.h"
#include "drilling/alarms/LogAlarm.h"
#include "drilling/lag/STROKES.h"
#include "wellfile/WellStore.h"
#include "wellfile/records/ExtChannels.h"
#include "wellfile/records/FormatText.h"

// Turns the stroke counts into what the panel shows and carries a bottoms-up count from its switch
// to its end. ShowPanel refreshes the rates, leaves their sum in totalStrokesPerMinute, from which
// the even foot's step derives the running lag time, and updates the count's line while a count
// runs. ToggleBottomsUpCount marks the starting volume, and the line measures from there.
void STROKES::ShowPanel()
{
    if (!acq_.driller)
        return;
    const Driller& d = *acq_.driller;
    if (acq_.strokesFromWits != 0) {
        for (std::size_t p = 0; p < kPumps; ++p)
            spm[p] = d.witsRecord.pumpSpm[p];
    }
    // Only pumps on the hole add to the rate the lag follows.
    int32_t totalRate = 0;
    for (std::size_t p = 0; p < kPumps; ++p) {
        if (PumpOnHole(d.lagData, p))
            totalRate += spm[p];
    }
    totalStrokesPerMinute = static_cast<float>(totalRate);
    acq_.liveLog.ShowStatus(StatusPart::StrokePanel);
    if (bottomsUpCounting)
        ShowBottomsUpCount();
}

void STROKES::ShowBottomsUpCount()
{
    // Judged before a finished count is zeroed: the alarm sees the count that reached bottoms up.
    if (acq_.driller->alarms)
        acq_.driller->alarms->SetCondition(
            LogAlarm::kBottomsUp, static_cast<int32_t>(lagStrokes) == bottomsUpStrokes);
    // The target is cut to a whole number. With 1200.7 lag strokes and 1150 counted, 50 strokes
    // remain; with an annular volume of 90 and 80 pumped since the start mark, 10 barrels remain.
    if (static_cast<int32_t>(lagStrokes) > bottomsUpStrokes) {
        bottomsUpLine = FormatText("COUNT %5d   %5d STBU  %5.2f BTBU   ", bottomsUpStrokes,
                                   static_cast<int32_t>(lagStrokes) - bottomsUpStrokes,
                                   static_cast<double>(annularVolume -
                                                       (cumulativePumpedVolume - countStartBarrels)));
    } else {
        (void)acq_.Store().FormatTimeOfDay(bottomsUpTime, -1, 0, 0);
        bottomsUpLine = FormatText("%5ld   BOTTOMS UP AT %-20s           ",
                                   static_cast<long>(bottomsUpStrokes), bottomsUpTime.c_str());
        // Ending the count here keeps the arrival time on the line, since ShowPanel no longer
        // rewrites it on later ticks.
        bottomsUpCounting = false;
        bottomsUpStrokes = 0;
    }
    acq_.liveLog.ShowStatus(StatusPart::BottomsUpLine);
}

// Either direction zeroes the count and moves the start marks. The running totals are not touched,
// as the lag depth is worked out from them.
void STROKES::ToggleBottomsUpCount()
{
    if (bottomsUpCounting)
        acq_.liveLog.ShowStatus(StatusPart::BottomsUpCleared);
    bottomsUpCounting = !bottomsUpCounting;
    bottomsUpStrokes = 0;
    countStartBarrels = cumulativePumpedVolume;
    countStartStrokes = cumulativeStrokes;
}

void STROKES::ShowLagLine()
{
    acq_.liveLog.ShowStatus(StatusPart::StrokeLagLine);
}

void STROKES::ClearPanel()
{
    acq_.liveLog.ShowStatus(StatusPart::StrokePanelCleared);
}

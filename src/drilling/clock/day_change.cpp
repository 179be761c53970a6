// The change of day on the rig clock: the date memo on the log, the new day's WITS and gas chart
// files and the journal line; under one site profile also a noon memo.
#include "wellfile/datafolder/DataFolders.h"
#include "acquisition/Acquisition.h"
#include "acquisition/AcquisitionFrame.h"
#include "acquisition/LiveLog.h"
#include "services/JournalDate.h"
#include "services/LocalClock.h"
#include "wellfile/WellStore.h"
#include "drilling/Driller.h"
#include "drilling/clock/LogTime.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/Paths.h"
#include "wellfile/records/FormatText.h"

void LogTime::MarkDayChange(const sys::SystemTime& now, bool noonOnly)
{
    WellStore& w = acq_.Store();
    const std::string memo = noonOnly ? std::string("12:00:00 ")
                                      : FormatText("%d/%d/%02d", now.month, now.day, now.year - 2000);
    acq_.liveLog.AddClockMemo(memo, w.currentDepth);
    if (noonOnly)
        return;

    const std::string tag = acq_.localClock.DateTag(false);
    const std::string wits = acq_.WitsDayFilePath();
    if (!sys::Exists(wits) && acq_.driller) {
        const WITSSAMPLE sample = acq_.driller->witsRecord;
        acq_.SaveWitsSamples(std::span<const WITSSAMPLE>(&sample, 1), wits, true);
    }
    const std::string chart = WellChartDayFolder(w.wellFolder) + w.wellBaseName + tag + ".cht";
    if (acq_.gasMonitor && !sys::Exists(chart))
        acq_.liveLog.BeginChartDay(chart);
    w.AppendJournal(FormatText("***** DATE CHANGE  at %d ft %s *****", w.currentDepth,
                               JournalDateOf(acq_.localClock.Now()).c_str()),
                    0);
}

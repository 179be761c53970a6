// The change of day on the rig clock: the date memo on the log, the new day's WITS and gas chart
// files and the journal line; under one site profile also a noon memo.
#include "wellfile/datafolder/DataFolders.h"
#include "app/LogWindow.h"
#include "acquisition/Acquisition.h"
#include "acquisition/AcquisitionFrame.h"
#include "acquisition/LiveLog.h"
#include "services/Installation.h"
#include "wellfile/WellStore.h"
#include "drilling/Driller.h"
#include "drilling/clock/LogTime.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/Paths.h"
#include "wellfile/records/FormatText.h"

namespace {

constexpr int32_t kMemoColumnX = 5;

} // namespace

void LogTime::MarkDayChange(const sys::SystemTime& now, bool noonOnly)
{
    LogWindow& win = acq_.Window();
    WellStore& w = acq_.Store();
    const std::string memo = noonOnly ? std::string("12:00:00 ")
                                      : FormatText("%d/%d/%02d", now.month, now.day, now.year - 2000);
    // A log with a memo column left of the rate track takes the memo there.
    const int32_t x = win.rateTrackLead > 1 ? kMemoColumnX : win.rateTrackX + 2;
    win.AddMemo(memo, x, 0, w.currentDepth, true);
    if (noonOnly)
        return;

    std::string tag;
    win.transfer.MakeDateTag(tag, false);
    const std::string wits = acq_.WitsDayFilePath();
    if (!sys::Exists(wits) && acq_.driller) {
        const WITSSAMPLE sample = acq_.driller->witsRecord;
        acq_.SaveWitsSamples(std::span<const WITSSAMPLE>(&sample, 1), wits, true);
    }
    const std::string chart = WellChartDayFolder(w.wellFolder) + w.wellBaseName + tag + ".cht";
    if (acq_.gasMonitor && !sys::Exists(chart))
        win.charts.WriteChartSamples(nullptr, chart, 0);
    w.AppendJournal(FormatText("***** DATE CHANGE  at %d ft %s *****", w.currentDepth,
                               LogWindow::JournalDateText().c_str()),
                    0);
}

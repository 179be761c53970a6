// The change of day on the rig clock: the date memo on the log, the new day's WITS and gas chart
// files and the journal line; under one site profile also a noon memo.
#include "wellfile/datafolder/DataFolders.h"
#include "app/LogWindow.h"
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
    LogWindow& w = owner_;
    const std::string memo = noonOnly ? std::string("12:00:00 ")
                                      : FormatText("%d/%d/%02d", now.month, now.day, now.year - 2000);
    // A log with a memo column left of the rate track takes the memo there.
    const int32_t x = w.rateTrackLead > 1 ? kMemoColumnX : w.rateTrackX + 2;
    w.AddMemo(memo, x, 0, w.currentDepth, true);
    if (noonOnly)
        return;

    std::string tag;
    w.transfer.MakeDateTag(tag, false);
    const std::string wits = w.acquisition.WitsDayFilePath();
    if (!sys::Exists(wits) && w.acquisition.driller) {
        const WITSSAMPLE sample = w.acquisition.driller->witsRecord;
        w.acquisition.SaveWitsSamples(std::span<const WITSSAMPLE>(&sample, 1), wits, true);
    }
    const std::string chart = WellChartDayFolder(w.wellFolder) + w.wellBaseName + tag + ".cht";
    if (w.acquisition.gasMonitor && !sys::Exists(chart))
        w.charts.WriteChartSamples(nullptr, chart, 0);
    w.AppendJournal(FormatText("***** DATE CHANGE  at %d ft %s *****", w.currentDepth,
                               LogWindow::JournalDateText().c_str()),
                    0);
}

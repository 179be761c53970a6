// The change of day on the rig clock: the date memo on the log, the new day's WITS and gas chart
// files and the journal line; under one site profile also a noon memo.
#include "app/LogWindow.h"
#include "drilling/Driller.h"
#include "drilling/LogTime.h"
#include "drilling/RigClockLinks.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/Paths.h"
#include "wellfile/records/FormatText.h"

namespace {

// The date tag of the dated day files: month, day, year - 2000.
std::string DayFileName(const sys::SystemTime& t, const std::string& base, const char* extension)
{
    return base + FormatText("@%d-%02d-%02d", t.month, t.day, t.year - 2000) + extension;
}

} // namespace

void LogTime::MarkDayChange(const sys::SystemTime& now, bool noonOnly)
{
    LogWindow& w = owner_;
    const std::string memo = noonOnly ? std::string("12:00:00 ")
                                      : FormatText("%d/%d/%02d", now.month, now.day, now.year - 2000);
    w.AddMemo(memo, w.rateTrackX + 2, 0, w.currentDepth, true);
    if (noonOnly)
        return;

    const std::string wits =
        sys::JoinPath(sys::JoinPath(w.dataFolder, "wits"), DayFileName(now, w.wellBaseName, ".wit"));
    if (!sys::Exists(wits) && w.driller)
        rig_links::CreateWitsDayFile(w, w.driller->witsRecord, wits);
    const std::string chart = sys::JoinPath(sys::JoinPath(w.dataFolder, "chart"),
                                            DayFileName(now, w.wellBaseName, ".cht"));
    if (w.gasMonitor && !sys::Exists(chart))
        rig_links::CreateChartDayFile(w, chart);
    w.AppendJournal(FormatText("***** DATE CHANGE  at %d ft %s *****", w.currentDepth,
                               LogWindow::JournalDateText().c_str()),
                    0);
}

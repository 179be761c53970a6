// The date tag "@M-DD-YY" that names the day files and logs, written and read back.
#include <chrono>
#include <string>

#include "charts/ChartDays.h"
#include "platform/sys/Clock.h"
#include "services/LocalClock.h"
#include "transfer/WellTransfer.h"
#include "wellfile/WellStore.h"
#include "wellfile/records/FormatText.h"

namespace {

// The calendar day before t. On the first of a month this is the last day of the month before,
// so that yesterday's files of the day before are recognised as yesterday's.
sys::SystemTime DayBefore(sys::SystemTime t)
{
    using namespace std::chrono;
    const year_month_day today{year{t.year}, month{t.month}, day{t.day}};
    const year_month_day before{sys_days{today} - days{1}};
    t.year = static_cast<uint16_t>(static_cast<int>(before.year()));
    t.month = static_cast<uint16_t>(static_cast<unsigned>(before.month()));
    t.day = static_cast<uint16_t>(static_cast<unsigned>(before.day()));
    return t;
}

} // namespace

int WellTransfer::MakeDateTag(std::string& text, bool yesterday)
{
    // The store's local time of day stays fresh for its readers.
    WellStore& store = Store();
    store.localTime = Clock().Now();
    const sys::SystemTime date = yesterday ? DayBefore(store.localTime) : store.localTime;
    text = FormatText("@%d-%02d-%02d", date.month, date.day, date.year - 2000);
    return date.day;
}

int WellTransfer::ParseDateTag(std::string_view name, int& month, int& day, int& year)
{
    return chart_days::ParseDateTag(name, month, day, year);
}

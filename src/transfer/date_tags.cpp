// The date tag "@M-DD-YY" that names the day files and logs, written and read back.
#include <chrono>
#include <cstdlib>
#include <string>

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

// The number (as atol reads it) of the text up to the separator; the text then starts after
// the separator, or is empty when there is none.
int TakeNumber(std::string_view& text, char separator)
{
    const std::size_t end = text.find(separator);
    const int number = static_cast<int>(std::atol(std::string(text.substr(0, end)).c_str()));
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    return number;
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
    const std::size_t at = name.find('@');
    if (name.empty() || at == std::string_view::npos)
        return 0;
    std::string_view tag = name.substr(at + 1);
    month = TakeNumber(tag, '-');
    day = TakeNumber(tag, '-');
    year = TakeNumber(tag, '.');
    return 1;
}

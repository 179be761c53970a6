// The gas chart's folders and the dates of its day files.
#include "charts/ChartDays.h"

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <string>

#include "platform/sys/AsciiCase.h"
#include "platform/sys/NoCase.h"
#include "wellfile/records/FormatText.h"

namespace chart_days {

namespace {

std::string_view WithoutClosingSeparator(std::string_view folder)
{
    // Repeated slashes go too, and a folder made up of nothing but slashes becomes empty.
    while (!folder.empty() && folder.back() == '/')
        folder.remove_suffix(1);
    return folder;
}

// The number (as atol reads it) of the text up to the separator; the text then starts after
// the separator, or is empty when there is none.
int TakeNumber(std::string_view& text, char separator)
{
    const std::size_t end = text.find(separator);
    // The copy gives atol the closing NUL that a view lacks. Text that does not start with a
    // number counts as 0, and trailing letters are ignored.
    const int number = static_cast<int>(std::atol(std::string(text.substr(0, end)).c_str()));
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    return number;
}

} // namespace

std::string ChartFolderFor(std::string_view dataFolder, std::string_view wellFolder)
{
    if (sys::EqualsNoCase(dataFolder, wellFolder))
        return std::string(dataFolder) + "chart/";
    const std::string upper = sys::UpperAscii(wellFolder);
    // Positions found in the upper-case copy are used on wellFolder itself, so the copy must keep
    // its length.
    const std::size_t remote = upper.find("REMOTE");
    if (remote != std::string::npos) {
        // The folder's last part is replaced by "chart" and the text from the first digit after
        // REMOTE on: "/wells/REMOTE2/" becomes "/wells/chart2/".
        const std::size_t digit = upper.find_first_of("0123456789", remote);
        if (digit != std::string::npos) {
            const std::string_view folder = WithoutClosingSeparator(wellFolder);
            const std::size_t parentEnd = folder.rfind('/');
            const std::string_view parent =
                parentEnd == std::string_view::npos ? std::string_view{} : folder.substr(0, parentEnd + 1);
            return std::string(parent) + "chart" + std::string(wellFolder.substr(digit));
        }
    }
    // "/wells/Smith/" becomes "/wells/Smith_chart/", a folder beside the well's own and not inside
    // it.
    return std::string(WithoutClosingSeparator(wellFolder)) + "_chart/";
}

Date Stepped(const Date& date, int days)
{
    using namespace std::chrono;
    // An impossible date, such as month 0, comes back unchanged. Otherwise the step goes through a
    // day count, so months, years and leap days carry: 12/31/2024 plus 1 is 1/1/2025.
    const year_month_day start{year{date.year}, month{static_cast<unsigned>(date.month)},
                               day{static_cast<unsigned>(date.day)}};
    if (!start.ok())
        return date;
    const year_month_day next{sys_days{start} + std::chrono::days{days}};
    return {static_cast<int>(next.year()), static_cast<int>(static_cast<unsigned>(next.month())),
            static_cast<int>(static_cast<unsigned>(next.day()))};
}

std::string DateTag(const Date& date)
{
    // The month is not padded but the day and year are: March 5, 2024 gives "@3-05-24".
    return FormatText("@%d-%02d-%02d", date.month, date.day, date.year - 2000);
}

std::string DayFilePath(std::string_view folder, std::string_view baseName, const Date& date)
{
    return std::string(folder) + std::string(baseName) + DateTag(date) + ".cht";
}

// Without an '@' the result is 0 and the three numbers stay untouched. "x@3-05-24.cht" gives 3, 5
// and 24, the year still without its century; a missing field reads as 0.
int ParseDateTag(std::string_view name, int& month, int& day, int& year)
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

} // namespace chart_days

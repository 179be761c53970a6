/*
 * Turns two typed dates into calendar days and counts from one to the other. Each text is cut at
 * its separators, the year is adjusted, and the parts are checked first against plain ranges and
 * then against the calendar. If either text fails, the answer is 0, which callers have to tell
 * from a real count.
 */
#include "reports/text/DaysBetweenDates.h"

#include <array>
#include <chrono>
#include <optional>

#include "common/TypedNumbers.h"

namespace {

constexpr int kCenturyStart = 2000;

// Month, day and year of a date text; none when its first part is missing.
std::optional<std::chrono::sys_days> CalendarDay(std::string_view text)
{
    // Missing parts stay 0: "3-15" has year 0 and is taken as 2000, while "3" alone has day 0 and
    // is refused below.
    std::array<int, 3> parts{};
    std::size_t part = 0;
    std::size_t from = 0;
    while (part < parts.size() && from <= text.size()) {
        std::size_t to = text.find_first_of("-/", from);
        if (to == std::string_view::npos)
            to = text.size();
        const std::string_view piece = text.substr(from, to - from);
        if (part == 0 && piece.empty())
            return std::nullopt;
        parts[part++] = TypedInteger(piece);
        from = to + 1;
    }
    int year = parts[2];
    if (year > kCenturyStart)
        year -= kCenturyStart;
    if (year >= 0 && year < 100)
        year += kCenturyStart;
    // The calendar types hold only these ranges; what lies outside is no date.
    if (year < 1 || year > 9999 || parts[0] < 1 || parts[0] > 12 || parts[1] < 1 || parts[1] > 31)
        return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year(year),
                                           std::chrono::month(static_cast<unsigned>(parts[0])),
                                           std::chrono::day(static_cast<unsigned>(parts[1]))};
    // Refuses a day its month lacks, such as 2-30, which passes the range test above.
    if (!date.ok())
        return std::nullopt;
    return std::chrono::sys_days(date);
}

} // namespace

int DaysBetweenDates(std::string_view start, std::string_view end)
{
    const std::optional<std::chrono::sys_days> first = CalendarDay(start);
    const std::optional<std::chrono::sys_days> last = CalendarDay(end);
    if (!first || !last)
        return 0;
    // 3-1 to 3-4 differ by 3 and count as 4; an end before the start gives zero or less.
    return static_cast<int>((*last - *first).count()) + 1;
}

// The lag texts, the report dates and the day counts of the morning report.
#include "reports/morning/MorningReportTexts.h"

#include <chrono>
#include <cmath>

#include "common/TypedNumbers.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/StoredNumber.h"

namespace morning_report {
namespace {

// Above this a stored lag counts pump strokes, not minutes.
constexpr float kLagStrokesAbove = 500;

// Years 1 to 99 are placed in the 2000s, so 24 becomes 2024; zero, negative and longer years pass
// through unchanged.
int32_t FullYear(int32_t year)
{
    return year > 0 && year < 100 ? year + 2000 : year;
}

} // namespace

// With spm 60, a lag of 45 counts as minutes and gives 45 * 60 = 2700 strokes, while a lag of 2700
// counts as strokes and gives 2700 / 60 = 45 minutes. With spm 0 the other unit cannot be worked
// out and is left off.
std::string DialogLagText(float lag, int32_t spm)
{
    const int32_t whole = Whole(lag);
    if (lag <= kLagStrokesAbove) {
        if (spm != 0)
            return FormatText("%3d min, %5d stk", whole, Whole(static_cast<double>(spm) * lag));
        return FormatText("%3d min ", whole);
    }
    if (spm != 0)
        return FormatText("%3d min, %5d stk", Whole(lag / static_cast<double>(spm)), whole);
    return FormatText("%5d stk ", whole);
}

std::string OlderLagText(float lag, int32_t spm)
{
    const int32_t whole = Whole(lag);
    if (lag <= kLagStrokesAbove) {
        if (spm != 0)
            return FormatText("%3d min %5dstk", whole, Whole(static_cast<double>(spm) * lag));
        return FormatText("%3d min ", whole);
    }
    if (spm != 0)
        return FormatText("%3d min %5dstk", Whole(lag / static_cast<double>(spm)), whole);
    return FormatText("%5d stk ", whole);
}

std::string PageLagText(float lag, int32_t spm)
{
    // A NaN lag fails the comparison below and takes the strokes branch, where the zero put here
    // keeps it out of the arithmetic and the text.
    const double value = std::isfinite(lag) ? lag : 0.0;
    if (lag <= kLagStrokesAbove) {
        if (spm != 0)
            return FormatText("%3.1f min, %5d stk", value, Whole(spm * value));
        return FormatText("%3d min ", Whole(value));
    }
    if (spm != 0)
        return FormatText("%3.1f min, %5d stk", value / spm, Whole(value));
    return FormatText("%5d stk ", Whole(value));
}

// Reads month, day and year in that order: "3/5/24" gives month 3, day 5, year 2024. A missing,
// zero or negative part gives the empty date, whose year is 0.
ReportDate ParseReportDate(std::string_view text)
{
    int32_t parts[3] = {};
    std::size_t found = 0;
    std::size_t from = 0;
    // The search may start right at the end of the text, so "3/5/" still yields a third, empty
    // part; it stays 0 and the date is refused below.
    while (found < 3 && from <= text.size()) {
        const std::size_t end = text.find_first_of("/-", from);
        const std::string_view part =
            text.substr(from, end == std::string_view::npos ? std::string_view::npos : end - from);
        if (!part.empty())
            parts[found] = TypedInteger(part);
        ++found;
        if (end == std::string_view::npos)
            break;
        from = end + 1;
    }
    if (found < 3 || parts[0] <= 0 || parts[1] <= 0 || parts[2] <= 0)
        return {};
    return {parts[0], parts[1], FullYear(parts[2])};
}

ReportDate ReferenceDate(std::string_view reportDate, const sys::SystemTime& today)
{
    // Year 0 can stand for an unreadable date because FullYear does not turn a positive year into
    // 0.
    const ReportDate parsed = ParseReportDate(reportDate);
    if (parsed.year != 0)
        return parsed;
    return {today.month, today.day, today.year};
}

// Both end days count: March 1 to March 3 gives 2 + 1 = 3, and the same day gives 1. A start after
// the reference gives 0 or less.
int32_t CountDays(const ReportDate& start, const ReportDate& reference)
{
    using namespace std::chrono;
    const year_month_day from{year{start.year}, month{static_cast<unsigned>(start.month)},
                              day{static_cast<unsigned>(start.day)}};
    const year_month_day to{year{reference.year}, month{static_cast<unsigned>(reference.month)},
                            day{static_cast<unsigned>(reference.day)}};
    // ok() turns away impossible dates such as February 30 before sys_days would convert them to
    // some other day.
    if (start.year == 0 || !from.ok() || !to.ok())
        return 0;
    return static_cast<int32_t>((sys_days{to} - sys_days{from}).count()) + 1;
}

std::string ReportTimeText(const sys::SystemTime& now)
{
    // Hours 0 and 12 both leave remainder 0 and show as 12, while 13 shows as 1.
    const int hour = now.hour % 12 == 0 ? 12 : now.hour % 12;
    return FormatText("%2d:%02d %s", hour, static_cast<int>(now.minute),
                      now.hour < 12 ? "AM" : "PM");
}

std::string ReportDateText(const sys::SystemTime& now)
{
    return FormatText("%2d-%d-%4d", static_cast<int>(now.month), static_cast<int>(now.day),
                      static_cast<int>(now.year));
}

std::string AverageRateText(double lastFootMinutes, double tenFootFeetPerHour)
{
    double feetPerHour = FloatValueOr(tenFootFeetPerHour, 0);
    const double lastFoot = FloatValueOr(lastFootMinutes, 0);
    // The last foot is used when there is no ten-foot rate: 2 minutes give 60 / 2 = 30, printed as
    // "2.0 min/ft, 30 ft/hr". With neither value both figures are 0.
    if (feetPerHour <= 0 && lastFoot > 0)
        feetPerHour = 60 / lastFoot;
    const double minutesPerFoot = feetPerHour > 0 ? 60 / feetPerHour : 0;
    return FormatText("%3.1f min/ft, %d ft/hr", minutesPerFoot, Whole(std::lround(feetPerHour)));
}

std::string PrintoutName(const std::string& well, int reportNumber, int32_t depth, bool depthFirst)
{
    return depthFirst ? FormatText("%d%s-RPT_No%d", depth, well.c_str(), reportNumber)
                      : FormatText("%s-RPT_No%d@%d", well.c_str(), reportNumber, depth);
}

} // namespace morning_report

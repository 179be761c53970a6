#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/sys/Clock.h"

// The texts and counts a morning report shows beside its stored fields.
namespace morning_report {

// The lag as the dialog's lag box shows it: minutes and strokes at SPM, from a lag in minutes (500
// or less) or in pump strokes (above 500); without SPM minutes or strokes alone.
std::string DialogLagText(float lag, int32_t spm);
// The older report's lag box: the same in whole numbers, the strokes set close to the minutes.
std::string OlderLagText(float lag, int32_t spm);
// The same on the printed page, the minutes with one decimal.
std::string PageLagText(float lag, int32_t spm);

// The average rate "m.m min/ft, n ft/hr" of a new report: both units of the drilling monitor's
// ten-foot rate, or of the last foot's minutes before ten feet are drilled.
std::string AverageRateText(double lastFootMinutes, double tenFootFeetPerHour);

// The name a printed report's PDF and job take: "<well>-RPT_No<n>@<depth>", or
// "<depth><well>-RPT_No<n>" when the operator's files lead with the depth.
std::string PrintoutName(const std::string& well, int reportNumber, int32_t depth, bool depthFirst);

// A date of the report and header texts: month, day and full year; 0 where a part is missing.
struct ReportDate {
    int32_t month = 0;
    int32_t day = 0;
    int32_t year = 0;
};
// "month-day-year" or "month/day/year"; two-digit years are of this century.
ReportDate ParseReportDate(std::string_view text);
// The date a day count counts to: the report's date, today's for an empty text or a missing part.
ReportDate ReferenceDate(std::string_view reportDate, const sys::SystemTime& today);
// Days from start to reference counting the start day as day 1, by the real calendar; 0 when the
// start date is incomplete or no calendar date.
int32_t CountDays(const ReportDate& start, const ReportDate& reference);

// The report time "h:mm AM" and date "m-d-yyyy" of a new report.
std::string ReportTimeText(const sys::SystemTime& now);
std::string ReportDateText(const sys::SystemTime& now);

} // namespace morning_report

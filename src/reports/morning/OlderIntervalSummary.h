#pragma once

#include <cstdint>
#include <string>

class ReportHost;
struct REPORT;
struct RECORD;

// What a new older-form morning report learns from the depth records drilled since the report
// before it, and the 24-hour statistics written from it.
namespace older_interval_summary {

// The summary's results beside the report's own fields.
struct Results {
    float hoursOnBottom = 0;
    float averageRop = 0;                 // feet per hour
    float averageGas = 0;
    // The largest gas value the report's 16-bit cells could not hold (they show 65535+); 0 when
    // every value fits.
    double unfitGas = 0;
};

// C1 to IC5 of the record in whole units, each taken by its size (a labelled peak is stored
// negative), or its total gas when they add to nothing.
double ChromatographSum(const RECORD& record);

// Fills the report's gas rows and their depths, lithology line 1 and survey from the records
// between from and the current depth. Nothing changes when the record file cannot be read.
Results SummarizeInterval(ReportHost& host, REPORT& report, int32_t from);

// The 24-hour statistics text of the last summary and its report.
std::string DayStatisticsText(const Results& summary, const REPORT& report);

} // namespace older_interval_summary

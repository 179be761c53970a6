// The lag texts and the day counts the morning report shows.
#include <gtest/gtest.h>

#include "reports/morning/MorningReportTexts.h"

namespace morning_report_texts_test {
namespace {

using namespace morning_report;

TEST(MorningReportTexts, LagTextShowsMinutesAndStrokesAsStored)
{
    struct Case {
        float lag;
        int32_t spm;
        const char* dialog;
        const char* page;
    };
    const Case cases[] = {
        {45, 100, " 45 min,  4500 stk", "45.0 min,  4500 stk"},
        {3000, 100, " 30 min,  3000 stk", "30.0 min,  3000 stk"},
        {3000, 0, " 3000 stk ", " 3000 stk "},
        {45, 0, " 45 min ", " 45 min "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DialogLagText(c.lag, c.spm), c.dialog) << c.lag << " " << c.spm;
        EXPECT_EQ(PageLagText(c.lag, c.spm), c.page) << c.lag << " " << c.spm;
    }
}

TEST(MorningReportTexts, DayCountsFollowTheRealCalendar)
{
    struct Case {
        const char* start;
        const char* reference;
        int32_t days;
    };
    const Case cases[] = {
        {"12-12-04", "12-12-04", 1},
        {"12-30-04", "1-2-05", 4},
        // February of a leap year has 29 days, of other years 28, whatever year it is now.
        {"2-28-2024", "3-1-2024", 3},
        {"2-28-2023", "3-1-2023", 2},
        // Whole years between count their leap days.
        {"1-1-2023", "1-1-2025", 732},
        {"", "3-1-2023", 0},
        {"2-28", "3-1-2023", 0},
    };
    const sys::SystemTime today{2030, 6, 0, 15, 0, 0, 0, 0};
    for (const Case& c : cases)
        EXPECT_EQ(CountDays(ParseReportDate(c.start), ReferenceDate(c.reference, today)), c.days)
            << c.start << " to " << c.reference;
    // An empty report date counts to today.
    EXPECT_EQ(CountDays(ParseReportDate("6/14/2030"), ReferenceDate("", today)), 2);
}

TEST(MorningReportTexts, NewReportTimeAndDate)
{
    const auto at = [](uint16_t hour) { return sys::SystemTime{2024, 3, 0, 7, hour, 5, 0, 0}; };
    EXPECT_EQ(ReportTimeText(at(0)), "12:05 AM");
    EXPECT_EQ(ReportTimeText(at(12)), "12:05 PM");
    EXPECT_EQ(ReportTimeText(at(13)), " 1:05 PM");
    EXPECT_EQ(ReportDateText(at(9)), " 3-7-2024");
}

} // namespace
} // namespace morning_report_texts_test

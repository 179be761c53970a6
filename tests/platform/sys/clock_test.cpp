/*
 * Checks the replaceable clock and the conversion of seconds since 1970 to calendar fields. While
 * a FakeClock lives, LocalTime, MonotonicMilliseconds and Sleep all work on its time; once it
 * ends, the clock that was in force before answers again. Zone-dependent cases set TZ and call
 * tzset before converting.
 */
#include "SysSandbox.h"

#include "platform/sys/Clock.h"

#include <ctime>
#include <gtest/gtest.h>

namespace {

bool Same(const sys::SystemTime& a, const sys::SystemTime& b)
{
    return a.year == b.year && a.month == b.month && a.dayOfWeek == b.dayOfWeek && a.day == b.day &&
           a.hour == b.hour && a.minute == b.minute && a.second == b.second && a.milliseconds == b.milliseconds;
}

TEST(Clock, FakeTimeIsAnsweredUntilTheFakeEnds)
{
    // The third field is the day of the week counted from Sunday as 0, so 4 is Thursday, 29
    // February 2024.
    const sys::SystemTime midnight{2024, 2, 4, 29, 0, 5, 0, 0};
    const sys::SystemTime noon{2024, 2, 4, 29, 12, 0, 30, 250};
    {
        sys::FakeClock clock(midnight);
        EXPECT_TRUE(Same(sys::LocalTime(), midnight));
        {
            sys::FakeClock inner(noon);
            EXPECT_TRUE(Same(sys::LocalTime(), noon));
        }
        EXPECT_TRUE(Same(sys::LocalTime(), midnight));
        clock.Set(noon);
        EXPECT_TRUE(Same(sys::LocalTime(), noon));
    }
    const sys::SystemTime now = sys::LocalTime();
    EXPECT_GE(now.year, 2024);
    EXPECT_FALSE(Same(now, noon));
}

struct LocalCase {
    const char* zone;
    std::int64_t seconds;
    sys::SystemTime expected;
};

TEST(Clock, ToLocalTimeFillsEveryFieldInTheLocalZone)
{
    // 951782400 is midnight UTC on 29 February 2000, and the added terms bring it to 23:59:58.
    // "EST5" is five hours behind UTC, so second 0 falls at 19:00 on the last day of 1969.
    const LocalCase cases[] = {
        {"UTC0", 0, {1970, 1, 4, 1, 0, 0, 0, 0}},
        {"UTC0", 951782400 + 23 * 3600 + 59 * 60 + 58, {2000, 2, 2, 29, 23, 59, 58, 0}},
        {"EST5", 0, {1969, 12, 3, 31, 19, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        ScopedEnv zone("TZ", c.zone);
        tzset();
        EXPECT_TRUE(Same(sys::ToLocalTime(c.seconds), c.expected)) << c.zone << " " << c.seconds;
    }
    // The loop's last ScopedEnv has ended by now, so the C library must read TZ again or later
    // conversions would stay in the last case's zone.
    tzset();
    EXPECT_EQ(sys::ToLocalTime(0, 999).milliseconds, 999);
}

TEST(Clock, FakeMillisecondsFollowSetAdvanceAndSleepAcrossMidnightAndMonthEnds)
{
    sys::FakeClock clock({2024, 2, 4, 29, 23, 59, 59, 900});
    const std::int64_t start = sys::MonotonicMilliseconds();
    // 59.900 s plus 0.150 s is 60.050 s, which carries through minute, hour, day and month into
    // Friday 1 March at 50 ms.
    clock.Advance(150);
    EXPECT_EQ(sys::MonotonicMilliseconds() - start, 150);
    EXPECT_TRUE(Same(sys::LocalTime(), {2024, 3, 5, 1, 0, 0, 0, 50}));
    sys::Sleep(125000);
    EXPECT_EQ(sys::MonotonicMilliseconds() - start, 125150);
    EXPECT_TRUE(Same(sys::LocalTime(), {2024, 3, 5, 1, 0, 2, 5, 50}));
    // Going back to the time reached after Advance gives 150 again: the fake count follows the
    // time set, even backwards.
    clock.Set({2024, 3, 5, 1, 0, 0, 0, 50});
    EXPECT_EQ(sys::MonotonicMilliseconds() - start, 150);
}

TEST(Clock, RealMillisecondsNeverRunBackwards)
{
    const std::int64_t before = sys::MonotonicMilliseconds();
    sys::Sleep(2);
    // Only a lower bound is checked, since a sleep may last longer than asked.
    EXPECT_GE(sys::MonotonicMilliseconds() - before, 2);
}

} // namespace

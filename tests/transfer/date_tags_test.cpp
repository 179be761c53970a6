// The date tag of the day files and logs: written from the window's clock, yesterday's across
// month and year ends, and read back from a file name.
#include <gtest/gtest.h>

#include "platform/sys/Clock.h"
#include "support/PackedValue.h"
#include "TransferFixture.h"

namespace {

struct TagCase {
    sys::SystemTime now;
    bool yesterday;
    const char* tag;
    int day;
};

class MakeDateTag : public TransferFixture, public ::testing::WithParamInterface<TagCase> {};

TEST_P(MakeDateTag, WritesMonthTwoDigitDayAndTwoDigitYear)
{
    const TagCase& c = GetParam();
    sys::FakeClock clock(c.now);
    std::string tag = "old";
    EXPECT_EQ(transfer.MakeDateTag(tag, c.yesterday), c.day);
    EXPECT_EQ(tag, c.tag);
    EXPECT_EQ(Value(store.localTime.day), Value(c.now.day));
    EXPECT_EQ(Value(store.localTime.hour), Value(c.now.hour));
}

INSTANTIATE_TEST_SUITE_P(
    Days, MakeDateTag,
    ::testing::Values(TagCase{{2024, 3, 2, 5, 13, 45, 27, 0}, false, "@3-05-24", 5},
                      TagCase{{2026, 1, 5, 9, 8, 0, 0, 0}, false, "@1-09-26", 9},
                      TagCase{{2026, 12, 5, 25, 23, 59, 59, 0}, false, "@12-25-26", 25},
                      TagCase{{2026, 1, 6, 10, 0, 0, 1, 0}, true, "@1-09-26", 9},
                      // Yesterday of the first of a month is the last day of the month before.
                      TagCase{{2024, 3, 5, 1, 6, 0, 0, 0}, true, "@2-29-24", 29},
                      TagCase{{2026, 1, 4, 1, 6, 0, 0, 0}, true, "@12-31-25", 31}));

struct ParseCase {
    const char* name;
    int result;
    int month;
    int day;
    int year;
};

class ParseDateTag : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseDateTag, ReadsTheNumbersBetweenTheAtSignAndTheExtension)
{
    const ParseCase& c = GetParam();
    int month = -1, day = -1, year = -1;
    EXPECT_EQ(WellTransfer::ParseDateTag(c.name, month, day, year), c.result);
    if (c.result == 0)
        return;
    EXPECT_EQ(month, c.month);
    EXPECT_EQ(day, c.day);
    EXPECT_EQ(year, c.year);
}

INSTANTIATE_TEST_SUITE_P(Names, ParseDateTag,
                         ::testing::Values(ParseCase{"WELL7@12-25-26.wit", 1, 12, 25, 26},
                                           ParseCase{"chartW@3-05-24.cht", 1, 3, 5, 24},
                                           ParseCase{"", 0, 0, 0, 0},
                                           ParseCase{"WELL7.wit", 0, 0, 0, 0}));

} // namespace

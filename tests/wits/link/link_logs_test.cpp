// The links' day logs as a part writes them through the open well and the clock it is handed:
// the last second of a day and the first of the next go to two files.
#include <gtest/gtest.h>

#include <string>

#include "support/files/TempWellFolder.h"
#include "support/services/FakeLocalClock.h"
#include "support/services/FakeWellSession.h"
#include "wits/link/LinkLogs.h"

namespace {

class LinkLogs : public ::testing::Test {
protected:
    LinkLogs() { well.store.dataFolder = data.Path(); }

    TempWellFolder data;
    FakeWellSession well;
    FakeLocalClock clock{{2024, 12, 2, 31, 23, 59, 59, 0}};
};

TEST_F(LinkLogs, TheTurnOfTheYearStartsTheNextDaysFiles)
{
    ASSERT_EQ(AppendUnmannedLine(well, clock, "Depth corrected to 5002"), 1);
    const std::string path = LinkTrafficLogPath(well, clock, "tgaWitsData-", true);
    EXPECT_EQ(path, data.File("tgaWitsData-OUT-@12-31-24.txt"));
    ASSERT_EQ(AppendLogLine(path, LinkTrafficLine(clock, "dvstart", "port 3")), 1);

    clock.now = {2025, 1, 3, 1, 0, 0, 0, 0};
    ASSERT_EQ(AppendUnmannedLine(well, clock, "Depth corrected to 5004"), 1);
    EXPECT_EQ(LinkTrafficLogPath(well, clock, "custWitsData-", false),
              data.File("custWitsData-IN-@1-01-25.txt"));

    EXPECT_EQ(data.ReadBytes("unmanned@12-31-24.txt"), "Depth corrected to 5002\r\n\r");
    EXPECT_EQ(data.ReadBytes("unmanned@1-01-25.txt"), "Depth corrected to 5004\r\n\r");
    EXPECT_EQ(data.ReadBytes("tgaWitsData-OUT-@12-31-24.txt"),
              "dvstart at 23:59:59  len=7   port 3\r\n\r");
}

TEST_F(LinkLogs, ALogThatCannotBeOpenedAnswersZero)
{
    well.store.dataFolder = data.File("missing/");
    EXPECT_EQ(AppendUnmannedLine(well, clock, "lost"), 0);
}

} // namespace

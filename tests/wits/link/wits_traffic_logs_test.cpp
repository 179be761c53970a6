// The WITS link's traffic and unmanned logs: one text file per direction and day in the data
// folder, each line closed as a Windows text file closes "\n\r".
#include <gtest/gtest.h>

#include <string>

#include "WitsFixture.h"

namespace {

using WitsTrafficLogs = WitsFixture;

TEST_F(WitsTrafficLogs, EachDirectionHasItsDayFileWithTimeLengthAndStatus)
{
    link().tcpStatusText = "client 1";
    ASSERT_EQ(link().LogTraffic("&&\r\n0110100\r\n!!", false), 1);
    ASSERT_EQ(link().LogTraffic("dvstart", true), 1);
    EXPECT_EQ(temp.ReadBytes("data/witsData--IN@3-05-24.txt"),
              "&&\r\r\n0110100\r\r\n!!at 13:45:27  len=15   client 1\r\n\r");
    EXPECT_EQ(temp.ReadBytes("data/witsData--OUT@3-05-24.txt"),
              "dvstartat 13:45:27  len=7   client 1\r\n\r");
}

TEST_F(WitsTrafficLogs, ALongTextKeepsItsFirstTenThousandCharacters)
{
    const std::string text(12000, 'x');
    ASSERT_EQ(link().LogTraffic(text, true), 1);
    const std::string log = temp.ReadBytes("data/witsData--OUT@3-05-24.txt");
    EXPECT_EQ(log, std::string(10000, 'x') + "at 13:45:27  len=12000   \r\n\r");
}

TEST_F(WitsTrafficLogs, TheUnmannedLogAppendsEachText)
{
    ASSERT_EQ(link().LogUnmanned("Depth corrected to 5002"), 1);
    ASSERT_EQ(link().LogUnmanned("Depth corrected to 5004"), 1);
    EXPECT_EQ(temp.ReadBytes("data/unmanned@3-05-24.txt"),
              "Depth corrected to 5002\r\n\rDepth corrected to 5004\r\n\r");
}

TEST_F(WitsTrafficLogs, AnUnwritableLogAnswersZero)
{
    store.dataFolder = temp.File("missing/");
    EXPECT_EQ(link().LogTraffic("text", false), 0);
}

} // namespace

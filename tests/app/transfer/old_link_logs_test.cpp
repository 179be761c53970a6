// The WITS link's text logs of days gone by, deleted in the data folder the transfer fixture
// lays out.
#include <string>
#include <vector>

#include "WindowTransferFixture.h"
#include "platform/sys/Clock.h"

namespace {

using NameList = std::vector<std::string>;

TEST_F(WindowTransferFixture, OldLinkLogsGoAndTodaysAndYesterdaysStayOnTheFirstOfAMonth)
{
    const sys::FakeClock clock({2026, 3, 0, 1, 9, 30, 0, 0});
    EXPECT_EQ(window.acquisition.DeleteOldWitsTextFiles(), 0) << "no text file";

    temp.Touch({"data/witsData--IN@3-01-26.txt", "data/witsData--OUT@2-28-26.txt",
           "data/witsData--IN@2-27-26.txt", "data/ERROR@2-27-26.txt",
           "data/CustWitsData@2-20-26.txt", "data/notes@2-27-26.txt"});
    EXPECT_EQ(window.acquisition.DeleteOldWitsTextFiles(), 1);
    EXPECT_EQ(temp.Names("data"), (NameList{"archives", "backup", "chart", "notes@2-27-26.txt", "sendfile",
                                    "wits", "witsData--IN@3-01-26.txt",
                                    "witsData--OUT@2-28-26.txt"}));
}

} // namespace

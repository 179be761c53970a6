// Today's day files, as the window names them, copied to the send folder.
#include "WindowTransferFixture.h"
#include "platform/sys/Clock.h"

namespace {

using NameList = std::vector<std::string>;

TEST_F(WindowTransferFixture, TodaysDayFilesAndIncomingLogGoToTheSendFolder)
{
    // The fourth field is the day, so this clock reads 3 March 2026, 14:00, which gives the
    // "@3-03-26" in the file names below.
    const sys::FakeClock clock({2026, 3, 0, 3, 14, 0, 0, 0});
    window.wellFolder = window.dataFolder; // as in drilling mode
    temp.WriteBytes("data/witsData--IN@3-03-26.txt", "log");
    temp.WriteBytes("data/wits/test@3-03-26.wit", "wits");
    temp.WriteBytes("data/chart/test@3-03-26.cht", "chart");
    // The day before's chart, in the same folder, must be left out of the exact list compared
    // below.
    temp.WriteBytes("data/chart/test@3-02-26.cht", "yesterday");

    EXPECT_EQ(window.transfer.CopyWitsLogToSendFolder(), 1);
    EXPECT_EQ(window.transfer.CopyWitsDayFileToSendFolder(), 1);
    EXPECT_EQ(window.transfer.CopyChartDayFileToSendFolder(), 1);
    EXPECT_EQ(temp.Names("data/sendfile"),
              (NameList{"test@3-03-26.cht", "test@3-03-26.wit", "witsData--IN@3-03-26.txt"}));
    // The bytes tell today's chart from the other day's, which holds "yesterday".
    EXPECT_EQ(temp.ReadBytes("data/sendfile/test@3-03-26.cht"), "chart");

    // No "other@3-03-26.wit" was written, so the next copy has no source file.
    window.wellBaseName = "other";
    EXPECT_EQ(window.transfer.CopyWitsDayFileToSendFolder(), 1) << "a missing day file is no error";
}

} // namespace

// Chart files moved to the dated name of today's chart file, on real files.
#include "TransferFixture.h"

namespace {

class DatedFiles : public TransferFixture {
protected:
    // A fixed name for today's chart file keeps the expected destination independent of the day
    // the test runs.
    DatedFiles() { peers.chartDayFile = temp.File("data/chart/test@3-01-26.cht"); }
};

TEST_F(DatedFiles, AChartFileMovesToTodaysNameOrBesideItWhenThatIsTaken)
{
    temp.WriteBytes("data/test@3-01-26.cht", "first");
    EXPECT_EQ(transfer.MoveToDatedChartFile(temp.File("data/test@3-01-26.cht")), 1);
    EXPECT_EQ(temp.ReadBytes("data/chart/test@3-01-26.cht"), "first");
    EXPECT_FALSE(temp.Exists("data/test@3-01-26.cht"));

    // The target is taken now: the file there must survive, and the newcomer gets -1 before its
    // extension.
    temp.WriteBytes("data/test@3-01-26.cht", "second");
    EXPECT_EQ(transfer.MoveToDatedChartFile(temp.File("data/test@3-01-26.cht")), 1);
    EXPECT_EQ(temp.ReadBytes("data/chart/test@3-01-26.cht"), "first");
    EXPECT_EQ(temp.ReadBytes("data/chart/test@3-01-26-1.cht"), "second");
    EXPECT_FALSE(temp.Exists("data/test@3-01-26.cht"));

    // A missing source also answers 1, so the answer does not tell whether a file was moved.
    EXPECT_EQ(transfer.MoveToDatedChartFile(temp.File("data/test@3-01-26.cht")), 1)
        << "none left";
    EXPECT_TRUE(Journal().empty());
}

TEST_F(DatedFiles, AMoveThatFailsKeepsTheSourceAndIsJournalled)
{
    // Without the chart folder the move must fail. The answer is still 1, so the kept source and
    // the journal line are what show it.
    ASSERT_TRUE(sys::RemoveFolder(temp.File("data/chart")));
    temp.WriteBytes("data/test@3-01-26.cht", "samples");
    EXPECT_EQ(transfer.MoveToDatedChartFile(temp.File("data/test@3-01-26.cht")), 1);
    EXPECT_EQ(temp.ReadBytes("data/test@3-01-26.cht"), "samples");
    EXPECT_NE(Journal().find("Dated file not made, " + temp.File("data/test@3-01-26.cht") + " kept"),
              std::string::npos)
        << Journal();
}

} // namespace

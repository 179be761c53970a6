// A rig restarted mid-well: the window's opening takes drilling up again, and its own package
// command builds the update packages at the interval the Web Update set-up stored.
#include <gtest/gtest.h>

#include "app/acquisition/drilling/DrillingFixture.h"
#include "wellfile/datafolder/REMOTEMONCFG.h"

namespace {

// The test saves a transfer set-up through the window, then opens a well whose settings already
// have drilling mode on, so drilling and its package values must come from the opening alone.
// DrillTo then advances the log one foot at a time, so that no package interval is jumped over.
class PackagesAfterRestart : public DrillingFixture {
protected:
    void DrillTo(int32_t depth)
    {
        while (window_->currentDepth < depth)
            DrillFoot();
    }
};

TEST_F(PackagesAfterRestart, ARigRestartGoesOnSendingUpdatePackagesAtTheStoredInterval)
{
    REMOTEMONCFG link{};
    link.sendInDrillingMode = 1;
    link.updateInterval = 10;
    link.feetToSend = 50;
    (void)sys::CreateFolders(temp_.File("program/sendfile"));
    (void)sys::CreateFolders(temp_.File("office"));
    SetFixedText(link.destinationFolder, temp_.File("office/"));
    ASSERT_EQ(window_->SaveTransferSettings(link), 1);
    WELLSETTINGS settings{};
    settings.drillingModeOn = 1;
    window_->acquisition.services = std::make_unique<WindowDrillingServices>(*window_);

    Open(MakeWell("well", settings));

    ASSERT_TRUE(window_->drillingMode) << "the opening restores drilling mode";
    EXPECT_EQ(Drilling().updatePackageIntervalFt, 10);
    EXPECT_EQ(Drilling().packageFeetToSend, 50);
    // Nine feet is one short of the interval of 10, so a package found here would have been built
    // too early.
    DrillTo(kEnd + 9);
    EXPECT_FALSE(sys::Exists(DataFile("sendfile/remote/well.DV_")));
    DrillFoot();
    EXPECT_TRUE(sys::Exists(DataFile("sendfile/remote/well.DV_")))
        << "at the tenth foot the update package is built";
    // A record covers two feet: 50 / 2 = 25 steps, and counting both ends gives 26 records.
    EXPECT_EQ(temp_.ReadRecords<RECORD>("program/sendfile/well.501").size(), 26u)
        << "with the last 50 ft of records";
}

} // namespace

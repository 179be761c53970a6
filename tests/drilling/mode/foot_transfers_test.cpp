/*
 * Drills a test well foot by foot and checks what the feet hand on: backups, packages, mirrors and
 * the zero-lag notice. StartDrilling opens a well ending at a chosen depth, turns drilling on and
 * empties the service call log, so that what the log holds later came from the drilled feet.
 * DrillTo supplies those feet, and CallsStartingWith picks one kind of call out of the log so that
 * other transfers do not disturb the comparison.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "DrillingRigFixture.h"
#include "drilling/mode/BackupButton.h"

namespace {

class FootTransfers : public DrillingRigFixture {
protected:
    void StartDrilling(int32_t end, const WELLSETTINGS& settings = {})
    {
        Open(MakeWell("well", settings, end));
        SwitchDrillingOn();
        ASSERT_TRUE(DrillingOn());
        services_->calls.clear();
    }

    // Drills nothing when the well is already at or below the depth. The loop ends only because a
    // foot moves currentDepth on, so drilling must be running.
    void DrillTo(int32_t depth)
    {
        while (rig_.store.currentDepth < depth)
            DrillFoot();
    }

    // The prefix is matched at position 0 only, and the calls keep the order in which they were
    // made.
    std::vector<std::string> CallsStartingWith(const std::string& prefix) const
    {
        std::vector<std::string> found;
        std::copy_if(services_->calls.begin(), services_->calls.end(), std::back_inserter(found),
                     [&](const std::string& call) { return call.rfind(prefix, 0) == 0; });
        return found;
    }
};

TEST_F(FootTransfers, EveryHundredFeetABackupThatSucceedsBecomesTheLastBackup)
{
    StartDrilling(5090);
    DrillTo(5102);
    EXPECT_EQ(CallsStartingWith("backup"), std::vector<std::string>{"backup Auto 5100"});
    EXPECT_EQ(rig_.acquisition.lastBackupDepth, 5100);
    EXPECT_EQ(rig_.acquisition.backupButton, nullptr);
}

TEST_F(FootTransfers, UnmannedEveryTwoHundredFeetBacksUpWithoutTakingTheDepth)
{
    WELLSETTINGS settings{};
    settings.unmannedMode = 1;
    StartDrilling(5190, settings);
    const int32_t before = rig_.acquisition.lastBackupDepth;
    DrillTo(5200);
    // 5200 is a multiple of 100 as well as of 200, so the single entry also shows that no
    // hundred-foot backup ran beside this one.
    EXPECT_EQ(CallsStartingWith("backup"), std::vector<std::string>{"backup AUTO 5200"});
    EXPECT_EQ(rig_.acquisition.lastBackupDepth, before);
}

TEST_F(FootTransfers, PackagesAndMirrorsGoOnlyAtEvenMultiplesOfTheirIntervals)
{
    StartDrilling(kEnd);
    services_->sendsPackages = true;
    // The multiples of 5 that are even are the multiples of 10, so 5005, 5015 and 5025 send no
    // package.
    Drilling().updatePackageIntervalFt = 5;
    services_->liveUpdateStepFt = 15;
    DrillTo(5031);
    EXPECT_EQ(CallsStartingWith("package"),
              (std::vector<std::string>{"package 5010", "package 5020", "package 5030"}));
    EXPECT_EQ(CallsStartingWith("mirror"), std::vector<std::string>{"mirror .dvw 5010"})
        << "5025 is odd: the mirror waits for 5040";
}

TEST_F(FootTransfers, AZeroLagTimeIsToldEveryTenFeet)
{
    StartDrilling(kEnd);
    rig_.acquisition.warnLagAtNextFoot = false;
    Drilling().rigClock->lagTime = 0;
    DrillTo(5009);
    EXPECT_TRUE(rig_.notices.messages.empty());

    // This foot reaches 5010, the first multiple of ten after the silent feet.
    DrillFoot();
    ASSERT_EQ(rig_.notices.messages.size(), 1u);
    EXPECT_EQ(rig_.notices.messages.back(),
              "LAGTIME IS ZERO. SO GAS WILL NOT BE LAGGED.\nGO TO LAG CALCULATOR AND ENTER A VALID "
              "LAGTIME,\nOR FILL OUT LAG INFORMATION AND CLICK CALCULATE");

    rig_.notices.messages.clear();
    rig_.acquisition.lagDialogOpen = true;
    DrillTo(5020);
    EXPECT_TRUE(rig_.notices.messages.empty()) << "not while the lag calculator is open";
}

TEST_F(FootTransfers, AFailedBackupShowsTheButtonAndAClickRemovesIt)
{
    StartDrilling(5090);
    services_->backupSucceeds = false;
    // Read before the failure, because a failed backup must leave this depth alone and the
    // button's caption still quotes it.
    const int32_t lastBackup = rig_.acquisition.lastBackupDepth;
    DrillTo(5100);

    ASSERT_NE(rig_.acquisition.backupButton, nullptr);
    EXPECT_TRUE(rig_.acquisition.backupButton->Visible());
    EXPECT_EQ(rig_.acquisition.backupButton->Caption(),
              FormatText("Last Full Back Up = %d", lastBackup));
    ASSERT_FALSE(rig_.notices.messages.empty());
    EXPECT_EQ(rig_.notices.messages.back().rfind("BACKUP TO ", 0), 0u);
    EXPECT_EQ(rig_.acquisition.lastBackupDepth, lastBackup);

    rig_.acquisition.CmBackupButton();
    EXPECT_EQ(rig_.acquisition.backupButton, nullptr);
}

} // namespace

#include <gtest/gtest.h>

#include <algorithm>

#include "DrillingFixture.h"
#include "app/dialogs/DV_MESSAGE_DLG.h"
#include "drilling/mode/BackupButton.h"
#include "wellfile/datafolder/REMOTEMONCFG.h"

namespace {

class FootTransfers : public DrillingFixture {
protected:
    void StartDrilling(int32_t end, const WELLSETTINGS& settings = {})
    {
        Open(MakeWell("well", settings, end));
        window_->CmDrilling();
        ASSERT_TRUE(window_->drillingMode);
        services_->calls.clear();
    }

    void DrillTo(int32_t depth)
    {
        while (window_->currentDepth < depth)
            DrillFoot();
    }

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
    EXPECT_EQ(window_->acquisition.lastBackupDepth, 5100);
    EXPECT_EQ(window_->acquisition.backupButton, nullptr);
}

TEST_F(FootTransfers, UnmannedEveryTwoHundredFeetBacksUpWithoutTakingTheDepth)
{
    WELLSETTINGS settings{};
    settings.unmannedMode = 1;
    StartDrilling(5190, settings);
    const int32_t before = window_->acquisition.lastBackupDepth;
    DrillTo(5200);
    EXPECT_EQ(CallsStartingWith("backup"), std::vector<std::string>{"backup AUTO 5200"});
    EXPECT_EQ(window_->acquisition.lastBackupDepth, before);
}

TEST_F(FootTransfers, PackagesAndMirrorsGoOnlyAtEvenMultiplesOfTheirIntervals)
{
    StartDrilling(kEnd);
    window_->transfer.sendInDrillingMode = true;
    Drilling().updatePackageIntervalFt = 5;
    window_->liveUpdateOn = true;
    window_->liveUpdateIntervalFt = 15;
    DrillTo(5031);
    EXPECT_EQ(CallsStartingWith("package"),
              (std::vector<std::string>{"package 5010", "package 5020", "package 5030"}));
    EXPECT_EQ(CallsStartingWith("mirror"), std::vector<std::string>{"mirror .dvw 5010"})
        << "5025 is odd: the mirror waits for 5040";
}

// A rig restarted mid-well: the well reopens drilling and its packages go on at the interval the
// Web Update set-up stored, built by the window's own package command.
TEST_F(FootTransfers, ARigRestartGoesOnSendingUpdatePackagesAtTheStoredInterval)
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
    DrillTo(kEnd + 9);
    EXPECT_FALSE(sys::Exists(DataFile("sendfile/remote/well.DV_")));
    DrillFoot();
    EXPECT_TRUE(sys::Exists(DataFile("sendfile/remote/well.DV_")))
        << "at the tenth foot the update package is built";
    EXPECT_EQ(temp_.ReadRecords<RECORD>("program/sendfile/well.501").size(), 26u)
        << "with the last 50 ft of records";
}

TEST_F(FootTransfers, AZeroLagTimeIsToldEveryTenFeet)
{
    StartDrilling(kEnd);
    window_->acquisition.warnLagAtNextFoot = false;
    Drilling().rigClock->lagTime = 0;
    DrillTo(5009);
    EXPECT_EQ(window_->messageWindow, nullptr);

    DrillFoot();
    ASSERT_NE(window_->messageWindow, nullptr);
    EXPECT_EQ(window_->acquisition.messageText,
              "LAGTIME IS ZERO. SO GAS WILL NOT BE LAGGED.\nGO TO LAG CALCULATOR AND ENTER A VALID "
              "LAGTIME,\nOR FILL OUT LAG INFORMATION AND CLICK CALCULATE");

    window_->messageWindow.reset();
    window_->acquisition.lagDialogOpen = true;
    DrillTo(5020);
    EXPECT_EQ(window_->messageWindow, nullptr) << "not while the lag calculator is open";
}

TEST_F(FootTransfers, AFailedBackupShowsTheButtonAndAClickRemovesIt)
{
    StartDrilling(5090);
    services_->backupSucceeds = false;
    const int32_t lastBackup = window_->acquisition.lastBackupDepth;
    DrillTo(5100);

    ASSERT_NE(window_->acquisition.backupButton, nullptr);
    EXPECT_TRUE(window_->acquisition.backupButton->Visible());
    EXPECT_EQ(window_->acquisition.backupButton->Caption(),
              FormatText("Last Full Back Up = %d", lastBackup));
    ASSERT_NE(window_->messageWindow, nullptr);
    EXPECT_EQ(window_->acquisition.messageText.rfind("BACKUP TO ", 0), 0u);
    EXPECT_EQ(window_->acquisition.lastBackupDepth, lastBackup);

    window_->EvCommand(BackupButton::kCommandId);
    EXPECT_EQ(window_->acquisition.backupButton, nullptr);
}

} // namespace

// The game port's switches in drilling mode, written as the joystick driver's records into the
// device that drilling mode opened.
#include <gtest/gtest.h>

#include "GamePortFixture.h"
#include "drilling/lag/STROKES.h"
#include "wellfile/records/ExtChannels.h"

namespace {

class GamePortDevice : public GamePortFixture {
protected:
    void SetUp() override
    {
        StartDrilling();
        ASSERT_TRUE(window_->acquisition.gamePortCaptured);
        ASSERT_TRUE(device_.Open());
    }
};

TEST_F(GamePortDevice, OnePressMarksOneFootAndHoldingMarksNoMore)
{
    ASSERT_TRUE(Switch(1, true));
    EXPECT_EQ(window_->currentDepth, kEnd + 1) << "the press drills its foot at once";
    RunTicks(1);
    EXPECT_EQ(window_->currentDepth, kEnd + 1);

    // Held: the device says the same again and the stick moves; then button 2 goes down.
    ASSERT_TRUE(device_.Button(1, true));
    ASSERT_TRUE(device_.Axis(0, 1200));
    ASSERT_TRUE(Switch(2, true));
    RunTicks(1);
    EXPECT_EQ(window_->currentDepth, kEnd + 1);
}

TEST_F(GamePortDevice, ASwitchBouncingWithinOneTickIsOneFootAndTheNextTicksPressAnother)
{
    ASSERT_TRUE(Switch(1, true));
    ASSERT_TRUE(Switch(1, false));
    ASSERT_TRUE(Switch(1, true));
    EXPECT_EQ(window_->currentDepth, kEnd + 1);
    RunTicks(1);
    ASSERT_TRUE(Switch(1, false));
    ASSERT_TRUE(Switch(1, true));
    EXPECT_EQ(window_->currentDepth, kEnd + 2);
}

TEST_F(GamePortDevice, ARealPulseEndsAutoDrilling)
{
    Drilling().autoDrill = true;
    Drilling().autoDrillMinutesPerFoot = 2.5f;
    ASSERT_TRUE(Switch(1, true));
    EXPECT_FALSE(Drilling().autoDrill);
    EXPECT_EQ(Drilling().autoDrillMinutesPerFoot, 0.0f);
}

TEST_F(GamePortDevice, WithDepthFromWitsOnlyTheSamplerAndThePumpsCount)
{
    window_->acquisition.witsLink = std::make_unique<Wits>(*window_);
    window_->acquisition.useWitsDepth = 1;
    window_->acquisition.strokesFromWits = 0;
    window_->acquisition.gasMonitor = std::make_unique<AutoGas>(window_->acquisition, 5);
    window_->acquisition.gasMonitor->step = 3;
    Clock().strokes = std::make_unique<STROKES>(window_->acquisition);
    Drilling().lagData.pumpOnHole[0] = 1;
    // The clock went off bottom behind the toolbar's back: a refresh would show it.
    Clock().offBottom = true;

    ASSERT_TRUE(Switch(1, true));
    EXPECT_EQ(window_->currentDepth, kEnd);
    EXPECT_EQ(Drilling().toolbar->GetText(TOOLBAR::kBottomButton), "On Bottom");

    ASSERT_TRUE(Switch(2, true));
    EXPECT_EQ(window_->acquisition.gasMonitor->step, 1) << "a new analysis cycle";
    ASSERT_TRUE(Switch(3, true));
    EXPECT_EQ(Drilling().pumpStrokePulse[0], 1);
}

TEST_F(GamePortDevice, TheBitOffBottomByTheFeedStopsTheDepthButton)
{
    Drilling().offBottomBySensor = true;
    ASSERT_TRUE(Switch(1, true));
    EXPECT_EQ(window_->currentDepth, kEnd);
}

TEST_F(GamePortDevice, ADeviceThatFailedIsReadAgainAfterTheNextCapture)
{
    ASSERT_TRUE(Switch(1, true));
    RunTicks(1);
    device_.Close();
    ASSERT_TRUE(
        JoystickFifo::WaitUntil([&] { return !window_->acquisition.gamePort->ReadButtons(); }));

    const int32_t renewal = 10 - Drilling().tickCounter % 10;
    RunTicks(renewal);
    ASSERT_TRUE(device_.Open());
    ASSERT_TRUE(Switch(1, true));
    RunTicks(1);
    EXPECT_EQ(window_->currentDepth, kEnd + 2);
}

TEST_F(GamePortDevice, TheModeLetsTheDeviceGo)
{
    window_->CmDrilling();
    ASSERT_FALSE(window_->drillingMode);
    EXPECT_FALSE(window_->acquisition.gamePortCaptured);
    device_.Close();
    EXPECT_FALSE(device_.Open()) << "nothing reads the device any more";
}

class AbsentGamePort : public GamePortFixture {};

TEST_F(AbsentGamePort, DrillingRunsWithoutItAndNoCaptureIsTriedUntilTheModeStops)
{
    NameDevice(temp_.File("js1"));
    StartDrilling();
    EXPECT_FALSE(window_->acquisition.gamePortCaptured);
    EXPECT_TRUE(window_->acquisition.gamePortAbsent);

    // The device appears while the mode runs: nothing opens it.
    JoystickFifo late(temp_.File("js1"));
    RunTicks(25);
    EXPECT_FALSE(late.Open());

    window_->CmDrilling();
    window_->CmDrilling();
    ASSERT_TRUE(window_->drillingMode);
    EXPECT_TRUE(window_->acquisition.gamePortCaptured);
    EXPECT_TRUE(late.Open());
}

} // namespace

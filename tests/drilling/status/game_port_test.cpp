// The game port's switches in drilling mode, written as the joystick driver's records into the
// device that drilling mode opened.
#include <gtest/gtest.h>

#include "GamePortRigFixture.h"
#include "drilling/lag/STROKES.h"
#include "wellfile/records/ExtChannels.h"

namespace {

class GamePortDevice : public GamePortRigFixture {
protected:
    void SetUp() override
    {
        StartDrilling();
        ASSERT_TRUE(rig_.acquisition.gamePortCaptured);
        // The writing end can be opened only while the mode holds the device open for reading, so
        // this comes after StartDrilling.
        ASSERT_TRUE(device_.Open());
    }
};

// A foot comes from the change of button 1 to down, not from its being down. The repeated record,
// the axis move and the press of button 2 all arrive with button 1 still held, so none adds a
// foot.
TEST_F(GamePortDevice, OnePressMarksOneFootAndHoldingMarksNoMore)
{
    ASSERT_TRUE(Switch(1, true));
    EXPECT_EQ(rig_.store.currentDepth, kEnd + 1) << "the press drills its foot at once";
    RunTicks(1);
    EXPECT_EQ(rig_.store.currentDepth, kEnd + 1);

    // Held: the device says the same again and the stick moves; then button 2 goes down.
    ASSERT_TRUE(device_.Button(1, true));
    ASSERT_TRUE(device_.Axis(0, 1200));
    ASSERT_TRUE(Switch(2, true));
    RunTicks(1);
    EXPECT_EQ(rig_.store.currentDepth, kEnd + 1);
}

// Press, release and press inside one tick add a single foot. Once a tick has passed, the switch
// must be released before it can give another press, which brings the depth to kEnd + 2.
TEST_F(GamePortDevice, ASwitchBouncingWithinOneTickIsOneFootAndTheNextTicksPressAnother)
{
    ASSERT_TRUE(Switch(1, true));
    ASSERT_TRUE(Switch(1, false));
    ASSERT_TRUE(Switch(1, true));
    EXPECT_EQ(rig_.store.currentDepth, kEnd + 1);
    RunTicks(1);
    ASSERT_TRUE(Switch(1, false));
    ASSERT_TRUE(Switch(1, true));
    EXPECT_EQ(rig_.store.currentDepth, kEnd + 2);
}

// The pulse clears the rate along with the flag, so the 2.5 minutes per foot do not survive into a
// later automatic run.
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
    rig_.acquisition.witsLink = std::make_unique<Wits>(rig_.acquisition);
    rig_.acquisition.useWitsDepth = 1;
    // A WITS link is present, yet strokes are set to come from the pump switches, which lets
    // button 3 count below.
    rig_.acquisition.strokesFromWits = 0;
    rig_.acquisition.gasMonitor = std::make_unique<AutoGas>(rig_.acquisition, 5);
    rig_.acquisition.gasMonitor->step = 3;
    Clock().strokes = std::make_unique<STROKES>(rig_.acquisition);
    Drilling().lagData.pumpOnHole[0] = 1;
    // The clock went off bottom behind the toolbar's back: a refresh would show it.
    Clock().offBottom = true;

    // Button 1 is ignored altogether here: it adds no foot and does not refresh the toolbar, whose
    // caption stays at "On Bottom" although the clock says otherwise.
    ASSERT_TRUE(Switch(1, true));
    EXPECT_EQ(rig_.store.currentDepth, kEnd);
    EXPECT_EQ(Drilling().toolbar->GetText(TOOLBAR::kBottomButton), "On Bottom");

    ASSERT_TRUE(Switch(2, true));
    EXPECT_EQ(rig_.acquisition.gasMonitor->step, 1) << "a new analysis cycle";
    ASSERT_TRUE(Switch(3, true));
    EXPECT_EQ(Drilling().pumpStrokePulse[0], 1);
}

TEST_F(GamePortDevice, TheBitOffBottomByTheFeedStopsTheDepthButton)
{
    Drilling().offBottomBySensor = true;
    ASSERT_TRUE(Switch(1, true));
    EXPECT_EQ(rig_.store.currentDepth, kEnd);
}

TEST_F(GamePortDevice, ADeviceThatFailedIsReadAgainAfterTheNextCapture)
{
    ASSERT_TRUE(Switch(1, true));
    RunTicks(1);
    device_.Close();
    // The loss of the writer reaches the reading side with a delay, so the test waits until a read
    // really fails before it counts ticks.
    ASSERT_TRUE(
        JoystickFifo::WaitUntil([&] { return !rig_.acquisition.gamePort->ReadButtons(); }));

    // The port is captured again when tickCounter reaches a multiple of 10. At 13 this gives 10 -
    // 3 = 7 ticks; at 20 it gives a full 10, not 0, so a capture is always included.
    const int32_t renewal = 10 - Drilling().tickCounter % 10;
    RunTicks(renewal);
    ASSERT_TRUE(device_.Open());
    ASSERT_TRUE(Switch(1, true));
    RunTicks(1);
    // One foot comes from the press before the failure and one from the press after it.
    EXPECT_EQ(rig_.store.currentDepth, kEnd + 2);
}

TEST_F(GamePortDevice, TheModeLetsTheDeviceGo)
{
    SwitchDrillingOff();
    ASSERT_FALSE(DrillingOn());
    EXPECT_FALSE(rig_.acquisition.gamePortCaptured);
    device_.Close();
    EXPECT_FALSE(device_.Open()) << "nothing reads the device any more";
}

class AbsentGamePort : public GamePortRigFixture {};

TEST_F(AbsentGamePort, DrillingRunsWithoutItAndNoCaptureIsTriedUntilTheModeStops)
{
    // The path is named before the device exists, so the capture at the start finds nothing and
    // marks the port absent.
    NameDevice(temp_.File("js1"));
    StartDrilling();
    EXPECT_FALSE(rig_.acquisition.gamePortCaptured);
    EXPECT_TRUE(rig_.acquisition.gamePortAbsent);

    // The device appears while the mode runs: nothing opens it.
    JoystickFifo late(temp_.File("js1"));
    // 25 ticks span at least two of the ten-tick renewals, so a retry would have opened the device
    // by now.
    RunTicks(25);
    EXPECT_FALSE(late.Open());

    // Stopping and starting gives the port a new chance: the same device that was passed over
    // before is now captured.
    SwitchDrillingOff();
    SwitchDrillingOn();
    ASSERT_TRUE(DrillingOn());
    EXPECT_TRUE(rig_.acquisition.gamePortCaptured);
    EXPECT_TRUE(late.Open());
}

} // namespace

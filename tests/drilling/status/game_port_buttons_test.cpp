// The button words of the game port in drilling mode: which start a gas analysis, which count a
// pump stroke, and the state read when the mode starts.
#include <gtest/gtest.h>

#include "GamePortRigFixture.h"
#include "drilling/lag/STROKES.h"

namespace {

// The low bits of a word say which buttons are down, and the same bits shifted left by 8 say which
// have changed. For button 2 a press is therefore 0x202, a release 0x200, and 0x002 alone is a
// button held without change.
constexpr uint32_t kSamplerDown = 0x002;
constexpr uint32_t kSamplerChanged = 0x200;

// Puts a scripted port in place before drilling starts, so that the mode captures this one and the
// tests can set its buttons, make it fail or take it away.
class GamePortButtons : public GamePortRigFixture {
protected:
    void SetUp() override
    {
        auto port = std::make_unique<input::ScriptedGamePort>();
        // The pointer is taken before the move. The acquisition owns the port from then on, and
        // port_ is valid only as long as it keeps that port.
        port_ = port.get();
        rig_.acquisition.gamePort = std::move(port);
        StartDrilling();
    }

    input::ScriptedGamePort* port_ = nullptr;
};

// One word sent to one type of instrument. Type 0 starts a cycle on the press and on the release
// of the sampler switch, type 5 on the press only. The words for type 8 leave the sampler's
// changed bit clear and start nothing.
struct SamplerCase {
    int32_t instrumentType;
    uint32_t word;
    bool triggers;
};

class SamplerTrigger : public GamePortButtons,
                       public ::testing::WithParamInterface<SamplerCase> {};

TEST_P(SamplerTrigger, StartsAnAnalysisCycleAsTheInstrumentTakesTheSwitch)
{
    const SamplerCase& c = GetParam();
    rig_.acquisition.gasMonitor =
        std::make_unique<AutoGas>(rig_.acquisition, c.instrumentType);
    // Any step other than 1 would do: a started cycle goes back to step 1, so a step still at 4
    // means the word was passed over.
    rig_.acquisition.gasMonitor->step = 4;
    Message(c.word);
    EXPECT_EQ(rig_.acquisition.gasMonitor->step, c.triggers ? 1 : 4);
}

INSTANTIATE_TEST_SUITE_P(
    Words, SamplerTrigger,
    ::testing::Values(SamplerCase{0, kSamplerDown | kSamplerChanged, true},
                      SamplerCase{0, kSamplerChanged, true},            // a release
                      SamplerCase{0, kSamplerDown | 0x101, false},      // held, button 1 changed
                      SamplerCase{5, kSamplerDown | kSamplerChanged, true},
                      SamplerCase{5, kSamplerChanged, false},
                      SamplerCase{8, kSamplerDown | 0x401 | 0x4, false},
                      SamplerCase{8, 0x100, false}));

// The first press turns the request into active learning and uses the request up. The next press
// finds no request and ends the learning.
TEST_F(GamePortButtons, TheTriggerStartsTheLearningThatTheGasSetupAskedFor)
{
    rig_.acquisition.gasMonitor = std::make_unique<AutoGas>(rig_.acquisition, 5);
    AutoGas& monitor = *rig_.acquisition.gasMonitor;
    monitor.learningRequested = true;
    Message(kSamplerDown | kSamplerChanged);
    EXPECT_TRUE(monitor.learningActive);
    EXPECT_FALSE(monitor.learningRequested);

    // The release starts nothing on instrument type 5; it makes the word after it a new press.
    Message(kSamplerChanged);
    Message(kSamplerDown | kSamplerChanged);
    EXPECT_FALSE(monitor.learningActive) << "not asked again: learning ends";
}

// pulses is the whole pumpStrokePulse array expected after a single message. Button 3 counts for
// pump index 0 and button 4 for index 1, so their presses are 0x404 and 0x808.
struct PumpCase {
    bool counter;
    bool pump1OnHole;
    bool pump2OnHole;
    bool witsStrokes;
    uint32_t word;
    std::array<int32_t, 3> pulses;
};

class PumpPulses : public GamePortButtons, public ::testing::WithParamInterface<PumpCase> {};

TEST_P(PumpPulses, CountOnlyForAPumpOnTheHoleWithTheCounterAndNoWitsStrokes)
{
    const PumpCase& c = GetParam();
    if (c.counter)
        Clock().strokes = std::make_unique<STROKES>(rig_.acquisition);
    Drilling().lagData.pumpOnHole[0] = c.pump1OnHole ? 1 : 0;
    Drilling().lagData.pumpOnHole[1] = c.pump2OnHole ? 1 : 0;
    if (c.witsStrokes) {
        // The flag needs a link beside it, since a message that finds no WITS link sets
        // strokesFromWits back to 0.
        rig_.acquisition.witsLink = std::make_unique<Wits>(rig_.acquisition);
        rig_.acquisition.strokesFromWits = 1;
    }
    Message(c.word);
    EXPECT_EQ(Drilling().pumpStrokePulse, c.pulses);
}

// In 0x10C buttons 3 and 4 are down but the change is button 1's, so no stroke counts. In 0x80C
// button 4 is pressed while button 3 is held: pump 2 is off the hole and pump 1 has no new press,
// so both stay at 0.
INSTANTIATE_TEST_SUITE_P(
    Words, PumpPulses,
    ::testing::Values(PumpCase{true, true, true, false, 0x404, {1, 0, 0}},
                      PumpCase{true, true, true, false, 0x808, {0, 1, 0}},
                      PumpCase{true, true, true, false, 0x400, {0, 0, 0}},      // a release
                      PumpCase{true, true, true, false, 0x10C, {0, 0, 0}},      // both held
                      PumpCase{true, false, true, false, 0x404, {0, 0, 0}},
                      PumpCase{true, true, false, false, 0x80C, {0, 0, 0}},
                      PumpCase{false, true, true, false, 0x404, {0, 0, 0}},
                      PumpCase{true, true, true, true, 0x404, {0, 0, 0}}));

TEST_F(GamePortButtons, WithoutAWitsLinkStrokesNoLongerComeFromWits)
{
    rig_.acquisition.strokesFromWits = 1;
    Message(0x101);
    EXPECT_EQ(rig_.acquisition.strokesFromWits, 0);
}

TEST_F(GamePortButtons, ThePortsButtonsAreReadWhenTheModeStarts)
{
    // The mode must stop first, because the buttons set below are to be found by the read at its
    // next start.
    SwitchDrillingOff();
    port_->Set(2, true);
    port_->Set(4, true);
    SwitchDrillingOn();
    ASSERT_TRUE(DrillingOn());
    // Buttons are numbered from 1, so button 2 gives 0x2 and button 4 gives 0x8, together 0xA. No
    // changed bits are set, and a button already down at the start does not look like a press.
    EXPECT_EQ(rig_.acquisition.gamePortButtons, 0xAu);
    EXPECT_EQ(rig_.acquisition.ReadGamePortButtons(), 0xAu);
}

// Keeping the last word means a failed read is not taken for the release of button 3. The read
// that fails also captures the port once more, so the following one succeeds.
TEST_F(GamePortButtons, AFailedReadCapturesThePortAgainAndKeepsTheLastWord)
{
    port_->Set(3, true);
    ASSERT_EQ(rig_.acquisition.ReadGamePortButtons(), 0x4u);
    const int captures = port_->captures;
    port_->Fail();
    EXPECT_EQ(rig_.acquisition.ReadGamePortButtons(), 0x4u);
    EXPECT_EQ(port_->captures, captures + 1);
    EXPECT_TRUE(port_->ReadButtons().has_value()) << "the capture opened it again";
}

// An absent port costs one capture at the start. The read of the buttons that follows must not add
// a second, as a failed read on a present port would.
TEST_F(GamePortButtons, AnAbsentPortIsNotCapturedByTheStartRead)
{
    SwitchDrillingOff();
    port_->present = false;
    const int captures = port_->captures;
    SwitchDrillingOn();
    EXPECT_TRUE(rig_.acquisition.gamePortAbsent);
    EXPECT_EQ(port_->captures, captures + 1) << "only the mode's own capture";
}

TEST_F(GamePortButtons, AMessageAfterTheModeEndedIsIgnored)
{
    SwitchDrillingOff();
    Message(0x101);
    EXPECT_EQ(rig_.acquisition.driller, nullptr);
}

} // namespace

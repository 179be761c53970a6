// The button words of the game port in drilling mode: which start a gas analysis, which count a
// pump stroke, and the state read when the mode starts.
#include <gtest/gtest.h>

#include "GamePortFixture.h"
#include "drilling/lag/STROKES.h"

namespace {

constexpr uint32_t kSamplerDown = 0x002;
constexpr uint32_t kSamplerChanged = 0x200;

class GamePortButtons : public GamePortFixture {
protected:
    void SetUp() override
    {
        auto port = std::make_unique<input::ScriptedGamePort>();
        port_ = port.get();
        window_->acquisition.gamePort = std::move(port);
        StartDrilling();
    }

    // The word as a message of the port delivers it.
    void Message(uint32_t word)
    {
        window_->Dispatch(WindowMessage{(word & 0xF) != 0 ? MM_JOY1BUTTONDOWN : MM_JOY1BUTTONUP,
                                        word, 0});
    }

    input::ScriptedGamePort* port_ = nullptr;
};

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
    window_->acquisition.gasMonitor =
        std::make_unique<AutoGas>(window_->acquisition, c.instrumentType);
    window_->acquisition.gasMonitor->step = 4;
    Message(c.word);
    EXPECT_EQ(window_->acquisition.gasMonitor->step, c.triggers ? 1 : 4);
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

TEST_F(GamePortButtons, TheTriggerStartsTheLearningThatTheGasSetupAskedFor)
{
    window_->acquisition.gasMonitor = std::make_unique<AutoGas>(window_->acquisition, 5);
    AutoGas& monitor = *window_->acquisition.gasMonitor;
    monitor.learningRequested = true;
    Message(kSamplerDown | kSamplerChanged);
    EXPECT_TRUE(monitor.learningActive);
    EXPECT_FALSE(monitor.learningRequested);

    Message(kSamplerChanged);
    Message(kSamplerDown | kSamplerChanged);
    EXPECT_FALSE(monitor.learningActive) << "not asked again: learning ends";
}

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
        Clock().strokes = std::make_unique<STROKES>(window_->acquisition);
    Drilling().lagData.pumpOnHole[0] = c.pump1OnHole ? 1 : 0;
    Drilling().lagData.pumpOnHole[1] = c.pump2OnHole ? 1 : 0;
    if (c.witsStrokes) {
        window_->acquisition.witsLink = std::make_unique<Wits>(*window_);
        window_->acquisition.strokesFromWits = 1;
    }
    Message(c.word);
    EXPECT_EQ(Drilling().pumpStrokePulse, c.pulses);
}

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
    window_->acquisition.strokesFromWits = 1;
    Message(0x101);
    EXPECT_EQ(window_->acquisition.strokesFromWits, 0);
}

TEST_F(GamePortButtons, ThePortsButtonsAreReadWhenTheModeStarts)
{
    window_->CmDrilling();
    port_->Set(2, true);
    port_->Set(4, true);
    window_->CmDrilling();
    ASSERT_TRUE(window_->drillingMode);
    EXPECT_EQ(window_->acquisition.gamePortButtons, 0xAu);
    EXPECT_EQ(window_->acquisition.ReadGamePortButtons(), 0xAu);
}

TEST_F(GamePortButtons, AFailedReadCapturesThePortAgainAndKeepsTheLastWord)
{
    port_->Set(3, true);
    ASSERT_EQ(window_->acquisition.ReadGamePortButtons(), 0x4u);
    const int captures = port_->captures;
    port_->Fail();
    EXPECT_EQ(window_->acquisition.ReadGamePortButtons(), 0x4u);
    EXPECT_EQ(port_->captures, captures + 1);
    EXPECT_TRUE(port_->ReadButtons().has_value()) << "the capture opened it again";
}

TEST_F(GamePortButtons, AnAbsentPortIsNotCapturedByTheStartRead)
{
    window_->CmDrilling();
    port_->present = false;
    const int captures = port_->captures;
    window_->CmDrilling();
    EXPECT_TRUE(window_->acquisition.gamePortAbsent);
    EXPECT_EQ(port_->captures, captures + 1) << "only the mode's own capture";
}

TEST_F(GamePortButtons, AMessageAfterTheModeEndedIsIgnored)
{
    window_->CmDrilling();
    Message(0x101);
    EXPECT_EQ(window_->acquisition.driller, nullptr);
}

} // namespace

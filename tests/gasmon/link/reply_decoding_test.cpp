// Reply decoding: the register maps per type, the total-gas corrections, the surface-lag delay
// line, and injections seen by a real slave.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "GasMonitorFixture.h"
#include "ModbusSlave.h"
#include "paint/LogPainter.h"
#include "wits/Wits.h"
#include "gasmon/AutoGas.h"
#include "gasmon/GasInstruments.h"
#include "gasmon/analysis/SurfaceLagLine.h"
#include "gasmon/link/ChannelMaps.h"
#include "gasmon/link/TotalGasCorrection.h"

namespace {

using Words = std::array<uint16_t, 24>;

// One row of the table: words are indexed by register number from 0, and channels and co2 are the
// values expected after both MapChannels and ApplyTypeRows have run. The name only labels
// failures.
struct MapCase {
    const char* name;
    int32_t type;
    Words words;
    std::array<float, 4> factors;
    std::array<float, 4> channels;
    float co2;
};

// Words not listed stay 0, so a row names just the registers it needs. The index is not checked
// and must lie in 0..23.
Words WordsAt(std::initializer_list<std::pair<int, uint16_t>> values)
{
    Words words{};
    for (const auto& [n, value] : values)
        words[static_cast<std::size_t>(n)] = value;
    return words;
}

class RegisterMaps : public ::testing::TestWithParam<MapCase> {};

TEST_P(RegisterMaps, ChannelsComeFromTheTypesWords)
{
    const MapCase& c = GetParam();
    ChannelScales scales;
    scales.factors = c.factors;
    // The two attenuators differ from each other and from 1, so a swapped or misplaced one changes
    // a result. For type 7, 1000 x 0.1 x 2 = 200 on channel 1 and 50000 x 0.1 x 3 = 15000 on
    // channel 2.
    scales.hwAttenuator = 2;
    scales.chromAttenuator = 3;
    std::array<float, 4> channels = MapChannels(c.type, c.words, scales);
    const InstrumentSignals extras = ApplyTypeRows(c.type, c.words, channels, scales);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(channels[i], c.channels[i]) << c.name << " channel " << i + 1;
    EXPECT_FLOAT_EQ(extras.co2, c.co2) << c.name;
}

// The rows sit on the edges of the rules. For type 0, 20000 becomes 20000 - 65535 = -45535, and
// 65535 becomes 0. Type 5 swaps words 1 and 2 between channels 2 and 3. Type 16 leaves channel 3
// unscaled: 12 stays 12 despite its factor 5. For type 7, 50000 still counts and 50001 reads 0. A
// type 1 word of 101 drops the CO2 to 0 but still reaches channel 3.
INSTANTIATE_TEST_SUITE_P(
    Types, RegisterMaps,
    ::testing::Values(
        MapCase{"analog words 0 2 4 6", 0, WordsAt({{0, 100}, {2, 200}, {4, 300}, {6, 400}}),
                {1, 1, 1, 1}, {100, 200, 300, 400}, 0},
        MapCase{"a count of 20000 is negative", 0, WordsAt({{0, 20000}, {2, 65535}}),
                {1, 1, 1, 1}, {-45535, 0, 0, 0}, 0},
        MapCase{"network module channel 3 in word 1", 5,
                WordsAt({{0, 10}, {1, 11}, {2, 12}, {3, 13}}), {1, 1, 1, 1}, {10, 12, 11, 13}, 0},
        MapCase{"serial chromatograph words 0 1 4 6, CO2 from word 4", 1,
                WordsAt({{0, 5}, {1, 6}, {4, 50}, {6, 7}}), {1, 1, 400, 1}, {5, 6, 50, 7}, 1.0f},
        MapCase{"serial chromatograph CO2 above 100 is 0", 1, WordsAt({{4, 101}}), {1, 1, 400, 1},
                {0, 0, 101, 0}, 0},
        MapCase{"slave 50 scales three channels", 16,
                WordsAt({{0, 10}, {1, 20}, {2, 12}, {3, 40}}), {2, 3, 5, 0.5f}, {20, 60, 12, 20},
                0},
        MapCase{"network chromatograph in range", 7, WordsAt({{0, 1000}, {3, 50000}, {9, 250}}),
                {0.1f, 0.1f, 2, 1}, {200, 15000, 0, 0}, 5.0f},
        MapCase{"network chromatograph outside 0..50000 reads 0", 7,
                WordsAt({{0, 50001}, {3, 60000}, {9, 20000}}), {1, 1, 1, 1}, {0, 0, 0, 0}, 0}));

TEST(RegisterMaps, TheNetworkChromatographsDepthWordIsOnlyEverZeroOrOne)
{
    ChannelScales scales;
    // A word of 2 gives 0: values above 1 are not held to 1.
    for (const auto& [word, pulse] : std::vector<std::pair<uint16_t, int32_t>>{{0, 0}, {1, 1}, {2, 0}}) {
        const Words words = WordsAt({{6, word}, {12, 7}});
        std::array<float, 4> channels = MapChannels(7, words, scales);
        const InstrumentSignals extras = ApplyTypeRows(7, words, channels, scales);
        EXPECT_EQ(extras.depthPulseWord, pulse) << word;
        EXPECT_EQ(extras.injectionStatus, 7);
    }
}

// The slot is the reading divided by the test gas: 250 / 100 = 2.5 falls in slot 2, giving 250 x
// 1.5 = 375. The other slots hold 1, so a wrong slot would show. 9000 / 100 = 90 is held to the
// last slot, 19, and the product 18000 is then cut to 100 x 100.
TEST(TotalGasCorrection, TheTableSlotIsTheReadingInTestGasUnits)
{
    std::array<float, 20> factors{};
    factors.fill(1.0f);
    factors[2] = 1.5f;
    factors[19] = 2.0f;
    const CorrectedTotalGas rich = CorrectByTable(250, 100, factors, 1);
    EXPECT_EQ(rich.index, 2);
    EXPECT_FLOAT_EQ(rich.hotWire, 375);
    const CorrectedTotalGas off = CorrectByTable(9000, 100, factors, 1);
    EXPECT_EQ(off.index, 19);
    EXPECT_FLOAT_EQ(off.hotWire, 10000); // at most 100 test-gas units
}

// R is the reading over the test gas: 550 / 100 = 5.5 lies in the middle range and 2050 / 100 =
// 20.5 in the upper one. Arguments three to five are L, K and the profile.
TEST(TotalGasCorrection, TheSriFormulaFollowsItsRanges)
{
    // L = 0.9: at R = 5.5 the factor is 1 - 4.5 x 0.1.
    EXPECT_FLOAT_EQ(CorrectBySriFormula(550, 100, 0.9f, 2, 17).factor, 0.55f);
    // L = 1.8: (R - 1) x 0.2 + 1.
    EXPECT_FLOAT_EQ(CorrectBySriFormula(550, 100, 1.8f, 2, 17).factor, 1.9f);
    // L = 1 keeps 1 under profile 17, takes the second form under 35.
    EXPECT_FLOAT_EQ(CorrectBySriFormula(550, 100, 1, 2, 17).factor, 1.0f);
    // The second form multiplies R - 1 by L / 9: 1.8 / 9 is the 0.2 above, and here 4.5 x 1/9 + 1
    // = 1.5.
    EXPECT_FLOAT_EQ(CorrectBySriFormula(550, 100, 1, 2, 35).factor, 1.5f);
    // Above 10.5 with K = 0.5 < 1 under 17: (1 - 0.5) - (20.5 - 10.5) x 0.0125.
    EXPECT_FLOAT_EQ(CorrectBySriFormula(2050, 100, 1, 0.5f, 17).factor, 0.375f);
    // ... and never below 0.01.
    EXPECT_FLOAT_EQ(CorrectBySriFormula(90000, 100, 1, 0.5f, 17).factor, 0.01f);
    // Profile 35 takes L there: (R - 10.5) x 0.05 + 1.8 + 1 with K = 2, L = 1.8.
    EXPECT_FLOAT_EQ(CorrectBySriFormula(2050, 100, 1.8f, 2, 35).factor, 3.3f);
    // Below one test-gas unit nothing changes.
    EXPECT_FLOAT_EQ(CorrectBySriFormula(50, 100, 0.9f, 2, 17).hotWire, 50);
}

// The line holds one reading for two seconds of lag, so 600 s gives 300 places. The 400 passes
// overrun it on purpose, and the count must stay at 300.
TEST(SurfaceLagLine, SixHundredSecondsHoldAtMostThreeHundredReadings)
{
    SurfaceLagLine line;
    line.SetLength(600);
    for (int reply = 0; reply < 400; ++reply)
        line.Pass(static_cast<float>(reply), 0, true);
    EXPECT_EQ(line.Stored(), 300);
}

// A 10 s line has five places. Passes with a pump rate of 0 fill them, and passes at 60 return
// them oldest first. The live value 999 matches no recorded reading, so its place in the list
// shows when the recordings ran out.
TEST(SurfaceLagLine, RecordedGasIsPlayedBackOnceThePumpsRun)
{
    SurfaceLagLine line;
    line.SetLength(10);
    for (int reading = 1; reading <= 5; ++reading)
        line.Pass(static_cast<float>(reading * 10), 0, true);
    ASSERT_EQ(line.Stored(), 5);
    std::vector<float> played;
    for (int reply = 0; reply < 6; ++reply)
        played.push_back(line.Pass(999, 60, true));
    EXPECT_EQ(played, (std::vector<float>{10, 20, 30, 40, 50, 999}));
}

// Zero and negative times become 0, while a small positive time is raised to the minimum: 4 gives
// 10.
TEST(SurfaceLagLine, TheLagTimeIsTakenAsZeroOrTenToSixHundredSeconds)
{
    for (const auto& [stored, taken] : std::vector<std::pair<int32_t, int32_t>>{
             {5000, 600}, {600, 600}, {10, 10}, {4, 10}, {0, 0}, {-3, 0}})
        EXPECT_EQ(SurfaceLagLine::ClampedSeconds(stored), taken) << stored;
}

class ReplySignals : public GasMonitorFixture {};

TEST_F(ReplySignals, ASurfaceLagBeyondTheLineIsTakenAsSixHundredSeconds)
{
    // The record must be stored before SwitchOn creates the monitor, whose line length is checked
    // straight afterwards.
    GASMONCFG record = Settings();
    record.surfaceLagTime = 5000;
    WriteSettings(record);
    ModbusSlave slave(line->endA(), 247);
    SwitchOn(gasinstrument::kAnalog);
    ASSERT_NE(acq.gasMonitor, nullptr);
    EXPECT_EQ(acq.gasMonitor->surfaceLag.LengthSeconds(), 600);
}

TEST_F(ReplySignals, TheInstrumentsCo2IsKeptByTheRunningWitsLink)
{
    rig.peers.layoutSwitchesOff.erase(LogPainter::kSwitchCo2);
    acq.witsLink = std::make_unique<Wits>(acq);
    ModbusSlave slave(line->endA(), 247);
    slave.SetInputRegister(1, 3);    // the module's range code
    slave.SetInputRegister(4, 4000); // channel 3, the CO2
    SwitchOn(gasinstrument::kAnalog);
    ASSERT_NE(acq.gasMonitor, nullptr);
    Settle();
    Exchange(); // the range
    Exchange(); // the data

    // Without this check the comparison below would also pass if both values had stayed 0.
    EXPECT_GT(acq.gasMonitor->co2, 0);
    EXPECT_FLOAT_EQ(acq.witsLink->witsOutCo2, acq.gasMonitor->co2);
    // The monitor is closed and destroyed while the slave can still answer and before the Wits
    // link goes away.
    acq.gasMonitor->Close();
    acq.gasMonitor.reset();
    acq.witsLink.reset();
}

// The status is register 2 on this slave. Going from 5 to 12 crosses ten and starts the run, and
// previousInjection keeps 12 for comparison with the next reply.
TEST_F(ReplySignals, AnInjectionStatusRisingPastTenStartsOneAnalysis)
{
    ModbusSlave slave(line->endA(), 50);
    SwitchOn(gasinstrument::kSlave50);
    ASSERT_NE(acq.gasMonitor, nullptr);
    AutoGas& monitor = *acq.gasMonitor;
    // A requested learning run starts with the next injection: it shows when one is seen.
    monitor.learningRequested = true;

    slave.SetInputRegister(2, 5);
    Exchange();
    EXPECT_FALSE(monitor.learningActive);
    slave.SetInputRegister(2, 12);
    Exchange();
    EXPECT_TRUE(monitor.learningActive);
    EXPECT_EQ(monitor.previousInjection, 12);

    // The flag is cleared by hand while the register still holds 12. The next reply shows no new
    // rise, so the flag must stay off.
    monitor.learningActive = false;
    Exchange();
    EXPECT_FALSE(monitor.learningActive);
}

} // namespace

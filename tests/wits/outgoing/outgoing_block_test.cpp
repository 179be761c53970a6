// The block each poll of the WITS link sends: the short block, item 0140 from each of its
// sources, the chromatograph items and their profile copies.
#include <gtest/gtest.h>

#include <limits>

#include "WitsFixture.h"
#include "wits/custom/CUSTWITS.h"
#include "wits/outgoing/OutgoingTotalGas.h"

namespace {

// Pins down the text of a poll's block for each switch, instrument number and site profile. A test
// sets state in the store, the rig and the link, then compares what OutgoingBlock returns, so item
// order and number format count as well as values. Between its opening and closing marks the block
// carries the lag depth, then total gas, then the components, then the profile's items. The choice
// among gas monitor values is tested on TotalGasText directly, without a link.
class PollBlock : public WitsFixture {
protected:
    // Entries 1 to 7 feed items 1212 to 1218, and entries 10 to 12 feed 8020 to 8022 under profile
    // 23. The fractions show that values are cut, not rounded: 101.9 goes out as 101 and 7.99 as
    // 7.
    void SetComponents()
    {
        link().witsOut = {0, 101.9f, 2.5f, 3, 4, 5, 6, 7.99f, 0, 0, 10.7f, 11, 12};
    }
};

TEST_F(PollBlock, WithBothSendSwitchesOffItCarriesTheLagDepthOnly)
{
    EXPECT_EQ(OutgoingBlock(), "&&\r\n01395000.00\r\n!!\r\n");
}

TEST_F(PollBlock, GasInstrumentTwoTurnsTheTotalGasOnForTheFirstBlock)
{
    rig.SetGasSystem(2);
    EXPECT_EQ(OutgoingBlock(), "&&\r\n01395000.00\r\n01401\r\n!!\r\n");
    // Building the block changes the stored setting itself, so the switch stays on for later
    // blocks.
    EXPECT_EQ(store.wellSettings.sendTotalGasToEdr, 1);
}

struct TotalGasCase {
    int gasSystem;
    bool asPercent;
    const char* item0140;
};

class TotalGasFromTheRig : public PollBlock,
                           public ::testing::WithParamInterface<TotalGasCase> {};

// The rig's 123.456 goes out as 123.46, or divided by 100 as 1.23 when percent is asked for.
// Instruments not fed by WITS send a plain 1, which the percent switch leaves alone.
TEST_P(TotalGasFromTheRig, WitsFedInstrumentsSendTheRigsTotalGasOthersSendOne)
{
    store.wellSettings.sendTotalGasToEdr = 1;
    store.wellSettings.sendTotalGasAsPercent = GetParam().asPercent ? 1 : 0;
    rig.SetGasSystem(GetParam().gasSystem);
    link().gasValues[0] = 123.456f;
    EXPECT_EQ(OutgoingBlock(),
              std::string("&&\r\n01395000.00\r\n0140") + GetParam().item0140 + "\r\n!!\r\n");
}

INSTANTIATE_TEST_SUITE_P(Instruments, TotalGasFromTheRig,
                         ::testing::Values(TotalGasCase{10, false, "123.46"},
                                           TotalGasCase{6, false, "123.46"},
                                           TotalGasCase{14, true, "1.23"},
                                           TotalGasCase{0, false, "1"},
                                           TotalGasCase{11, true, "1"}));

// The custom link's 40 replaces the rig's gas only once its mode is 2; merely having the link
// changes nothing. As percent, 40 becomes 0.40.
TEST_F(PollBlock, TheCustomLinkInModeTwoSendsItsTotalGasFirst)
{
    store.wellSettings.sendTotalGasToEdr = 1;
    rig.SetGasSystem(10);
    link().gasValues[0] = 123.456f;
    acq.customWits = std::make_unique<CUSTWITS>(acq);
    acq.customWits->totalGas = 40;
    EXPECT_NE(OutgoingBlock().find("\r\n0140123.46\r\n"), std::string::npos);
    acq.customWits->mode = 2;
    EXPECT_NE(OutgoingBlock().find("\r\n014040.00\r\n"), std::string::npos);
    store.wellSettings.sendTotalGasAsPercent = 1;
    EXPECT_NE(OutgoingBlock().find("\r\n01400.40\r\n"), std::string::npos);
}

// One row: the monitor's total gas, its percent scale, the two switches and the age of the
// analysis in seconds, with the text expected for item 0140.
struct GasMonitorCase {
    float totalGas;
    float percentScale;
    bool asPercent;
    bool hold;
    double age;
    const char* text;
};

class GasMonitorTotalGasText : public ::testing::TestWithParam<GasMonitorCase> {};

TEST_P(GasMonitorTotalGasText, FollowsThePercentScaleAndTheHeldGas)
{
    const GasMonitorCase& c = GetParam();
    TotalGasSources s;
    s.gasMonitorRuns = true;
    s.gasMonitor = {c.totalGas, c.percentScale, 7.5f, c.age};
    s.asPercent = c.asPercent;
    s.holdDuringAnalysis = c.hold;
    // The rig's gas is offered as well, with a value no row expects, so a pass shows that a
    // running gas monitor comes before it.
    s.witsFedInstrument = true;
    s.witsTotalGas = 999;
    EXPECT_EQ(TotalGasText(s), c.text);
}

// With scale 50, 25 gives 25 / 50 = 0.50. Scale 30 gives 0.25, the same as scale 100, and not
// 0.83. The hold ends at exactly 25 seconds: at 24.9 the held 7.5 is sent, at 25 the current gas.
INSTANTIATE_TEST_SUITE_P(
    Scales, GasMonitorTotalGasText,
    ::testing::Values(GasMonitorCase{25, 50, true, false, 0, "0.50"},
                      GasMonitorCase{25, 100, true, false, 0, "0.25"},
                      GasMonitorCase{25, 30, true, false, 0, "0.25"},
                      GasMonitorCase{25, 50, false, false, 0, "25.00"},
                      // Site profile 19: a younger analysis than 25 s sends the held gas.
                      GasMonitorCase{25, 50, false, true, 24.9, "7.50"},
                      GasMonitorCase{25, 50, false, true, 25, "25.00"}));

TEST_F(PollBlock, TheChromatographSwitchAddsTheComponentsTruncated)
{
    store.wellSettings.sendChromatographToEdr = 1;
    SetComponents();
    // The chromatograph switch also brings in item 0140, although the total gas switch is off.
    EXPECT_EQ(OutgoingBlock(), "&&\r\n01395000.00\r\n01401\r\n"
                               "1212101\r\n12132\r\n12143\r\n12154\r\n12165\r\n12176\r\n12187\r\n"
                               "!!\r\n");
}

TEST_F(PollBlock, TheOperatorPresetSendsTheComponentsToo)
{
    rig.peers.operatorPreset = true;
    SetComponents();
    // The preset alone does not make a full block; with the total gas on it adds 1212 to 1218.
    EXPECT_EQ(OutgoingBlock(), "&&\r\n01395000.00\r\n!!\r\n");
    store.wellSettings.sendTotalGasToEdr = 1;
    EXPECT_NE(OutgoingBlock().find("\r\n1212101\r\n"), std::string::npos);
}

TEST_F(PollBlock, SiteProfilesAddTheirItemsAfterTheComponents)
{
    store.wellSettings.sendChromatographToEdr = 1;
    SetComponents();
    const std::string components =
        "1212101\r\n12132\r\n12143\r\n12154\r\n12165\r\n12176\r\n12187\r\n";
    // Profile 110 repeats the seven components under 8012 to 8018, profile 23 adds three further
    // entries, and profile 55 adds 0144 with two decimals and 0145 with three.
    rig.SetSiteProfile(110);
    EXPECT_EQ(OutgoingBlock(), "&&\r\n01395000.00\r\n01401\r\n" + components +
                                   "8012101\r\n80132\r\n80143\r\n80154\r\n80165\r\n80176\r\n"
                                   "80187\r\n!!\r\n");
    rig.SetSiteProfile(23);
    EXPECT_EQ(OutgoingBlock(), "&&\r\n01395000.00\r\n01401\r\n" + components +
                                   "802010\r\n802111\r\n802212\r\n!!\r\n");
    rig.SetSiteProfile(55);
    EXPECT_EQ(OutgoingBlock(), "&&\r\n01395000.00\r\n01401\r\n" + components +
                                   "01440.00\r\n01450.000\r\n!!\r\n");
}

// Profile 55's items do not depend on the send switches, unlike the components.
TEST_F(PollBlock, SiteProfile55AddsItsItemsToTheShortBlock)
{
    rig.SetSiteProfile(55);
    EXPECT_EQ(OutgoingBlock(), "&&\r\n01395000.00\r\n01440.00\r\n01450.000\r\n!!\r\n");
}

// 1e20 is beyond the integer range and NaN has no integer value; converting either is undefined in
// C++, so the block has to send 0 for them.
TEST_F(PollBlock, ValuesThatAreNoWholeNumberGoOutAsZero)
{
    store.wellSettings.sendChromatographToEdr = 1;
    link().witsOut[1] = 1e20f;
    link().witsOut[2] = std::numeric_limits<float>::quiet_NaN();
    const std::string block = OutgoingBlock();
    EXPECT_NE(block.find("\r\n12120\r\n12130\r\n"), std::string::npos);
}

} // namespace

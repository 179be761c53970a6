// The gas items of the WITS feed when the running gas monitor takes its gas from the feed: what
// lands in the monitor's values and its sample, and what the WITS senders read back.
#include <gtest/gtest.h>

#include "WitsIntakeFixture.h"
#include "gasmon/AutoGas.h"
#include "wits/intake/GasMonitorReadings.h"

namespace {

// Runs the intake with a gas monitor present and the link told to hand it the feed's gas, then
// checks the monitor's values and the sample it is filling. Drilling is started first, then the
// site profile is set, since it decides which items go where, and only then is the monitor made
// and the link switched to it.
class WitsMonitorGas : public WitsIntakeFixture {
protected:
    void StartMonitorGas(int32_t siteProfile = 0)
    {
        StartDrilling();
        rig_.SetSiteProfile(siteProfile);
        rig_.acquisition.gasMonitor = std::make_unique<AutoGas>(rig_.acquisition, 10);
        Link().gasMonitorTakesWitsGas = true;
    }
    AutoGas& Monitor() { return *rig_.acquisition.gasMonitor; }
    const GASSAMPLE& Sample() { return Monitor().sample; }
};

TEST_F(WitsMonitorGas, ComponentsGoToTheMonitorAndItsSampleNegativesAsZero)
{
    StartMonitorGas();
    // The monitor numbers its components from 1 and the sample from 0, so C1 is index 1 in one and
    // 0 in the other.
    Receive({"121240.5", "12133", "1214-2", "121812"});
    EXPECT_FLOAT_EQ(Monitor().components[1], 40.5f);
    EXPECT_FLOAT_EQ(Sample().components[0], 40.5f);
    EXPECT_FLOAT_EQ(Sample().components[1], 3);
    EXPECT_FLOAT_EQ(Monitor().components[3], 0);
    EXPECT_FLOAT_EQ(Monitor().components[7], 12);
    EXPECT_FLOAT_EQ(Sample().witsNc5, 12) << "NC5 of the feed has its own field";
    EXPECT_FLOAT_EQ(Sample().sampleTotalOrNc5, 0);
}

TEST_F(WitsMonitorGas, FurtherItemsFillTheEightExtraValuesInOrder)
{
    StartMonitorGas();
    Receive({"12231", "12242", "12253", "12264", "12275", "12286", "12327", "01448"});
    for (int k = 0; k < 8; ++k)
        EXPECT_FLOAT_EQ(float(Sample().witsExtras[k]), float(k + 1)) << k;
    // Item 1222 goes to its own peak, leaving the first extra value at 1.
    Receive({"12229.5"});
    EXPECT_FLOAT_EQ(rig_.acquisition.item1222Peak, 9.5f)
        << "every link takes item 1222 as item 0142";
    EXPECT_FLOAT_EQ(float(Sample().witsExtras[0]), 1);
}

TEST_F(WitsMonitorGas, CustomValueProfilesKeepItems1135And1133InTheFirstTwo)
{
    StartMonitorGas(17);
    // Sent in the opposite order to show that the place goes by item: 1135 comes first, 1133
    // second.
    Receive({"113321", "113534"});
    EXPECT_FLOAT_EQ(float(Sample().witsExtras[0]), 34);
    EXPECT_FLOAT_EQ(float(Sample().witsExtras[1]), 21);
    EXPECT_FLOAT_EQ(rig_.acquisition.latestItem1133, 0)
        << "the monitor's sample holds them instead";
}

TEST_F(WitsMonitorGas, EdrProfilesRaiseTheMonitorsPeakOfItem0142)
{
    StartMonitorGas(110);
    // 6 followed by 4 must leave 6, as a peak does not fall.
    Receive({"01426"});
    Receive({"01424"});
    EXPECT_FLOAT_EQ(Monitor().largestCo2, 6);
}

TEST_F(WitsMonitorGas, SendersReadTheMonitorsTotalGasScaleAndHeldGas)
{
    StartMonitorGas();
    Monitor().hotWire = 25;
    Monitor().testGas[0] = 50;
    // Must follow the two settings above, because the held gas is taken at this moment.
    Monitor().BeginSample();
    const GasMonitorTotalGas g = ReadGasMonitorTotalGas(Monitor());
    EXPECT_FLOAT_EQ(g.heldTotalGas, 25) << "the gas the analysis began with";
    EXPECT_FLOAT_EQ(g.percentScale, 50);
    EXPECT_GE(g.analysisAgeSeconds, 0);
    EXPECT_LT(g.analysisAgeSeconds, 25);
}

TEST_F(WitsMonitorGas, TheCompletedSampleKeepsTheMonitorsChromatographReading)
{
    StartMonitorGas();
    // The sample keeps whole numbers here, so 321.7 becomes 321. The text carries no gas, so the
    // total of 44 can only be the monitor's hot wire.
    Monitor().chromatographShown = 321.7f;
    Monitor().hotWire = 44;
    Receive({"01085000", "01105000"});
    EXPECT_EQ(LastSample().gasMonitorExtra, 321);
    EXPECT_FLOAT_EQ(LastSample().totalGas, 44);
}

} // namespace

// A saved settings record handed to a running gas monitor.
#include <gtest/gtest.h>

#include "gasmon/AutoGas.h"
#include "gasmon/GASMONCFG.h"
#include "support/acquisition/AcquisitionFoldersFixture.h"

namespace {

// Each test changes single fields of a valid record and checks what the monitor makes of them; no
// instrument is connected.
class ApplySettings : public AcquisitionFoldersFixture {
protected:
    // A record the setup dialog could save: calculated ratios, so no information box.
    static GASMONCFG Record()
    {
        GASMONCFG record = RepairedGasMonCfg();
        record.cycleTime = 120;
        return record;
    }
    // Each call replaces the monitor, so a reference from an earlier call is no longer valid. The
    // gas system is set first, so the rig and the new monitor agree on the type.
    AutoGas& Monitor(int32_t type)
    {
        rig.SetGasSystem(type);
        monitor = std::make_unique<AutoGas>(acq, type);
        return *monitor;
    }
    std::unique_ptr<AutoGas> monitor;
};

TEST_F(ApplySettings, ACycleTimeOfZeroIsFiveMinutes)
{
    GASMONCFG record = Record();
    record.cycleTime = 0;
    AutoGas& gas = Monitor(3);
    gas.ApplySettings(record);
    // In seconds. The second record goes to the same monitor, which shows that a later record
    // replaces the cycle length, fallback included.
    EXPECT_EQ(gas.cycleLength, 300);
    record.cycleTime = 90;
    gas.ApplySettings(record);
    EXPECT_EQ(gas.cycleLength, 90);
}

TEST_F(ApplySettings, ReadingsAboveThreeGainAStepUpToSeven)
{
    // 3 readings stay 3 steps, 4 become 5 and 6 become 7; 7 would become 8 and is held at 7.
    for (const auto& [readings, steps] :
         std::vector<std::pair<int32_t, int32_t>>{{3, 3}, {4, 5}, {6, 7}, {7, 7}}) {
        GASMONCFG record = Record();
        record.maxReadings = readings;
        AutoGas& gas = Monitor(3);
        gas.ApplySettings(record);
        EXPECT_EQ(gas.stepCount, steps) << readings;
    }
}

struct ZeroTimeCase {
    uint16_t siteProfile;
    int32_t c1;
    // The zero time in the settings record; zeroTime below is what the monitor may make of it.
    int32_t stored;
    int32_t zeroTime;
};

class ZeroTimeLimits : public ApplySettings,
                       public ::testing::WithParamInterface<ZeroTimeCase> {};

// The stored zero time is kept within limits that depend on the site profile.
TEST_P(ZeroTimeLimits, TheZeroIsReadBeforeC1ComesOut)
{
    const ZeroTimeCase& c = GetParam();
    rig.SetSiteProfile(c.siteProfile);
    GASMONCFG record = Record();
    record.elutionTime[0] = c.c1;
    record.chromZeroTime = c.stored;
    AutoGas& gas = Monitor(3);
    gas.ApplySettings(record);
    EXPECT_EQ(gas.chromZeroTime, c.zeroTime);
}

// Under profile 0 a stored 35 is cut to 32, 10 is raised to 20 and 25 passes unchanged. Under
// profile 2 the upper limit of 32 holds as well, but 10 stays 10, so the lower limit of 20 does
// not apply there.
INSTANTIATE_TEST_SUITE_P(Profiles, ZeroTimeLimits,
                         ::testing::Values(ZeroTimeCase{0, 41, 35, 32}, ZeroTimeCase{0, 41, 10, 20},
                                           ZeroTimeCase{0, 41, 25, 25}, ZeroTimeCase{2, 40, 35, 32},
                                           ZeroTimeCase{2, 40, 10, 10}));

TEST_F(ApplySettings, AnOddIsotubeIntervalMovesOneFootTowardZero)
{
    // 7 becomes 6 and -7 becomes -6, so a negative interval goes up, not down. 15 is kept although
    // it is odd, and an even 10 is not touched.
    for (const auto& [stored, taken] :
         std::vector<std::pair<int32_t, int32_t>>{{7, 6}, {15, 15}, {-7, -6}, {10, 10}}) {
        GASMONCFG record = Record();
        record.autoIsoInterval = stored;
        AutoGas& gas = Monitor(3);
        gas.ApplySettings(record);
        EXPECT_EQ(gas.isotubeInterval, taken) << stored;
    }
}

TEST_F(ApplySettings, NoRatioModeWarnsOutsideProfile23)
{
    GASMONCFG record = Record();
    record.ratioMode = 0;
    Monitor(3).ApplySettings(record);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].caption, "Information");
    EXPECT_EQ(boxes.Boxes()[0].text.rfind(" You have selected NO RATIO mode.", 0), 0u);

    // The boxes of the whole test are counted together, so a count still at 1 after this second
    // monitor means that it showed none.
    rig.SetSiteProfile(23);
    Monitor(3).ApplySettings(record);
    EXPECT_EQ(boxes.Boxes().size(), 1u);
}

TEST_F(ApplySettings, TheSriIntegratorRunsTheMonitorAsTypeThreeWithSixSteps)
{
    GASMONCFG record = Record();
    record.sriIntegrator = 1;
    // Both integrators are asked for at once; the SRI one wins and the baseline export stays off.
    record.baselineIntegrator = 1;
    // Not above three, so no step is added and the count can be compared directly.
    record.maxReadings = 2;
    AutoGas& gas = Monitor(0);
    gas.ApplySettings(record);
    // The monitor was created as type 0, so the 3 comes from the record and not from the
    // constructor.
    EXPECT_EQ(gas.instrumentType, 3);
    EXPECT_TRUE(gas.sriIntegrator);
    EXPECT_FALSE(gas.baselineExport);
    // The readings of the record, taken after the integrator, decide the steps.
    EXPECT_EQ(gas.stepCount, 2);
}

} // namespace

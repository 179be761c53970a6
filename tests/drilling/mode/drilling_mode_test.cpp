// Drilling mode's start and stop on the rig: the links the saved settings start under each gas
// system, and the drilling values the stop stores.
#include <gtest/gtest.h>

#include "DrillingRigFixture.h"
#include "support/PackedValue.h"

namespace {

class DrillingMode : public DrillingRigFixture {
protected:
    // Settings saved with the three links running when the mode was last left.
    static WELLSETTINGS LinksWereOn(int32_t gasSystem = 0)
    {
        WELLSETTINGS settings{};
        settings.gasSystem = gasSystem;
        settings.gasMonitorOn = 1;
        settings.witsLinkOn = 1;
        settings.customWitsOn = 1;
        return settings;
    }
};

TEST_F(DrillingMode, UnderWitsAndIballInstrumentsTheGasMonitorStaysOffAndIsStoredOff)
{
    for (int32_t gasSystem : {10, 11}) {
        SCOPED_TRACE(gasSystem);
        services_->calls.clear();
        Open(MakeWell("well", LinksWereOn(gasSystem)));

        SwitchDrillingOn();

        EXPECT_EQ(services_->calls, (std::vector<std::string>{"wits", "custom"}));
        EXPECT_EQ(Value(ReadSettings().gasMonitorOn), 0);
        EXPECT_EQ(rig_.acquisition.useWitsDepth, 1) << "depth and gas come from WITS";
        EXPECT_TRUE(rig_.acquisition.useWitsGas);
        SwitchDrillingOff();
    }
}

TEST_F(DrillingMode, AntiBounceOver100AndStoppedWitsPumpsAreStoredAsZero)
{
    struct Case {
        int32_t antiBounce;
        uint16_t pump1;
        uint16_t pump2;
        int32_t storedAntiBounce;
        int32_t storedStrokesFromWits;
    };
    for (const Case& c : {Case{101, 4, 6, 0, 0}, Case{99, 5, 6, 99, 1}}) {
        SCOPED_TRACE(c.antiBounce);
        Open(MakeWell("well", LinksWereOn()));
        SwitchDrillingOn();
        Drilling().antiBounceSeconds = c.antiBounce;
        Drilling().witsRecord.pumpSpm[0] = c.pump1;
        Drilling().witsRecord.pumpSpm[1] = c.pump2;
        rig_.acquisition.strokesFromWits = 1;

        SwitchDrillingOff();

        const WELLSETTINGS s = ReadSettings();
        EXPECT_EQ(Value(s.depthSwitchDelay), c.storedAntiBounce);
        EXPECT_EQ(Value(s.strokesFromWits), c.storedStrokesFromWits);
        EXPECT_EQ(rig_.acquisition.strokesFromWits, c.storedStrokesFromWits);
    }
}

} // namespace

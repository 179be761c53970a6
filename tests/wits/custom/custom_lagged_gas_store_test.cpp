// The custom link's lagged gas in its detector role, in the real depth records of a drilled
// well, called as the rig clock's lag update calls it.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "drilling/LagRigFixture.h"
#include "drilling/clock/RigClockLinks.h"
#include "gasmon/GASSAMPLE.h"
#include "wits/analyser/TGAWITS.h"
#include "wits/custom/CUSTWITS.h"

namespace {

// Drives the store through the rig_links functions, so that the link is found on the acquisition
// as in a running rig. Results are read back from the well's data file and the gas file.
class CustomLaggedGas : public LagRigFixture {
protected:
    // Opens a well drilled from 1000 to 5000 with the link in its gas role. The lag depth of 1200
    // is below the deepest stored gas at 1060, so a store at that depth is new gas and isn't
    // refused.
    void Start()
    {
        StartDrillingWell(1000, 5000, 30.0f);
        rig_.acquisition.customWits = std::make_unique<CUSTWITS>(rig_.acquisition);
        CUSTWITS& link = Link();
        link.mode = CUSTWITS::kModeGas;
        link.ratioMode = 1;
        // The link is set up as if its first text had already come, so the first Receive of a test
        // counts as data.
        link.firstText = false;
        (void)sys::CreateFolders(DataFile("gas"));
        link.gasFilePath = DataFile("gas/well.gas");
        rig_.store.maxGasDepth = 1060;
        rig_.acquisition.driller->lagDepth = 1200;
    }

    CUSTWITS& Link() { return *rig_.acquisition.customWits; }

    // An item is accepted once per text, and the link remembers which were taken. The marks are
    // cleared here so that each call acts as a new text.
    void Receive(const std::string& lines)
    {
        std::string text = "&&\r\n" + lines + "!!\r\n";
        Link().gasTakenThisText.fill(false);
        Link().ParseWitsText(text);
    }

    // The data file holds one record per two feet: 1200 is (1200 - 1000) / 2, record 100. An odd
    // depth shares the record of the even depth before it.
    RECORD RecordAt(int32_t depth)
    {
        const std::vector<RECORD> records = ReadRecords<RECORD>("well.dvw");
        return records[static_cast<std::size_t>((depth - rig_.store.startDepth) / 2)];
    }
};

TEST_F(CustomLaggedGas, ALoneC1IsStoredAsItsShareOfTotalGas)
{
    Start();
    // Total gas and C1 are both 100 and the other components 0. C1 is held at a share of 0.95
    // instead of 1, so the record gets 100 x 0.95 = 95.
    Receive("0140100\r\n1212100\r\n12130\r\n12140\r\n12150\r\n12160\r\n12170\r\n12180\r\n");
    EXPECT_EQ(rig_links::StoreCustomLaggedGas(rig_.acquisition), 1);
    const RECORD stored = RecordAt(1200);
    const float total = stored.totalGas;
    const float c1 = stored.c1;
    const float c2 = stored.c2;
    EXPECT_EQ(total, 100);
    EXPECT_FLOAT_EQ(c1, 95.0f);
    EXPECT_EQ(c2, 0);
    EXPECT_TRUE(rig_links::CustomLaggedGasStored(rig_.acquisition));
    EXPECT_EQ(rig_.store.maxGasDepth, 1200);
    // One gas file record for the foot, stamped with the lag depth.
    const std::string gas = sys::ReadWholeFile(DataFile("gas/well.gas")).value_or("");
    // The exact size proves that a single sample was appended, and the lag depth is read from its
    // first four bytes.
    ASSERT_EQ(gas.size(), sizeof(GASSAMPLE));
    int32_t lag = 0;
    std::memcpy(&lag, gas.data(), sizeof lag);
    EXPECT_EQ(lag, 1200);
    // Stored once per even depth until the odd foot clears the flag.
    EXPECT_EQ(rig_links::StoreCustomLaggedGas(rig_.acquisition), 0);
    rig_links::ClearCustomLaggedGasStored(rig_.acquisition);
    EXPECT_FALSE(rig_links::CustomLaggedGasStored(rig_.acquisition));
}

TEST_F(CustomLaggedGas, FurtherGasesGoToTheirFieldsAndEveryComponentToTheLastLaggedGas)
{
    struct Case {
        uint16_t profile;
        int32_t ratioMode;
    };
    // The three cases cover a plain store of the gas values, the same store under profile 21 with
    // its different NC5, and a store that multiplies total gas by each component's fraction.
    for (const Case c : {Case{110, 0}, Case{21, 0}, Case{110, 1}}) {
        SCOPED_TRACE(testing::Message() << "profile " << c.profile << " ratios " << c.ratioMode);
        Start();
        rig_.SetSiteProfile(c.profile);
        rig_.acquisition.extraGas = true;
        CUSTWITS& link = Link();
        link.ratioMode = c.ratioMode;
        // Values and fractions are cleared and then set by hand, so the store is tested without
        // the parser and nothing but the slots filled below can appear in the record.
        link.gasValues = {};
        link.componentFractions = {};
        link.gasValues[0] = 200;
        link.gasValues[6] = 4;
        const float further[] = {1, 2, 3, 4, 5};
        for (std::size_t k = 8; k <= 12; ++k) {
            link.gasValues[k] = further[k - 8];
            // With a total of 200, the first further gas is stored as its value 1 without ratios,
            // and as 200 x 0.01 = 2 with them.
            link.componentFractions[k] = further[k - 8] / 100;
        }
        link.gasValues[1] = 50;
        link.componentFractions[1] = 0.5f;
        ASSERT_EQ(rig_links::StoreCustomLaggedGas(rig_.acquisition), 1);

        const RECORD r = RecordAt(1200);
        const float scale = c.ratioMode == 1 ? 2.0f : 1.0f; // 200 x a fraction of a hundredth
        const float expected[] = {r.customData1, r.customData2, r.customData3, r.customData4, r.customData5};
        for (std::size_t i = 0; i < 5; ++i)
            EXPECT_FLOAT_EQ(expected[i], further[i] * scale) << "further gas " << i + 8;
        const float ic5 = r.ic5;
        const float nc5 = r.nc5;
        // Under profile 21 the five further gases are added on top of IC5: 1 + 2 + 3 + 4 + 5 = 15.
        // Under the other profile NC5 stays 0, as no value was set for it.
        if (c.profile == 21)
            EXPECT_FLOAT_EQ(nc5, ic5 + 15) << "NC5 holds IC5 and the further gases";
        else
            EXPECT_FLOAT_EQ(nc5, 0);
        const float c1 = r.c1;
        // The acquisition's copy must match what was written to the file, in the same component
        // order as the link's slots: 1 for C1 and 6 for IC5.
        EXPECT_FLOAT_EQ(rig_.acquisition.lastLaggedGas[1], c1);
        EXPECT_FLOAT_EQ(rig_.acquisition.lastLaggedGas[6], ic5);
        // Start runs again for the next case, so the well opened for this one is closed first.
        SwitchDrillingOff();
    }
}

TEST_F(CustomLaggedGas, GasAlreadyStoredAtTheLagDepthIsKept)
{
    Start();
    std::vector<RECORD> records = ReadRecords<RECORD>("well.dvw");
    // Record 100 is depth 1200, the lag depth. A total gas that isn't zero marks the depth as
    // already stored.
    records[100].totalGas = 7.5f;
    WriteFile(DataFile("well.dvw"), records);
    Receive("0140300\r\n1212300\r\n");
    EXPECT_EQ(rig_links::StoreCustomLaggedGas(rig_.acquisition), 0);
    const float total = RecordAt(1200).totalGas;
    EXPECT_EQ(total, 7.5f);
    // The depth counts as done although nothing was written, and the current foot's gas is
    // cleared, so the refused reading doesn't carry over into a later foot.
    EXPECT_TRUE(rig_links::CustomLaggedGasStored(rig_.acquisition));
    EXPECT_EQ(rig_.acquisition.currentFootGas[0], 0);
}

TEST_F(CustomLaggedGas, TotalGasIsIgnoredWhileTheAnalyserLinkRuns)
{
    Start();
    // Merely having the analyser link on the acquisition is enough: the custom link then takes no
    // 0140 item, neither into its own values nor into the current foot.
    rig_.acquisition.tgaWits = std::make_unique<TGAWITS>(rig_.acquisition);
    Receive("0140300\r\n");
    EXPECT_EQ(Link().gasValues[0], 0);
    EXPECT_EQ(rig_.acquisition.currentFootGas[0], 0);
    rig_.acquisition.tgaWits.reset();
}

} // namespace

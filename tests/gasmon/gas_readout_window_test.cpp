// The gas readout window: its heading for the gas source that runs and the order of its lines.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>

#include <memory>
#include <string>

#include "gasmon/AutoGas.h"
#include "gasmon/GasDisplayDlg.h"
#include "gasmon/GasInstruments.h"
#include "support/window/WindowFoldersFixture.h"
#include "wits/Wits.h"
#include "wits/custom/CUSTWITS.h"

namespace {

using namespace gasinstrument;

class GasReadoutWindow : public WindowFoldersFixture {};

TEST_F(GasReadoutWindow, TheCustomLinkCarryingGasWinsOverARunningGasMonitor)
{
    window.acquisition.gasMonitor = std::make_unique<AutoGas>(window.acquisition, kVarian);
    window.acquisition.gasMonitor->varianTwoColumns = true;
    window.acquisition.customWits = std::make_unique<CUSTWITS>(window);
    window.acquisition.customWits->mode = 2;
    EXPECT_EQ(GasReadoutHeading(window.acquisition),
              "TG    C1   C2   C3   IC4  Nc4  IC5   NC5   CO2  Run");
    window.acquisition.customWits->mode = 1;
    EXPECT_EQ(GasReadoutHeading(window.acquisition),
              "TG    C1   C2   C3   IC4  Nc4  IC5   NC5   CO2");
}

struct HeadingCase {
    int32_t type;
    uint16_t profile;
    const char* heading;
};

class WitsGasHeading : public GasReadoutWindow,
                       public ::testing::WithParamInterface<HeadingCase> {};

TEST_P(WitsGasHeading, TheWitsGasHeadingFollowsTypeAndProfile)
{
    window.acquisition.witsLink = std::make_unique<Wits>(window);
    window.acquisition.useWitsGas = true;
    window.gasSystem = GetParam().type;
    window.siteProfile = GetParam().profile;
    EXPECT_EQ(GasReadoutHeading(window.acquisition), GetParam().heading);
}

INSTANTIATE_TEST_SUITE_P(
    Sources, WitsGasHeading,
    ::testing::Values(
        HeadingCase{kIball, 21, "HW    C1   C2   C3   IC4  Nc4  IC5   NC5   CO2"},
        HeadingCase{kIball, 0, "HW    C1   C2   C3   IC4   NC4  CO2   Run"},
        HeadingCase{kIball, 110, "TG    C1   C2   C3   IC4  Nc4  IC5   NC5   CO2"},
        HeadingCase{kWitsDls, 0, "TG    C1   C2   C3   IC4  Nc4 "},
        HeadingCase{kWitsGas, 0, "TG    C1   C2   C3   IC4  Nc4   IC5  Nc5   CO2 Run"},
        HeadingCase{kWitsSri, 0, "TG     C1    C2    C3    IC4   Nc4   IC5    NC5   CO2"}));

TEST_F(GasReadoutWindow, InstrumentHeadingsWithoutWitsGas)
{
    window.gasSystem = kAnalogMethane;
    EXPECT_EQ(GasReadoutHeading(window.acquisition),
              "HW    S   C2   C3   IC4  Nc4  C1 Index Cycletime");
    window.gasSystem = kAnalog;
    window.siteProfile = 91;
    EXPECT_EQ(GasReadoutHeading(window.acquisition),
              "HW    C1   C2   C3   IC4  Nc4  Index  CycleTime");
    window.siteProfile = 0;
    EXPECT_EQ(GasReadoutHeading(window.acquisition),
              "HW    C1   C2   C3   IC4  Nc4   Index CycleTime");
}

TEST_F(GasReadoutWindow, SetTextsChangesOnlyTheLinesGiven)
{
    GasDisplayDlg readout(window.acquisition);
    readout.Create();
    EXPECT_EQ(readout.GetText(GasDisplayDlg::kHeading), GasReadoutHeading(window.acquisition));
    readout.SetTexts("one", "two", "three", "four");
    readout.SetTexts("first", std::nullopt, std::nullopt, std::nullopt);
    EXPECT_EQ(readout.GetText(GasDisplayDlg::kLine1), "first");
    EXPECT_EQ(readout.GetText(GasDisplayDlg::kLine2), "two");
    EXPECT_EQ(readout.GetText(GasDisplayDlg::kLine3), "three");
    EXPECT_EQ(readout.GetText(GasDisplayDlg::kLine4), "four");
    EXPECT_FALSE(readout.IsVisible());
    // The readout's columns line up: every character takes the same width.
    const QFontMetrics metrics(readout.Control(GasDisplayDlg::kLine1)->font());
    EXPECT_EQ(metrics.horizontalAdvance(QLatin1Char('i')), metrics.horizontalAdvance(QLatin1Char('W')));
}

} // namespace

// The gas readout window: its heading for the gas source that runs and the order of its lines.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>

#include <memory>
#include <string>

#include "gasmon/AutoGas.h"
#include "gasmon/GasDisplayDlg.h"
#include "gasmon/GasInstruments.h"
#include "support/acquisition/AcquisitionFoldersFixture.h"
#include "wits/Wits.h"
#include "wits/custom/CUSTWITS.h"

namespace {

using namespace gasinstrument;

// The empty class gives these tests their own suite name and a base for the parameterized headings
// below.
class GasReadoutWindow : public AcquisitionFoldersFixture {};

TEST_F(GasReadoutWindow, TheCustomLinkCarryingGasWinsOverARunningGasMonitor)
{
    // Neither the monitor nor the custom link is connected or started here; the heading is worked
    // out from their presence and fields alone.
    acq.gasMonitor = std::make_unique<AutoGas>(acq, kVarian);
    acq.gasMonitor->varianTwoColumns = true;
    acq.customWits = std::make_unique<CUSTWITS>(acq);
    acq.customWits->mode = 2;
    EXPECT_EQ(GasReadoutHeading(acq),
              "TG    C1   C2   C3   IC4  Nc4  IC5   NC5   CO2  Run");
    // Only the mode changes between the two checks while the same monitor stays in place, so the
    // Run column depends on mode 2.
    acq.customWits->mode = 1;
    EXPECT_EQ(GasReadoutHeading(acq),
              "TG    C1   C2   C3   IC4  Nc4  IC5   NC5   CO2");
}

// Type and profile are given together because the same type can have several headings, as kIball
// does below.
struct HeadingCase {
    int32_t type;
    uint16_t profile;
    const char* heading;
};

class WitsGasHeading : public GasReadoutWindow,
                       public ::testing::WithParamInterface<HeadingCase> {};

TEST_P(WitsGasHeading, TheWitsGasHeadingFollowsTypeAndProfile)
{
    acq.witsLink = std::make_unique<Wits>(acq);
    // The link object and this flag are both set before the heading is asked for, so the cases
    // differ only in type and profile.
    acq.useWitsGas = true;
    rig.SetGasSystem(GetParam().type);
    rig.SetSiteProfile(GetParam().profile);
    EXPECT_EQ(GasReadoutHeading(acq), GetParam().heading);
}

// Headings are compared character by character, blanks included, because they stand above fixed
// columns; the kWitsDls text even ends in a blank. The three kIball rows differ only in profile:
// 21 and 0 start with HW, 110 with TG.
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
    rig.SetGasSystem(kAnalogMethane);
    // For this type S stands where C1 normally is, and C1 moves behind Nc4.
    EXPECT_EQ(GasReadoutHeading(acq),
              "HW    S   C2   C3   IC4  Nc4  C1 Index Cycletime");
    rig.SetGasSystem(kAnalog);
    // Profile 91 and profile 0 give the same words here and differ only in the blanks around
    // Index.
    rig.SetSiteProfile(91);
    EXPECT_EQ(GasReadoutHeading(acq),
              "HW    C1   C2   C3   IC4  Nc4  Index  CycleTime");
    rig.SetSiteProfile(0);
    EXPECT_EQ(GasReadoutHeading(acq),
              "HW    C1   C2   C3   IC4  Nc4   Index CycleTime");
}

TEST_F(GasReadoutWindow, SetTextsChangesOnlyTheLinesGiven)
{
    GasDisplayDlg readout(acq);
    readout.Create();
    EXPECT_EQ(readout.GetText(GasDisplayDlg::kHeading), GasReadoutHeading(acq));
    readout.SetTexts("one", "two", "three", "four");
    readout.SetTexts("first", std::nullopt, std::nullopt, std::nullopt);
    EXPECT_EQ(readout.GetText(GasDisplayDlg::kLine1), "first");
    EXPECT_EQ(readout.GetText(GasDisplayDlg::kLine2), "two");
    EXPECT_EQ(readout.GetText(GasDisplayDlg::kLine3), "three");
    EXPECT_EQ(readout.GetText(GasDisplayDlg::kLine4), "four");
    // Neither Create nor SetTexts brings the window up; showing it is a separate step.
    EXPECT_FALSE(readout.IsVisible());
    // The readout's columns line up: every character takes the same width.
    const QFontMetrics metrics(readout.Control(GasDisplayDlg::kLine1)->font());
    // In a proportional font i and W are about the narrowest and widest letters, so equal widths
    // point to a fixed-pitch font.
    EXPECT_EQ(metrics.horizontalAdvance(QLatin1Char('i')), metrics.horizontalAdvance(QLatin1Char('W')));
}

} // namespace

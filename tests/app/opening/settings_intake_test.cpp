// The per-field rules that take a well settings record into the window.
#include <gtest/gtest.h>

#include <cstring>

#include "app/LogWindow.h"
#include "support/PackedValue.h"
#include "support/wells/ElogWindows.h"

namespace {

// Each test fills a zeroed settings record, hands it to TakeWellSettings and then looks at both
// sides: the window, which takes the values by per-field rules, and the record, which the call may
// change in place. The return value tells the caller whether the changed record has to be written
// back. No file is touched, so the rules are seen apart from an opening.
class SettingsIntakeTest : public ::testing::Test {
protected:
    SettingsIntakeTest()
    {
        window.siteProfile = 1;
        window.startDepth = 1000;
        window.currentDepth = 3000;
        record.scaleMode = 2;
        // Equal to the window's profile, so a test starts without the missing-profile case, which
        // alone would make the call return true.
        record.siteProfile = 1;
    }
    LogWindow window{ui::MessageQueue::Delivery::Manual};
    WELLSETTINGS record{};
};

TEST_F(SettingsIntakeTest, FieldsClearedInTheFileAndTheWindow)
{
    record.monitorWitsErrors = 1;
    record.combineIc4Nc4 = 1;
    record.displayValue4552 = 7;
    record.displayOptions5018[0] = 1;
    record.spanishHeader = 1;
    // False even though the record was changed: clearing these fields does not by itself ask for
    // the file to be written.
    EXPECT_FALSE(window.TakeWellSettings(record));
    for (const WELLSETTINGS* s : {&record, &window.wellSettings}) {
        EXPECT_EQ(s->monitorWitsErrors, 0);
        EXPECT_EQ(s->combineIc4Nc4, 0);
        // This one goes to 50, not to zero like its neighbours.
        EXPECT_EQ(s->displayValue4552, 50);
        EXPECT_EQ(s->displayOptions5018[0], 0);
        EXPECT_EQ(s->spanishHeader, 0);
    }
}

TEST_F(SettingsIntakeTest, WindowOnlyRulesLeaveTheRecordAsStored)
{
    record.drawPpmScale = 1;          // only while gas is shown in percent
    record.ratesInFeetPerHour = 1;
    record.logarithmicRateScale = 1;  // not with rates in feet per hour
    record.co2ScaleCode = 9;
    record.hotwireDisplay = 0;
    record.gasSystem = -5;
    window.TakeWellSettings(record);
    // The window gets corrected values: the zeroed record does not show gas in percent, so the ppm
    // scale goes off; scale code 9 becomes 1, hotwire 0 becomes 1 and gas system -5 becomes -1.
    EXPECT_EQ(Value(window.wellSettings.drawPpmScale), 0);
    EXPECT_EQ(Value(window.wellSettings.logarithmicRateScale), 0);
    EXPECT_EQ(Value(window.wellSettings.co2ScaleCode), 1);
    EXPECT_EQ(Value(window.wellSettings.hotwireDisplay), 1);
    EXPECT_EQ(window.gasSystem, -1);
    EXPECT_EQ(Value(record.drawPpmScale), 1);
    EXPECT_EQ(Value(record.logarithmicRateScale), 1);
}

TEST_F(SettingsIntakeTest, TheRealTimeGammaScaleOpensAtTheStoredIndex)
{
    record.gammaScaleIndex = 7;
    window.TakeWellSettings(record);
    EXPECT_EQ(window.rtGammaScaleCode, 7);
}

TEST_F(SettingsIntakeTest, ProfilesSeventeenAndEightyEightForceGasInPercent)
{
    // The record still holds profile 1, so it is the window's profile that forces the percent
    // display.
    window.siteProfile = 17;
    window.TakeWellSettings(record);
    EXPECT_EQ(Value(window.wellSettings.chromatographPercent), 1);
    EXPECT_EQ(Value(window.wellSettings.logarithmicGasScales), 1);
    EXPECT_TRUE(window.Options().alternateFormat);
    EXPECT_TRUE(window.Options().gasLogScale);
}

TEST_F(SettingsIntakeTest, DrillingModeIsRestoredOnlyForAWellSiteWellOpenedByTheUser)
{
    record.drillingModeOn = 1;
    window.TakeWellSettings(record);
    EXPECT_TRUE(window.drillingMode);

    // Reset by hand, or the true left by the first call could hide what the next one does.
    window.drillingMode = false;
    window.commandLinePath = "/w/x.dvw";
    window.TakeWellSettings(record);
    EXPECT_FALSE(window.drillingMode);

    // With the path empty again, the office installation is the only thing left to keep drilling
    // mode off.
    window.commandLinePath.clear();
    window.officeInstallation = true;
    window.TakeWellSettings(record);
    EXPECT_FALSE(window.drillingMode);
}

TEST_F(SettingsIntakeTest, LiveUpdateBlockIsForcedAndClearedWithoutSharing)
{
    record.liveUpdateIntervalFt = 0;
    record.liveUpdate = 1;
    window.TakeWellSettings(record);
    // The block is forced in the record itself, even while sharing is off: interval 0 becomes 2,
    // and kinds 0 and 9 are switched on while kind 1 stays off.
    EXPECT_EQ(Value(record.liveUpdateIntervalFt), 2);
    EXPECT_EQ(Value(record.liveUpdateKinds[0]), 1);
    EXPECT_EQ(Value(record.liveUpdateKinds[1]), 0);
    EXPECT_EQ(Value(record.liveUpdateKinds[9]), 1);
    EXPECT_FALSE(window.liveUpdateOn); // live-well sharing is off

    window.liveWellSharing = true;
    window.TakeWellSettings(record);
    EXPECT_TRUE(window.liveUpdateOn);
    EXPECT_EQ(window.liveUpdateIntervalFt, 2);
}

TEST_F(SettingsIntakeTest, RecordWithoutAProfileIsStampedAndMustBeWritten)
{
    // Zero means no profile: the record takes the window's 23, and true tells the caller to store
    // it.
    record.siteProfile = 0;
    window.siteProfile = 23;
    EXPECT_TRUE(window.TakeWellSettings(record));
    EXPECT_EQ(Value(record.siteProfile), 23);
}

// Every opening replaces the live e-log lithology block with the record's, saved or not.
TEST_F(SettingsIntakeTest, EveryOpeningReplacesTheLiveElogLithologyBlock)
{
    record.elogLithologyRanges = DefaultElogWindows();
    record.elogLithologyRanges.saved = 1;
    window.TakeWellSettings(record);
    EXPECT_EQ(std::memcmp(&window.elogLithologySetup, &record.elogLithologyRanges,
                          sizeof(ELOGLITHSETUP)),
              0);

    const WELLSETTINGS never{};
    // The call may alter its argument, so a copy is passed and the untouched original serves for
    // the comparison. Its saved flag is 0, yet the block still replaces the one taken above.
    WELLSETTINGS next = never;
    window.TakeWellSettings(next);
    EXPECT_EQ(std::memcmp(&window.elogLithologySetup, &never.elogLithologyRanges,
                          sizeof(ELOGLITHSETUP)),
              0);
}

} // namespace

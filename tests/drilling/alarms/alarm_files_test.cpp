/*
 * Pins the layout of the two alarm files, drevano.alm for the settings and wits.alm for the
 * channel limits, and what loading makes of them. Each round trip fills a LogAlarm, saves it,
 * decodes the raw bytes at fixed offsets and then loads the file into a second LogAlarm, so writer
 * and reader are checked apart. The last test covers loading when there is nothing to read.
 */
#include <gtest/gtest.h>

#include "AlarmRigFixture.h"
#include "support/PackedValue.h"
#include "wellfile/records/FixedText.h"

namespace {

using Decoded = std::map<std::string, std::string>;

class AlarmFiles : public AlarmRigFixture {};

TEST_F(AlarmFiles, SettingsRoundTripAtTheirOffsetsAndSavingStoresTheLagAlarmInterval)
{
    StartDrilling();
    LogAlarm& alarms = Alarms();
    ALARMCFG& s = alarms.settings;
    s.drillingBreakMinutes = 2.5f;
    s.drillingBreakFeet = 3;
    s.drillingBreakCount = 4;
    s.longFootMinutes = 7.25f;
    s.alarmDepth = 5200;
    s.alarmHour = 15;
    s.alarmMinute = 45;
    SetFixedText(s.soundFile, "Alarm Bell.wav");
    s.highGasUnits = 300;
    s.lowGasUnits = 20;
    s.lowGasMinutes = 6;
    s.witsPercent = 80;
    s.flowHigh = 500;
    s.flowLow = 100;
    s.pitVolumeHigh = 900;
    s.pitVolumeLow = 400;
    s.casingPressureLimit = 1500;
    s.witsPercentMinutes = 2;
    s.flowMinutes = 3;
    s.pitVolumeMinutes = 4;
    s.casingPressureMinutes = 5;
    s.emailAlarms = 1;
    s.lagAlarmDepth = 5150;
    s.witsBitDepthAlarm = 5300.5f;
    // This interval belongs to the driller, not to ALARMCFG, so it is missing from the offsets
    // below and is read back through ReadSettings.
    rig_.acquisition.driller->lagAlarmIntervalFt = 30;

    EXPECT_EQ(alarms.SaveSettings(), 1);

    // Each item is a value type and its byte offset. A field that moves or changes size breaks
    // files already saved, even if a save and load in the same program still agree.
    const Decoded decoded = Decode("drevano.alm",
        "<f@0 <i@4 <i@8 <f@12 <i@16 <i@20 <i@24 s@1848 <i@2108 <i@2112 <i@2116 <i@2120 <i@2124 "
        "<i@2128 <i@2132 <i@2136 <i@2140 <i@2152 <i@2156 <i@2160 <i@2164 <i@2176 <i@2196 <f@2200");
    EXPECT_EQ(decoded, (Decoded{
        {"size", "2248"}, {"0", "2.5"}, {"4", "3"}, {"8", "4"}, {"12", "7.25"}, {"16", "5200"},
        {"20", "15"}, {"24", "45"}, {"1848", "Alarm Bell.wav"}, {"2108", "300"}, {"2112", "20"},
        {"2116", "6"}, {"2120", "80"}, {"2124", "500"}, {"2128", "100"}, {"2132", "900"},
        {"2136", "400"}, {"2140", "1500"}, {"2152", "2"}, {"2156", "3"}, {"2160", "4"},
        {"2164", "5"}, {"2176", "1"}, {"2196", "5150"}, {"2200", "5300.5"}}));
    EXPECT_EQ(Value(ReadSettings().lagAlarmIntervalFt), 30);

    LogAlarm reloaded(rig_.acquisition);
    EXPECT_EQ(reloaded.LoadSettings(), 1);
    EXPECT_EQ(std::memcmp(&reloaded.settings, &s, sizeof s), 0);
}

TEST_F(AlarmFiles, WitsLimitsRoundTripAndLoadingForgetsWhenValuesLeftTheRange)
{
    StartDrilling();
    LogAlarm& alarms = Alarms();
    // Every entry gets its own nonzero start time, so the decoded bytes show which entry they came
    // from and the reload shows that each one was reset.
    for (std::size_t i = 0; i < alarms.witsAlarms.size(); ++i)
        alarms.witsAlarms[i].outSince = 1000.0f + static_cast<float>(i);
    WITSALARM& torque = alarms.witsAlarms[1];
    torque.value = 6000;
    torque.low = 100;
    torque.high = 5000;
    torque.minutes = 2;
    torque.minutesOut = 1.5f;
    torque.enabled = 1;
    alarms.witsAlarms[10].minimumSpm = 42.5f;
    alarms.witsAlarms[49].high = 7;

    EXPECT_EQ(alarms.SaveWitsAlarms(), 1);

    // Entries are 164 bytes long, so 50 of them make 8200. The start time lies 20 bytes into an
    // entry: entry 15 has it at 15 x 164 + 20 = 2480, holding 1015. The minimum SPM of entry 10 is
    // at 1640 + 41 = 1681.
    const Decoded decoded = Decode("wits.alm",
        "<f@164 <f@168 <f@172 <f@176 <f@180 <f@184 B@196 <f@1681 <f@2480 <f@8044 <f@8056");
    EXPECT_EQ(decoded, (Decoded{
        {"size", "8200"}, {"164", "6000.0"}, {"168", "100.0"}, {"172", "5000.0"},
        {"176", "2.0"}, {"180", "1.5"}, {"184", "1001.0"}, {"196", "1"},
        {"1681", "42.5"}, {"2480", "1015.0"}, {"8044", "7.0"}, {"8056", "1049.0"}}))
        << "entry i at 164 x i; the minimum SPM at its unaligned offset 41";

    LogAlarm reloaded(rig_.acquisition);
    EXPECT_EQ(reloaded.LoadWitsAlarms(), 1);
    // The start times are written to the file but dropped on loading, while the minutes already
    // counted are kept.
    for (const WITSALARM& entry : reloaded.witsAlarms)
        EXPECT_EQ(entry.outSince, 0.0f);
    const WITSALARM& back = reloaded.witsAlarms[1];
    EXPECT_EQ(back.high, 5000.0f);
    EXPECT_EQ(back.minutesOut, 1.5f);
    EXPECT_EQ(back.enabled, 1);
    EXPECT_EQ(Value(reloaded.witsAlarms[10].minimumSpm), 42.5f);
}

TEST_F(AlarmFiles, MissingOrEmptyFilesSwitchEveryAlarmOff)
{
    // drevano.alm is missing in both passes; only wits.alm changes, from missing to empty.
    for (const bool empty : {false, true}) {
        SCOPED_TRACE(empty ? "empty wits.alm" : "missing files");
        if (empty)
            WriteFile(DataFile("wits.alm"), std::vector<char>{});
        // The 99s stand in for old values: a failed load has to overwrite them, not just return 0.
        LogAlarm alarms(rig_.acquisition);
        alarms.settings.alarmDepth = 99;
        alarms.witsAlarms[3].high = 99;

        EXPECT_EQ(alarms.LoadSettings(), 0);
        EXPECT_EQ(alarms.LoadWitsAlarms(), 0);

        // All zeros is not enough for off, because an alarm time of 0:00 is midnight; hour and
        // minute need -1.
        ALARMCFG off{};
        off.alarmHour = -1;
        off.alarmMinute = -1;
        EXPECT_EQ(std::memcmp(&alarms.settings, &off, sizeof off), 0);
        const WITSALARM zero{};
        for (const WITSALARM& entry : alarms.witsAlarms)
            EXPECT_EQ(std::memcmp(&entry, &zero, sizeof entry), 0);
    }
}

} // namespace

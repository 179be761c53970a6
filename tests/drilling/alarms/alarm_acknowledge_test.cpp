/*
 * Checks what acknowledging an alarm does to its condition and to the settings on disk. SetUp
 * switches the settings on in memory, the tests clear alarms through ClearAlarm or by closing the
 * status window, and Saved reads drevano.alm back to see what was written. One-shot settings end
 * up off in the file, low gas restarts a count on the rig clock, and link and channel alarms write
 * no settings file.
 */
#include <gtest/gtest.h>

#include "AlarmRigFixture.h"
#include "drilling/alarms/AlarmDisplay.h"
#include "drilling/clock/LogTime.h"
#include "platform/sys/FileSearch.h"

namespace {

class AlarmAcknowledge : public AlarmRigFixture {
protected:
    void SetUp() override
    {
        StartDrilling();
        // Every value here differs from its off value, so a field that was switched off can be
        // told from one left alone. Nothing is saved yet, which lets a later test take a missing
        // file as proof that nothing was written.
        ALARMCFG& s = Alarms().settings;
        s.drillingBreakCount = 3;
        s.alarmDepth = 5200;
        s.alarmHour = 15;
        s.alarmMinute = 45;
        s.lagAlarmDepth = 5150;
        s.witsBitDepthAlarm = 5300;
        s.highGasUnits = 300;
    }

    // Reads the file rather than the alarms in memory. A missing or short file fails the size
    // check, and the copy is cut to the bytes there are, leaving the rest zero.
    ALARMCFG Saved()
    {
        ALARMCFG saved{};
        const std::string bytes = sys::ReadWholeFile(DataFile("drevano.alm")).value_or("");
        EXPECT_EQ(bytes.size(), sizeof saved);
        std::memcpy(&saved, bytes.data(), std::min(bytes.size(), sizeof saved));
        return saved;
    }
};

TEST_F(AlarmAcknowledge, OneShotSettingsSwitchOffInTheFile)
{
    struct Case {
        int type;
        int32_t ALARMCFG::*field;
        int32_t off;
    };
    // The time of day is listed twice because one acknowledgement switches off both hour and
    // minute. Their off value is -1, since 0 is a valid hour and minute.
    for (const Case c : {Case{LogAlarm::kDrillingBreak, &ALARMCFG::drillingBreakCount, 0},
                         Case{LogAlarm::kDepth, &ALARMCFG::alarmDepth, 0},
                         Case{LogAlarm::kTimeOfDay, &ALARMCFG::alarmHour, -1},
                         Case{LogAlarm::kTimeOfDay, &ALARMCFG::alarmMinute, -1},
                         Case{LogAlarm::kLagDepth, &ALARMCFG::lagAlarmDepth, 0}}) {
        SCOPED_TRACE(c.type);
        Alarms().SetCondition(c.type, true);
        Alarms().ClearAlarm(c.type);
        EXPECT_FALSE(Alarms().Condition(c.type));
        EXPECT_EQ(Saved().*c.field, c.off);
    }
    Alarms().ClearAlarm(LogAlarm::kWitsBitDepth);
    EXPECT_EQ(Saved().witsBitDepthAlarm, 0.0f);
    EXPECT_EQ(Saved().highGasUnits, 300) << "the other settings are saved as they are";
}

TEST_F(AlarmAcknowledge, LowGasRestartsTheClocksCountBelowTheLimit)
{
    rig_.acquisition.driller->rigClock->lowGasSeconds = 90;
    Alarms().SetCondition(LogAlarm::kLowGas, true);
    Alarms().ClearAlarm(LogAlarm::kLowGas);
    EXPECT_EQ(rig_.acquisition.driller->rigClock->lowGasSeconds, 0);
    EXPECT_FALSE(Alarms().Condition(LogAlarm::kLowGas));
}

TEST_F(AlarmAcknowledge, LinkAlarmsLeaveTheSettingsFileAlone)
{
    for (int type : {LogAlarm::kFlow, LogAlarm::kCasingPressure, LogAlarm::kPitVolume,
                     LogAlarm::kGasQc}) {
        SCOPED_TRACE(type);
        Alarms().ClearAlarm(type);
        EXPECT_FALSE(sys::Exists(DataFile("drevano.alm")));
    }
}

TEST_F(AlarmAcknowledge, ClosingATorqueAlarmClearsOnlyThatChannel)
{
    Alarms().SetCondition(LogAlarm::kDepth, true);
    // 3 minutes above the limit of 5000 is past the 2 allowed, so the check raises the alarm at
    // once.
    WITSALARM& torque = Alarms().witsAlarms[1];
    torque.high = 5000;
    torque.minutes = 2;
    torque.enabled = 1;
    torque.value = 6000;
    torque.minutesOut = 3;
    Alarms().CheckWitsAlarm(1);
    ASSERT_TRUE(Alarms().Condition(LogAlarm::kWitsChannelAlarm + 1));

    // The button acknowledges the alarm raised last, torque; the depth condition was only set, not
    // raised, and must survive.
    Alarms().Display()->Press(AlarmDisplay::kCloseButton);

    EXPECT_FALSE(Alarms().Condition(LogAlarm::kWitsChannelAlarm + 1));
    EXPECT_TRUE(Alarms().Condition(LogAlarm::kDepth));
    EXPECT_EQ(Alarms().settings.alarmDepth, 5200);
    EXPECT_FALSE(sys::Exists(DataFile("drevano.alm")));
}

} // namespace

/*
 * Follows an alarm from the check of a channel's value to its sound and its text in the status
 * window. Some tests call Raise directly to see which alarms sound, which show a window and what
 * silences them. The others move the clock and pass torque values through Sample, which keeps the
 * out-of-range times that CheckWitsAlarm relies on. The recorded sounds tell when an alarm went
 * off.
 */
#include <gtest/gtest.h>

#include <QWidget>

#include "AlarmRigFixture.h"
#include "drilling/alarms/AlarmDisplay.h"
#include "wellfile/records/FixedText.h"

namespace {

using AlarmNames = std::vector<std::string>;

class AlarmRaise : public AlarmRigFixture {
protected:
    void SetUp() override
    {
        clock_.Set(At(10, 0, 0));
        StartDrilling();
        SetFixedText(Alarms().settings.soundFile, "siren.wav");
    }

    static sys::SystemTime At(int hour, int minute, int second)
    {
        return sys::SystemTime{2026, 3, 0, 5, static_cast<uint16_t>(hour),
                               static_cast<uint16_t>(minute), static_cast<uint16_t>(second), 0};
    }

    // One sample of the WITS intake for a channel: the value, then the range bookkeeping the
    // intake does before it asks for the check.
    void Sample(int channel, float value)
    {
        LogAlarm& alarms = Alarms();
        WITSALARM& e = alarms.witsAlarms[static_cast<std::size_t>(channel)];
        e.value = value;
        // A limit of 0 or less counts as not set, so a channel can have a low limit, a high limit
        // or both.
        const bool out = (e.low > 0 && value < e.low) || (e.high > 0 && value > e.high);
        if (e.enabled && out) {
            // 0 means the value was in range until now. The first sample outside only stores the
            // time, and minutes are counted from the second one on; at 10:02:06, after leaving the
            // range at 10:00:00, that gives 126 s / 60 = 2.1.
            if (e.outSince == 0)
                e.outSince = alarms.ClockMilliseconds();
            else
                e.minutesOut = (alarms.ClockMilliseconds() - e.outSince) * 0.001f / 60;
        } else {
            e.outSince = 0;
        }
        alarms.CheckWitsAlarm(channel);
    }

    // Torque samples every 7 s from 10:00:00 to 10:09:55, never exactly on a whole minute of
    // the range; the times at which an alarm sounded.
    AlarmNames HighTorqueAlarmTimes(float minutes, float low, float high)
    {
        WITSALARM& torque = Alarms().witsAlarms[1];
        torque.low = low;
        torque.high = high;
        torque.minutes = minutes;
        // Without a limit the channel stays disabled, so Sample does not start a range time for
        // it.
        torque.enabled = low > 0 || high > 0;
        AlarmNames times;
        for (int s = 0; s < 600; s += 7) {
            clock_.Set(At(10, s / 60, s % 60));
            // A sample raised an alarm exactly when the list of played sounds grew during it.
            const std::size_t before = sounds_.Played().size();
            Sample(1, 6000);
            if (sounds_.Played().size() > before)
                times.push_back(FormatText("%02d:%02d", s / 60, s % 60));
        }
        return times;
    }

    // Call this only after an alarm with a text has been raised: until then there is no display to
    // read.
    std::string Shown() { return Alarms().Display()->GetText(AlarmDisplay::kText); }
};

TEST_F(AlarmRaise, OnAndOffBottomOnlySound)
{
    // The second argument picks the sound, 2 for on bottom and 0 for off bottom; a text given with
    // it opens no window.
    Alarms().Raise(LogAlarm::kOnOffBottom, 2, {});
    Alarms().Raise(LogAlarm::kOnOffBottom, 0, "ignored");

    EXPECT_EQ(sounds_.Played(), (AlarmNames{"on_bottom.wav", "off_bottom.wav"}));
    EXPECT_EQ(Alarms().Display(), nullptr);
    EXPECT_EQ(Alarms().lastType, LogAlarm::kOnOffBottom);
}

TEST_F(AlarmRaise, OtherAlarmsSoundTheSettingsSoundAndShowTheirTextInTheStatusWindow)
{
    Alarms().Raise(LogAlarm::kHighGas, 0, {});
    EXPECT_EQ(Alarms().Display(), nullptr) << "without a text it only sounds";

    Alarms().Raise(LogAlarm::kDepth, 0, "Alarm Depth= 5200 at 10:02 ");
    ASSERT_NE(Alarms().Display(), nullptr);
    EXPECT_EQ(Alarms().Display()->Caption(), "Alarm Status");
    EXPECT_TRUE(Alarms().Display()->Window()->isVisible());
    EXPECT_EQ(Shown(), "Alarm Depth= 5200 at 10:02 ");

    Alarms().Display()->Press(AlarmDisplay::kCloseButton);
    EXPECT_FALSE(Alarms().Display()->Window()->isVisible());
    Alarms().Raise(LogAlarm::kTimeOfDay, 0, "Alarm Time Depth=5200 at 10 : 3");
    EXPECT_TRUE(Alarms().Display()->Window()->isVisible()) << "the same window shows again";
    EXPECT_EQ(Shown(), "Alarm Time Depth=5200 at 10 : 3");
    EXPECT_EQ(sounds_.Played(), (AlarmNames{"siren.wav", "siren.wav", "siren.wav"}));
}

TEST_F(AlarmRaise, OnceTheWindowIsDestroyedNothingSounds)
{
    Alarms().Raise(LogAlarm::kDepth, 0, "Alarm Depth= 5200 at 10:02 ");
    // Cancel destroys the window, unlike the close button, which only hides it for the next alarm.
    // Destroying it sets mute, and that silences the bottom sounds as well.
    Alarms().Display()->Press(ui::IDCANCEL);
    sounds_.Clear();

    Alarms().Raise(LogAlarm::kHighGas, 0, {});
    Alarms().Raise(LogAlarm::kOnOffBottom, 2, {});

    EXPECT_TRUE(Alarms().mute);
    EXPECT_EQ(Alarms().Display(), nullptr);
    EXPECT_TRUE(sounds_.Played().empty());
}

TEST_F(AlarmRaise, ATimedChannelAlarmRepeatsEveryTimeWhileOutOfRange)
{
    // Samples come every 7 s, so the first one past 120 s is at 126 s, or 02:06. The count then
    // restarts at the alarm itself: 126 + 120 = 246, and the next sample is at 252 s, or 04:12.
    // Counting on from 10:00:00 would give 04:05 instead.
    EXPECT_EQ(HighTorqueAlarmTimes(2, 0, 5000), (AlarmNames{"02:06", "04:12", "06:18", "08:24"}))
        << "more than 2 minutes out: the first sample after 10:02, then 2 minutes on from each";
    EXPECT_EQ(Shown(), "TORQUE OUT OF RANGE");
    EXPECT_EQ(Alarms().lastType, LogAlarm::kWitsChannelAlarm + 1);
}

TEST_F(AlarmRaise, AOneShotChannelAlarmFiresOnceClearsItsEntryAndRewritesTheFile)
{
    // With a time of 0 any positive time out of range is enough. The sample at 00:00 only stores
    // the start, so the one at 00:07 fires, and the cleared entry has no limits left to fire
    // again.
    EXPECT_EQ(HighTorqueAlarmTimes(0, 0, 5000), (AlarmNames{"00:07"})) << "the second sample";
    // The intake goes on writing the value; the rest of the entry stays cleared.
    WITSALARM torque = Alarms().witsAlarms[1];
    torque.value = 0;
    const WITSALARM zero{};
    EXPECT_EQ(std::memcmp(&torque, &zero, sizeof zero), 0);
    LogAlarm reloaded(rig_.acquisition);
    EXPECT_EQ(reloaded.LoadWitsAlarms(), 1);
    EXPECT_EQ(reloaded.witsAlarms[1].high, 0.0f);
}

TEST_F(AlarmRaise, AChannelWithoutLimitsNeverAlarms)
{
    EXPECT_TRUE(HighTorqueAlarmTimes(0, 0, 0).empty());
    EXPECT_EQ(Alarms().Display(), nullptr);
}

TEST_F(AlarmRaise, ACallerTextReplacesTheChannelName)
{
    // Sample is bypassed: the entry is filled in as already 1 minute out, past its time of 0, so a
    // single check raises the alarm.
    WITSALARM& gpm = Alarms().witsAlarms[10];
    gpm.high = 400;
    gpm.enabled = 1;
    gpm.value = 500;
    gpm.minutesOut = 1;
    Alarms().CheckWitsAlarm(10, "GPM 500 HIGH");
    EXPECT_EQ(Shown(), "GPM 500 HIGH");
}

} // namespace

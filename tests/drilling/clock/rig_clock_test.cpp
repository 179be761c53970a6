/*
 * Steps the rig clock on from set dates and times and checks what the passing seconds bring about:
 * drilled feet, the hold count, alarms and the journal line at midnight. StartAt sets the time and
 * then starts the well, and RunSeconds and Tick move on from there. The runs of 149.8 and 119.8 s
 * stop just short of a limit, so that a single Tick afterwards crosses it.
 */
#include <gtest/gtest.h>

#include "LagRigFixture.h"
#include "drilling/alarms/AlarmDisplay.h"
#include "support/PackedValue.h"
#include "wellfile/records/FixedText.h"

namespace {

sys::SystemTime At(uint16_t year, uint16_t month, uint16_t day, int hour, int minute, int second)
{
    // The 0 between month and day sits where the Windows SYSTEMTIME keeps the day of the week; no
    // weekday is worked out from the date.
    return sys::SystemTime{year, month, 0, day, static_cast<uint16_t>(hour),
                           static_cast<uint16_t>(minute), static_cast<uint16_t>(second), 0};
}

class RigClock : public LagRigFixture {
protected:
    void StartAt(const sys::SystemTime& time)
    {
        clock_.Set(time);
        StartDrillingWell(1000, 5000, 30);
        SetFixedText(Alarms().settings.soundFile, "siren.wav");
        // Sounds made while the well starts are dropped, so the counts in the tests begin at
        // nothing.
        sounds_.Clear();
    }

    // The journal lines holding the text.
    int JournalLines(const std::string& text) const
    {
        const std::string journal = sys::ReadWholeFile(DataFile("dvdata.txt")).value_or("");
        int n = 0;
        for (std::size_t at = journal.find(text); at != std::string::npos;
             at = journal.find(text, at + 1))
            ++n;
        return n;
    }
};

TEST_F(RigClock, AStopOffBottomIsLeftOutOfTheFootTime)
{
    StartAt(At(2026, 3, 5, 10, 0, 0));
    Clock().ResetFoot();
    // 90 + 120 + 90 s is 300 s; less the 120 s off bottom, 180 s or 3.0 min remain for the foot.
    RunSeconds(90);
    Clock().SetOffBottom();
    RunSeconds(120);
    Clock().SetOnBottom();
    RunSeconds(90);
    Tick();
    Drilling().TakeDrilledFoot();

    EXPECT_EQ(rig_.store.currentDepth, 5001);
    EXPECT_NEAR(rig_.acquisition.lastFootMinutes, 3.0f, 0.01f);
}

TEST_F(RigClock, AutoDrillCompletesAFootEvery150Seconds)
{
    StartAt(At(2026, 3, 5, 10, 0, 0));
    Drilling().autoDrillMinutesPerFoot = 2.5f;
    Clock().ResetFoot();
    RunSeconds(149.8);
    EXPECT_EQ(rig_.store.currentDepth, 5000);
    Tick();
    EXPECT_EQ(rig_.store.currentDepth, 5001);
    RunSeconds(149.8);
    EXPECT_EQ(rig_.store.currentDepth, 5001);
    Tick();
    EXPECT_EQ(rig_.store.currentDepth, 5002);
}

TEST_F(RigClock, TheHoldCountIsLoadedAfterElevenMinutesOfAPlainStop)
{
    StartAt(At(2026, 3, 5, 10, 0, 0));
    Driller& d = Drilling();
    d.holdCount = 0;
    d.holdCountReload = 7;
    Clock().SetOffBottom();
    // 659 s is one second short of eleven minutes; the two that follow make 661 s.
    RunSeconds(10 * 60 + 59);
    EXPECT_EQ(d.holdCount, 0);
    RunSeconds(2);
    EXPECT_EQ(d.holdCount, 7);
}

TEST_F(RigClock, LowGasIsRaisedAfterItsMinutesThenEverySecondUntilAcknowledged)
{
    StartAt(At(2026, 3, 5, 10, 0, 0));
    Alarms().settings.lowGasMinutes = 2;
    Alarms().SetCondition(LogAlarm::kLowGas, true);
    RunSeconds(119.8);
    EXPECT_TRUE(sounds_.Played().empty());
    Tick();
    ASSERT_EQ(sounds_.Played().size(), 1u);
    EXPECT_EQ(Alarms().Display()->GetText(AlarmDisplay::kText),
              "Alarm Low Gas at Depth= 5000 @ 10 : 02 ");
    // One sound at 120 s and one for each of these three seconds make four.
    RunSeconds(3);
    EXPECT_EQ(sounds_.Played().size(), 4u);

    Alarms().ClearAlarm(LogAlarm::kLowGas);
    RunSeconds(5);
    EXPECT_EQ(sounds_.Played().size(), 4u);
}

TEST_F(RigClock, AFlaggedLongFootIsRaisedInPlaceOfTheDepthAlarm)
{
    StartAt(At(2026, 3, 5, 10, 0, 0));
    Clock().ResetFoot();
    Alarms().settings.longFootMinutes = 1;
    Alarms().SetCondition(LogAlarm::kDepth, true);
    RunSeconds(30);
    EXPECT_EQ(Alarms().Display()->GetText(AlarmDisplay::kText), "Alarm Depth= 5000 at 10:00 ");
    // 90 s in all is 1.5 min, past the limit of 1 min, so the long foot takes over the text.
    RunSeconds(60);
    EXPECT_EQ(Alarms().Display()->GetText(AlarmDisplay::kText),
              "Alarm Long Foot, Depth= 5000 at 10 : 1 1.5");
}

TEST_F(RigClock, MidnightJournalsTheNewDayOnce)
{
    StartAt(At(2024, 3, 5, 23, 59, 50));
    RunSeconds(9.8);
    EXPECT_EQ(JournalLines("***** DATE CHANGE"), 0);
    // The run goes on to 00:01:09.8, so the line must not be repeated at the next full minute
    // either.
    RunSeconds(70);
    EXPECT_EQ(JournalLines("***** DATE CHANGE  AT 5000 FT 03-06-24  *****"), 1);
}

} // namespace

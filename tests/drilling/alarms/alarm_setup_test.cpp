/*
 * Drives the alarm setup dialog through scripted steps and checks what reaches the alarms in
 * memory, the two alarm files and the message boxes. Opening the dialog reloads the files, so a
 * test that needs a starting value saves it before running the setup. Channel limits take effect
 * as soon as their box is left, while the other settings wait for OK, which also writes the files.
 * Input out of range is refused with a message and the focus on the box at fault.
 */
#include <gtest/gtest.h>

#include "AlarmRigFixture.h"
#include "drilling/alarms/AlarmSetupDlg.h"
#include "support/PackedValue.h"
#include "support/hosts/ui/ScriptedDialogHost.h"
#include "wellfile/records/FixedText.h"

namespace {

class AlarmSetup : public AlarmRigFixture {
protected:
    void SetUp() override { StartDrilling(); }

    // Runs the dialog with one scripted step on it, as the window's Alarms command runs it.
    void RunSetup(ui::ScriptedDialogHost::Step step)
    {
        // A new host for each run keeps the steps of one run from leaking into the next. No steps
        // left afterwards proves that the dialog really opened and played the script.
        ui::ScriptedDialogHost host;
        host.Script(std::move(step));
        RunSetupDialog();
        EXPECT_EQ(host.StepsLeft(), 0u);
    }
    void RunSetupDialog() { (void)LogAlarm::RunSetupDialog(rig_.acquisition, feetPerHour_); }

    // Loads through a LogAlarm of its own, so it shows what is on disk and leaves the alarms under
    // test untouched. Without a file it returns everything off.
    ALARMCFG SavedSettings()
    {
        LogAlarm reader(rig_.acquisition);
        reader.LoadSettings();
        return reader.settings;
    }

    // True when the setup had the command journaled in the format, as the window journals it.
    bool Journaled(const std::string& format) const
    {
        // Compares the unformatted command text, so the number and the time filled into it do not
        // matter.
        for (const auto& command : rig_.notices.commands)
            if (command.first == format)
                return true;
        return false;
    }

    // The window's choice of the drilling rate's unit.
    bool feetPerHour_ = false;
};

TEST_F(AlarmSetup, TheTwelveHourTimeIsStoredOnTheDayClock)
{
    struct Case {
        const char* hour;
        bool pm;
        const char* minute;
        int32_t storedHour, storedMinute;
    };
    // PM adds 12 to the hour except at 12 itself, so 3 PM is 15 and 12 PM stays 12, while 12 AM
    // becomes 0. An hour of -1 means no alarm time, and the 40 typed for the minute is then stored
    // as 0.
    for (const Case c : {Case{"3", true, "30", 15, 30}, Case{"12", false, "05", 0, 5},
                         Case{"12", true, "05", 12, 5}, Case{"-1", false, "40", -1, 0}}) {
        SCOPED_TRACE(std::string(c.hour) + (c.pm ? " PM" : ""));
        RunSetup([&](ui::Dialog& d) {
            d.SetText(AlarmSetupDlg::kHour, c.hour);
            d.Check(AlarmSetupDlg::kPm, c.pm);
            d.SetText(AlarmSetupDlg::kMinute, c.minute);
            d.Press(ui::IDOK);
        });
        const ALARMCFG saved = SavedSettings();
        EXPECT_EQ(saved.alarmHour, c.storedHour);
        EXPECT_EQ(saved.alarmMinute, c.storedMinute);
    }
    // And back: 15:30 shows as 3 PM.
    Alarms().settings.alarmHour = 15;
    Alarms().SaveSettings();
    RunSetup([](ui::Dialog& d) {
        // The hour comes back as 15 - 12 = 3, padded with a space to two places.
        EXPECT_EQ(d.GetText(AlarmSetupDlg::kHour), " 3");
        EXPECT_TRUE(d.IsChecked(AlarmSetupDlg::kPm));
        d.Press(ui::IDCANCEL);
    });
}

// A number box that holds no number in its range keeps the dialog open with the focus in the
// box, and nothing is saved.
TEST_F(AlarmSetup, NumbersOutsideTheirBoxesRangesAreRefusedAndNothingIsSaved)
{
    struct Case {
        int id;
        const char* typed;
        const char* message;
    };
    // Depth accepts 0 for none but nothing else below 1000, so both -100 and 900 are refused. The
    // gas boxes cover a number far too large for the field and a text that is no number.
    const Case cases[] = {
        {AlarmSetupDlg::kHour, "99", "Time Hr (-1 for none) must be a whole number from -1 to 23"},
        {AlarmSetupDlg::kDepth, "-100",
         "Depth (0 for none) must be a whole number from 1000 to 100000"},
        {AlarmSetupDlg::kDepth, "900",
         "Depth (0 for none) must be a whole number from 1000 to 100000"},
        {AlarmSetupDlg::kHighGas, "1e99", "High Gas must be a whole number from 0 to 10000"},
        {AlarmSetupDlg::kLowGas, "abc", "Low Gas Units must be a whole number from 0 to 10000"},
    };
    const ALARMCFG before = SavedSettings();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Boxes from the case before would spoil the count of one below.
        boxes_.Clear();
        int focused = -1;
        ui::ScriptedDialogHost host;
        host.Script([&](ui::Dialog& d) {
            d.SetText(c.id, c.typed);
            d.Press(ui::IDOK);
            // Read inside the step, while the refused dialog is still open.
            focused = d.FocusedId();
        });
        // This step gets its turn only if OK left the dialog open; it then closes it without
        // saving.
        host.Script([](ui::Dialog& d) { d.Press(ui::IDCANCEL); });
        RunSetupDialog();
        EXPECT_EQ(host.StepsLeft(), 0u) << "the dialog stayed open";
        ASSERT_EQ(boxes_.Boxes().size(), 1u);
        EXPECT_EQ(boxes_.Boxes()[0].text, c.message);
        EXPECT_EQ(focused, c.id);
        const ALARMCFG after = SavedSettings();
        EXPECT_EQ(after.alarmHour, before.alarmHour);
        EXPECT_EQ(after.alarmDepth, before.alarmDepth);
        EXPECT_EQ(after.highGasUnits, before.highGasUnits);
    }
}

// A channel box left with no number in range is refused where it is left and again at SAVE;
// the channel keeps the limit it had.
TEST_F(AlarmSetup, AChannelBoxThatHoldsNoNumberInRangeKeepsItsLimit)
{
    struct Case {
        int channel;
        int id;
        const char* typed;
        const char* message;
    };
    const Case cases[] = {
        {1, AlarmSetupDlg::kChannelMin, "abc",
         "Torque Min must be a number from -1000000 to 1000000"},
        {8, AlarmSetupDlg::kChannelMax, "1e9",
         "Gain or Loss Max must be a number from -1000000 to 1000000"},
        {9, AlarmSetupDlg::kChannelTime, "-2",
         "Casing Pressure Time (Minutes) must be a number from 0 to 1440"},
        {10, AlarmSetupDlg::kSpmThreshold, "fast",
         "Pump Rate GPM SPM MIN must be a number from 0 to 500"},
    };
    // The limits must be saved as well as set, because the setup loads wits.alm when it opens and
    // would otherwise replace them with zeros.
    Alarms().witsAlarms[1].low = 100;
    Alarms().witsAlarms[8].high = 50;
    Alarms().witsAlarms[9].minutes = 5;
    Alarms().witsAlarms[10].minimumSpm = 40;
    Alarms().SaveWitsAlarms();
    // Kept as raw bytes, so that any rewrite of the file with other contents shows up at the end.
    const std::optional<std::string> stored = sys::ReadWholeFile(DataFile("wits.alm"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        boxes_.Clear();
        int focusedOnLeaving = -1;
        int focusedOnSave = -1;
        ui::ScriptedDialogHost host;
        host.Script([&](ui::Dialog& d) {
            // The limit boxes belong to the channel selected in the list, so the channel has to be
            // chosen before typing.
            Choose(d, AlarmSetupDlg::kChannels, c.channel);
            d.SetText(c.id, c.typed);
            // Leaving the box is what checks the number and would store it; OK checks again, as
            // the bad text is still there.
            d.Leave(c.id);
            focusedOnLeaving = d.FocusedId();
            d.Press(ui::IDOK);
            focusedOnSave = d.FocusedId();
            d.Press(ui::IDCANCEL);
        });
        RunSetupDialog();
        // One box came from leaving the field and one from OK, both with the same message.
        EXPECT_EQ(boxes_.Boxes().size(), 2u);
        for (const auto& box : boxes_.Boxes())
            EXPECT_EQ(box.text, c.message);
        EXPECT_EQ(focusedOnLeaving, c.id);
        EXPECT_EQ(focusedOnSave, c.id);
    }
    EXPECT_EQ(Alarms().witsAlarms[1].low, 100.0f);
    EXPECT_EQ(Alarms().witsAlarms[8].high, 50.0f);
    EXPECT_EQ(Alarms().witsAlarms[9].minutes, 5.0f);
    EXPECT_EQ(Value(Alarms().witsAlarms[10].minimumSpm), 40.0f);
    EXPECT_EQ(sys::ReadWholeFile(DataFile("wits.alm")), stored);
}

TEST_F(AlarmSetup, FeetPerHourDisplayConvertsTheDrillingBreakRate)
{
    // The setting is stored in minutes per foot, and the display is 60 divided by it: 2 minutes
    // shows as 30.0 FT/HR, and 20 typed in is saved as 60 / 20 = 3 minutes.
    feetPerHour_ = true;
    Alarms().settings.drillingBreakMinutes = 2.0f;
    Alarms().SaveSettings();
    RunSetup([](ui::Dialog& d) {
        EXPECT_EQ(d.GetText(AlarmSetupDlg::kBreakRate), "30.0");
        EXPECT_EQ(d.GetText(AlarmSetupDlg::kRateUnit), "FT/HR");
        d.SetText(AlarmSetupDlg::kBreakRate, "20");
        d.Press(ui::IDOK);
    });
    EXPECT_FLOAT_EQ(SavedSettings().drillingBreakMinutes, 3.0f);
}

TEST_F(AlarmSetup, UpDownArrowsWrapTheFieldAtTheirEnds)
{
    Alarms().settings.drillingBreakMinutes = 10.0f;
    Alarms().settings.drillingBreakFeet = 0;
    Alarms().SaveSettings();
    RunSetup([](ui::Dialog& d) {
        auto& setup = dynamic_cast<AlarmSetupDlg&>(d);
        EXPECT_EQ(d.GetText(AlarmSetupDlg::kBreakRate), "10.0");
        // The rate arrows count in tenths from 0 to 100, so 10.0 is their top. A step up shows 0.0
        // but leaves their position at 100, which is why the next step down gives 99, or 9.9.
        setup.StepArrows(AlarmSetupDlg::kBreakArrows, 1);
        EXPECT_EQ(d.GetText(AlarmSetupDlg::kBreakRate), "0.0")
            << "past 100 the field shows the bottom";
        setup.StepArrows(AlarmSetupDlg::kBreakArrows, -1);
        EXPECT_EQ(d.GetText(AlarmSetupDlg::kBreakRate), "9.9") << "the arrows stayed at the top";
        // The feet arrows count whole feet, so a step down from 0 wraps to 100, while the long
        // foot box moves by tenths.
        setup.StepArrows(AlarmSetupDlg::kBreakFeetArrows, -1);
        EXPECT_EQ(d.GetText(AlarmSetupDlg::kBreakFeet), "100");
        setup.StepArrows(AlarmSetupDlg::kLongFootArrows, 1);
        EXPECT_EQ(d.GetText(AlarmSetupDlg::kLongFoot), "0.1");
        d.Press(ui::IDCANCEL);
    });
}

TEST_F(AlarmSetup, TheSoundListHoldsTheDataFolderWavesAndSelectsTheStoredOne)
{
    // The extension is matched in either case, so Bell.WAV is listed and notes.txt is not, which
    // leaves three.
    for (const char* name : {"Bell.WAV", "siren.wav", "horn.wav", "notes.txt"})
        WriteFile(DataFile(name), std::vector<char>{'R'});
    // The stored name differs from the file only in case, and the list must still select it.
    SetFixedText(Alarms().settings.soundFile, "SIREN.WAV");
    Alarms().SaveSettings();
    RunSetup([this](ui::Dialog& d) {
        ASSERT_EQ(d.GetCount(AlarmSetupDlg::kSounds), 3);
        EXPECT_EQ(d.GetString(AlarmSetupDlg::kSounds, d.GetSelIndex(AlarmSetupDlg::kSounds)),
                  "siren.wav");
        d.SetSelIndex(AlarmSetupDlg::kSounds, 0);
        // The test button plays the sound selected now, before anything is saved.
        d.Press(AlarmSetupDlg::kTest);
        EXPECT_EQ(sounds_.Played(),
                  std::vector<std::string>{d.GetString(AlarmSetupDlg::kSounds, 0)});
        d.Press(ui::IDOK);
    });
    EXPECT_EQ(FixedText(SavedSettings().soundFile), "Bell.WAV");
}

// A test that would be silent says why: no sound files in the data folder, or no command that
// plays them.
TEST_F(AlarmSetup, ASilentTestSaysWhyNothingIsHeard)
{
    boxes_.Clear();
    RunSetup([&](ui::Dialog& d) {
        // The data folder holds no waves yet, so this run reports the missing files.
        ASSERT_EQ(d.GetCount(AlarmSetupDlg::kSounds), 0);
        d.Press(AlarmSetupDlg::kTest);
        d.Press(ui::IDCANCEL);
    });
    WriteFile(DataFile("siren.wav"), std::vector<char>{'R'});
    // Now there is a sound to choose but nothing to play it with, so the second run reaches the
    // other message.
    sounds_.RemovePlayer();
    RunSetup([&](ui::Dialog& d) {
        d.Press(AlarmSetupDlg::kTest);
        d.Press(ui::IDCANCEL);
    });

    EXPECT_TRUE(sounds_.Played().empty());
    ASSERT_EQ(boxes_.Boxes().size(), 2u);
    EXPECT_EQ(boxes_.Boxes()[0].text,
              "No sound files (.wav) are in the data folder " + DataFile("") +
                  ": the alarms have no sound to choose.");
    // Only this part of the message is required, so the rest of its wording may change.
    EXPECT_NE(boxes_.Boxes()[1].text.find("No command plays sounds on this machine, so the alarms "
                                         "are silent. Name one (for example aplay) as PLAY SOUND "
                                         "under [SOFTWARE\\DREVANO\\COMMANDS]"),
              std::string::npos)
        << boxes_.Boxes()[1].text;
    EXPECT_EQ(boxes_.Boxes()[1].caption, "Alarm Sounds");
}

TEST_F(AlarmSetup, PumpRateShowsItsMinimumSpm)
{
    Alarms().witsAlarms[10].minimumSpm = 40;
    Alarms().SaveWitsAlarms();
    RunSetup([](ui::Dialog& d) {
        // The minimum SPM applies to the pump rate alone; its box and label stay hidden until that
        // channel is chosen and disappear again on another one.
        EXPECT_FALSE(d.IsVisible(AlarmSetupDlg::kSpmThreshold));
        EXPECT_FALSE(d.IsVisible(AlarmSetupDlg::kThresholdLabel));
        ASSERT_EQ(d.GetCount(AlarmSetupDlg::kChannels), 12);
        EXPECT_EQ(d.GetString(AlarmSetupDlg::kChannels, 10), "Pump Rate GPM");
        Choose(d, AlarmSetupDlg::kChannels, 10);
        EXPECT_EQ(dynamic_cast<AlarmSetupDlg&>(d).ChannelShown(), 10);
        EXPECT_TRUE(d.IsVisible(AlarmSetupDlg::kSpmThreshold));
        EXPECT_EQ(d.GetText(AlarmSetupDlg::kThresholdLabel), "SPM MIN");
        EXPECT_EQ(d.GetText(AlarmSetupDlg::kSpmThreshold), "40.0 ");
        d.SetText(AlarmSetupDlg::kSpmThreshold, "55");
        // Leaving the box stores 55 in memory, so it outlasts the Cancel that ends this run.
        d.Leave(AlarmSetupDlg::kSpmThreshold);
        Choose(d, AlarmSetupDlg::kChannels, 9);
        EXPECT_FALSE(d.IsVisible(AlarmSetupDlg::kSpmThreshold));
        d.Press(ui::IDCANCEL);
    });
    EXPECT_EQ(Value(Alarms().witsAlarms[10].minimumSpm), 55.0f);
}

TEST_F(AlarmSetup, ChannelEditsActAtOnceButOnlySaveWritesTheFiles)
{
    Alarms().settings.alarmDepth = 5100;
    Alarms().SaveSettings();
    // Two edits end in the same Cancel: the channel limit was stored when its box was left and
    // stays, while the depth is dropped. Entering a limit also enabled the channel.
    RunSetup([](ui::Dialog& d) {
        Choose(d, AlarmSetupDlg::kChannels, 1);
        d.SetText(AlarmSetupDlg::kChannelMin, "100");
        d.Leave(AlarmSetupDlg::kChannelMin);
        d.SetText(AlarmSetupDlg::kDepth, "5600");
        d.Press(ui::IDCANCEL);
    });
    EXPECT_EQ(Alarms().witsAlarms[1].low, 100.0f) << "the torque alarm is active in memory";
    EXPECT_EQ(Alarms().witsAlarms[1].enabled, 1);
    EXPECT_FALSE(sys::Exists(DataFile("wits.alm")));
    EXPECT_EQ(SavedSettings().alarmDepth, 5100);
    EXPECT_TRUE(Journaled(" Close Alarm %d  %s"));

    RunSetup([](ui::Dialog& d) {
        // The first run wrote no wits.alm, so reloading finds no file and clears the 100 that was
        // only in memory.
        EXPECT_EQ(d.GetText(AlarmSetupDlg::kChannelMin), "0.0 ") << "the setup reloads the files";
        d.SetText(AlarmSetupDlg::kDepth, "5600");
        // OK writes both files, including wits.alm although no channel was edited in this run.
        d.Press(ui::IDOK);
    });
    EXPECT_EQ(SavedSettings().alarmDepth, 5600);
    EXPECT_TRUE(sys::Exists(DataFile("wits.alm")));
    EXPECT_TRUE(Journaled(" Save/Close Alarm %d  %s"));
}

} // namespace

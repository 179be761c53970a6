// The Lines and Scales command around its dialog: the busy refusal, the journal, what the log
// rebuilds after Save and Close and after Cancel, and the dialog's one-shot buttons.
#include <cstring>
#include <filesystem>
#include <vector>

#include "SetupFixture.h"
#include "wellfile/companions/CUSTCHARTCFGEX.h"
#include "reports/QREPORT.h"
#include "support/painting/CustomTrackLayouts.h"
#include "platform/sys/FileOps.h"
#include "support/PackedValue.h"
#include "wellfile/datafolder/SHAREDWELLSTATE.h"
#include "wellfile/settings/SettingsFileKind.h"
#include "support/painting/DisplayOptionsChange.h"

namespace {

using SU = SetupDlg;

// Everything not set here is zero, so the option boxes start from off. Scale mode 1 lies in the
// range 1 to 4 that the dialog gives back unchanged.
WELLSETTINGS PlainSetupSettings(uint16_t profile)
{
    WELLSETTINGS settings{};
    settings.scaleMode = 1;
    settings.siteProfile = profile;
    return settings;
}

class SetupCommandTest : public SetupFixture {
protected:
    std::string ActivityJournal() const { return temp_.ReadBytes("program/dvdata.txt"); }

    // Makes a step for a dialog whose one action is a button. The id is captured by value because
    // the step runs later, inside RunSetup.
    static ui::ScriptedDialogHost::Step Press(int id)
    {
        return [id](ui::Dialog& d) { d.Press(id); };
    }
};

TEST_F(SetupCommandTest, ABusyWindowOnlyBeeps)
{
    Open(1, PlainSetupSettings(1));
    window->entryDialogOpen = true;
    // The script is empty because no dialog may open: the command has to stop at the busy check,
    // before it shows anything.
    RunSetup({});
    EXPECT_EQ(boxes_.Beeps(), 1);
    EXPECT_TRUE(dialogs_.Captions().empty());
}

TEST_F(SetupCommandTest, OpeningSavingAndCancellingAreJournalled)
{
    Open(1, PlainSetupSettings(1));
    RunSetup({Press(ui::IDOK)});
    RunSetup({Press(ui::IDCANCEL)});
    const std::string journal = ActivityJournal();
    // The spacing is part of the journal text: two spaces stand before "at" here and after "at" in
    // the cancel line.
    const auto opened = journal.find("Open Setup Dialog  at 1100");
    const auto saved = journal.find("Save/Close Setup Dialog  at 1100");
    const auto cancelled = journal.find("Cancel Setup at  1100");
    ASSERT_NE(opened, std::string::npos);
    ASSERT_NE(saved, std::string::npos);
    ASSERT_NE(cancelled, std::string::npos);
    // Both runs write the opening line and find returns the first one, so these two comparisons
    // give the order open, save, cancel across the runs.
    EXPECT_LT(opened, saved);
    EXPECT_LT(saved, cancelled);
}

TEST_F(SetupCommandTest, CustomTracksSwitchedOnAndOffAreLoadedOrClearedAndLaidOut)
{
    Open(1, PlainSetupSettings(1));
    const CUSTCHARTCFGEX layout = CustomLayout({CustomTrack(20, 5, {1})});
    // Written after the opening. The three steps below then put the window in the state with
    // custom tracks off, so a width seen later must come from the command.
    temp_.WriteRecords<CUSTCHARTCFGEX>("wells/w.grdx", std::span<const CUSTCHARTCFGEX>(&layout, 1));
    window->ClearCustomTrackState();
    ChangeDisplayOptions(*window, [&](paint::DisplayOptions& o) { o.customTracksOn = false; });
    window->ApplyLogLayout(window->siteProfile, 0);
    // Without this starting point the widths checked after the save would prove nothing.
    ASSERT_EQ(window->customAreaWidth, 0);

    RunSetup({[](ui::Dialog& d) {
        d.Check(SU::kCustomTracks, true);
        d.Press(ui::IDOK);
    }});
    // Saving has to reach four places: the live option, the settings file, the loaded tracks and
    // the area laid out for them.
    EXPECT_TRUE(window->Options().customTracksOn);
    EXPECT_EQ(Value(StoredSettings().customTracksEnabled), 1);
    EXPECT_GT(window->customTracksWidth, 0);
    EXPECT_GT(window->customAreaWidth, 0);

    // Starts from what the first run saved, so it tests switching off tracks that are really
    // loaded and on screen.
    RunSetup({[](ui::Dialog& d) {
        d.Check(SU::kCustomTracks, false);
        d.Press(ui::IDOK);
    }});
    EXPECT_FALSE(window->Options().customTracksOn);
    EXPECT_EQ(Value(StoredSettings().customTracksEnabled), 0);
    EXPECT_EQ(window->customAreaWidth, 0);
}

TEST_F(SetupCommandTest, SaveAndCancelBothReloadTheShortReports)
{
    for (int button : {ui::IDOK, ui::IDCANCEL}) {
        SCOPED_TRACE(button);
        // The pass before this one left its reports on disk. Were they still there, the opening
        // would find them and the count of 0 asserted below would fail. On the first pass there
        // may be nothing to remove, which is no error.
        std::filesystem::remove(temp_.File("wells/w.qpt"));
        Open(1, PlainSetupSettings(1));
        ASSERT_EQ(window->reports.shortReportCount, 0);
        QREPORT reports[2]{};
        reports[0].depth = 1010;
        reports[1].depth = 1050;
        // The file appears after the window opened, so the count can reach 2 only if the command
        // reads it again, on Cancel as well as on Save.
        temp_.WriteRecords<QREPORT>("wells/w.qpt", std::span<const QREPORT>(reports, 2));
        RunSetup({Press(button)});
        EXPECT_EQ(window->reports.shortReportCount, 2);
        // Closes this window before the next pass removes the file and opens the same well again.
        window.reset();
    }
}

TEST_F(SetupCommandTest, ConfigureLasRunsTheCustomLasDialogOnTheSettingsCopy)
{
    Open(1, PlainSetupSettings(1));
    RunSetup({[](ui::Dialog& d) {
                  // The LAS dialog opens inside this press and takes the second step of the
                  // script, its Cancel. The press returns once that dialog has ended, and by then
                  // the setup window must be enabled again.
                  d.Press(SU::kConfigureLas);
                  EXPECT_TRUE(d.Window()->isEnabled());
                  d.Press(ui::IDOK);
              },
              Press(ui::IDCANCEL)});
    // The captions come in the order of opening: the setup at 0, the LAS dialog at 1.
    ASSERT_EQ(dialogs_.Captions().size(), 2u);
    EXPECT_EQ(dialogs_.Captions()[1], "Drevano Custom LAS ");
}

TEST_F(SetupCommandTest, PictureIntervalTakesTheEnteredDepthsOrKeepsTheWholeWell)
{
    Open(1, PlainSetupSettings(1));
    // The interval dialog runs while the button is being pressed, so its step comes second in the
    // list although the setup's own OK follows it in time.
    RunSetup({[](ui::Dialog& d) {
                  d.Press(SU::kPictureInterval);
                  d.Press(ui::IDOK);
              },
              Interval("1060", "1090")});
    EXPECT_EQ(window->transfer.pictureRangeFrom, 1060);
    EXPECT_EQ(window->transfer.pictureRangeTo, 1090);

    // Cancelling the interval does not keep 1060 to 1090 from the run before: the range goes back
    // to the whole well, 1000 to 1100.
    RunSetup({[](ui::Dialog& d) {
                  d.Press(SU::kPictureInterval);
                  d.Press(ui::IDOK);
              },
              Press(ui::IDCANCEL)});
    EXPECT_EQ(window->transfer.pictureRangeFrom, 1000);
    EXPECT_EQ(window->transfer.pictureRangeTo, 1100);
}

TEST_F(SetupCommandTest, UnderProfile19TheExportButtonWritesTheTenFootLithology)
{
    Open(19, PlainSetupSettings(19));
    // The same control carries another label and another action under this profile. The file is
    // written at the press, so cancelling the setup afterwards does not take it back.
    RunSetup({[](ui::Dialog& d) {
        EXPECT_EQ(d.GetText(SU::kExportMsData), "Export Ten Ft Lith");
        d.Press(SU::kExportMsData);
        d.Press(ui::IDCANCEL);
    }});
    EXPECT_FALSE(temp_.ReadBytes("program/w-LITH.txt").empty());
}

TEST_F(SetupCommandTest, TheDeveloperSeesTheCrashCountInPlaceOfTheTimeZone)
{
    Open(1, PlainSetupSettings(1));
    std::vector<RECORD> records = StoredRecords();
    // The crash count is read from this field of the first record, whatever the field's name says.
    // The records go back to disk because the window is already open.
    records[0].temperatureScaleType = 3;
    temp_.WriteRecords<RECORD>("wells/w.dvw", records);
    // Unlike the count of 3, so the box's text tells which of the two values it shows.
    window->sharedWellTimeZone = -1;

    RunSetup({[](ui::Dialog& d) {
        EXPECT_EQ(d.GetText(SU::kTimeZone), "-1");
        d.Press(ui::IDCANCEL);
    }});
    // The one thing changed between the two runs, so the different label and value follow from it.
    window->developerSwitch = true;
    RunSetup({[](ui::Dialog& d) {
        EXPECT_TRUE(d.IsVisible(SU::kTimeZone));
        EXPECT_EQ(d.GetText(SU::kTimeZoneLabel), "Crashes");
        EXPECT_EQ(d.GetText(SU::kTimeZone), "3");
        d.Press(ui::IDCANCEL);
    }});
}

TEST_F(SetupCommandTest, RateBoxesExcludeEachOther)
{
    Open(1, PlainSetupSettings(1));
    RunSetup({[](ui::Dialog& d) {
        // The settings start with the boxes off. Turning on the reverse scale must clear the
        // logarithmic one, and pressing the logarithmic one again must clear both feet per hour
        // and reverse.
        d.Press(SU::kLogRateScale);
        d.Press(SU::kReverseRop);
        EXPECT_TRUE(d.IsChecked(SU::kReverseRop));
        EXPECT_FALSE(d.IsChecked(SU::kLogRateScale));
        d.Check(SU::kFeetPerHour, true);
        d.Press(SU::kLogRateScale);
        EXPECT_TRUE(d.IsChecked(SU::kLogRateScale));
        EXPECT_FALSE(d.IsChecked(SU::kFeetPerHour));
        EXPECT_FALSE(d.IsChecked(SU::kReverseRop));
        d.Press(ui::IDOK);
    }});
    // The exclusion must also hold in what is saved: logarithmic 1 and feet per hour 0, though the
    // latter was on for a moment.
    const WELLSETTINGS stored = StoredSettings();
    EXPECT_EQ(Value(stored.logarithmicRateScale), 1);
    EXPECT_EQ(Value(stored.ratesInFeetPerHour), 0);
    EXPECT_TRUE(window->Options().rateLogScale);
}

TEST_F(SetupCommandTest, FieldSettingsSwitchFlipsTheLocalSettingsFlagAndShowsTheWellEnd)
{
    Open(23, PlainSetupSettings(23));
    ASSERT_EQ(window->filesInDataFolder[kSettingsKind], 0);
    // Puts the page at the top of the well, so a move to its end can be seen.
    window->windowTopDepth = 1000;
    RunSetup({[](ui::Dialog& d) {
        EXPECT_TRUE(d.IsVisible(SU::kFieldSettings));
        EXPECT_EQ(d.GetText(SU::kFieldSettings), "Use Local Settings");
        d.Press(SU::kFieldSettings);
        d.Press(ui::IDCANCEL);
    }});
    // The flag flips at the press, so the Cancel that ends the dialog does not undo it.
    EXPECT_EQ(window->filesInDataFolder[kSettingsKind], 1);
    // The page ends at the well's end, its top not above 10 ft below the file start.
    const int32_t span = window->visibleRows * 2;
    // With 20 visible rows the span is 40 and the top is 1060. With 60 rows it is 120, and 980
    // would lie above the limit, so the top is 1010.
    EXPECT_EQ(window->windowTopDepth, std::max(1100 - span, 1010));
}

// The rig's choice between its own and the field's settings is what its next use of the well
// reads: it reaches the shared well state at each press.
TEST_F(SetupCommandTest, TheFieldSettingsChoiceIsStoredInTheSharedWellState)
{
    Open(23, PlainSetupSettings(23));
    // The case is about a rig's window, so it stops here if the installation counts as an office.
    ASSERT_FALSE(window->officeInstallation);
    std::vector<int32_t> stored;
    // Reads the file while the dialog is still open, which is what shows that the flag is stored
    // at the press and not at the end.
    const auto storedFlag = [&] {
        const std::string bytes = sys::ReadWholeFile(DataFile("w.dbc")).value_or("");
        SHAREDWELLSTATE state{};
        if (bytes.size() == sizeof state)
            std::memcpy(&state, bytes.data(), sizeof state);
        // A missing file or one of another size gives -1, so it cannot pass for a stored 0.
        stored.push_back(bytes.size() == sizeof state ? Value(state.settingsInDataFolder) : -1);
    };
    RunSetup({[&](ui::Dialog& d) {
        d.Press(SU::kFieldSettings);
        storedFlag();
        d.Press(SU::kFieldSettings);
        storedFlag();
        d.Press(ui::IDCANCEL);
    }});
    // The first press turns the field's settings on, the second turns them off again, and both
    // reached the file.
    EXPECT_EQ(stored, (std::vector<int32_t>{1, 0}));
}

} // namespace


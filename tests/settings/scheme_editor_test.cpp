// The scheme editor run by the Edit Schemes command on a well opened for real: what Save stores,
// what Close writes and applies, the boxes each profile shows, and the log laid out afterwards.
#include <cstring>
#include <vector>

#include "SchemeFixture.h"
#include "common/CommandIds.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileSearch.h"
#include "support/hosts/ui/ScriptedDialogHost.h"
#include "settings/SchemeDlg.h"
#include "support/PackedValue.h"
#include "wellfile/datafolder/SHAREDWELLSTATE.h"
#include "wits/Wits.h"
#include "support/painting/DisplayOptionsChange.h"

namespace {

using SD = SchemeDlg;

// Drives the editor through its controls and then reads what it left in the files and in the live
// window. A test has to open its well first, because Edit sends the command to that window.
class SchemeEditorTest : public SchemeFixture {
protected:
    void OpenAt(uint16_t siteProfile = 0)
    {
        Open(siteProfile);
        window->LoadMenuResource(1);
        window->RebuildMenu(6);
    }

    // The Edit Schemes command, the user doing `step` in the editor.
    void Edit(ui::ScriptedDialogHost::Step step)
    {
        dialogs_.Script(std::move(step));
        window->EvCommand(kCmEditSchemes);
        EXPECT_EQ(dialogs_.StepsLeft(), 0u);
    }

    // The journal the commands write to.
    std::string ActivityJournal() const { return temp_.ReadBytes("program/dvdata.txt"); }

    SCHEME StoredScheme(std::size_t index) const
    {
        return temp_.ReadRecords<SCHEME>("wells/w.sch").at(index);
    }

    // Built-in schemes with every switch the editor stores off, so a stored box shows.
    SchemeSet QuietSchemes() const
    {
        SchemeSet schemes = BuiltInSchemes(window->siteProfile);
        for (SCHEME& scheme : schemes)
            for (int n = 1; n < 40; ++n)
                scheme.switches[n] = 0;
        return schemes;
    }

    ui::ScriptedDialogHost dialogs_;
};

TEST_F(SchemeEditorTest, SaveStoresTheBoxesAndCloseWritesAndAppliesThem)
{
    OpenAt();
    SchemeSet schemes = QuietSchemes();
    // Switch 6 and the mark of 77 are there to be seen going away, and the threshold of 3.5 to be
    // seen staying. The switches set in scheme 1 show that saving scheme 0 does not touch its
    // neighbour.
    schemes[0].switches[6] = 1;
    schemes[0].editorSaveMark = 77;
    schemes[0].highlightThreshold = 3.5f;
    schemes[1].switches[27] = 1;
    schemes[1].switches[22] = 1;
    StoreSchemes(schemes);
    StoreLayoutShowing(schemes[1]);

    Edit([](ui::Dialog& d) {
        EXPECT_EQ(d.Caption(), "Edit Log Schemes");
        EXPECT_EQ(d.GetText(SD::kSchemeName), "Mudlog");
        EXPECT_EQ(d.GetText(SD::kSchemeNumber), "1");
        EXPECT_EQ(d.GetText(SD::kThreshold), "3.50");
        for (int box : {SD::kLithology, SD::kGas, SD::kSlide, SD::kLagTime, SD::kWob, SD::kFlare})
            d.Check(box);
        // The order matters: Save takes the boxes into the scheme being edited, and IDOK, the
        // Close button, then writes the file and applies the scheme. Without Save the changed
        // boxes are dropped, as the UnsavedChanges cases show.
        d.Press(SD::kSave);
        d.Press(ui::IDOK);
    });

    const SCHEME stored = StoredScheme(0);
    for (int n : {16, 17, 23, 26, 27, 36})
        EXPECT_EQ(Value(stored.switches[n]), 1) << "switch " << n;
    // Switch 6 was stored as 1 and is now 0, while the other five were 0 from the start and had no
    // box checked.
    for (int n : {6, 19, 20, 21, 29, 31})
        EXPECT_EQ(Value(stored.switches[n]), 0) << "switch " << n;
    // ROP is always on: its hidden box is checked by the editor.
    EXPECT_EQ(Value(stored.switches[22]), 1);
    EXPECT_EQ(Value(stored.editorSaveMark), 0);
    EXPECT_EQ(Value(stored.highlightThreshold), 3.5f);
    // Everything from offset 322 on has to be as stored, so saving the first scheme leaves the
    // rest of the file alone.
    EXPECT_EQ(temp_.ReadBytes("wells/w.sch").substr(322), Bytes(schemes).substr(322));
    EXPECT_EQ(window->Options().trackSwitches[17], 1);
    EXPECT_EQ(window->Options().trackSwitches[19], 0);
    const std::string journal = ActivityJournal();
    for (const char* line : {" Open Scheme Dlg ", " Save Schemes ", " Close Schemes at  "})
        EXPECT_NE(journal.find(line), std::string::npos) << line;
}

// What the user does before Close without Save; the file keeps its schemes either way.
struct UnsavedCase {
    const char* name;
    bool changeAndMoveOn;
};

class UnsavedChanges : public SchemeEditorTest,
                       public ::testing::WithParamInterface<UnsavedCase> {};

TEST_P(UnsavedChanges, CloseWritesTheSchemesUnchangedAndAppliesThemAgain)
{
    OpenAt();
    const SchemeSet schemes = BuiltInSchemes(window->siteProfile);
    StoreSchemes(schemes);
    StoreLayoutShowing(schemes[1]);
    // Switch 27 is turned on only in the live table, so finding it off afterwards proves that
    // Close applied the scheme again even without a change.
    window->TakeOptions(window->Options().WithSwitch(27, 1));

    Edit([](ui::Dialog& d) {
        if (GetParam().changeAndMoveOn) {
            // The box is cleared without Save, so moving on to the second scheme drops the change
            // and switch 17 stays 1.
            d.Check(SD::kGas, false);
            d.Press(SD::kNext);
            EXPECT_EQ(d.GetText(SD::kSchemeNumber), "2");
        }
        d.Press(ui::IDOK);
    });

    EXPECT_EQ(SchemeBytes(), Bytes(schemes));
    EXPECT_EQ(window->Options().trackSwitches[17], 1);
    EXPECT_EQ(window->Options().trackSwitches[27], 0);
}

INSTANTIATE_TEST_SUITE_P(Closes, UnsavedChanges,
                         ::testing::Values(UnsavedCase{"Untouched", false},
                                           UnsavedCase{"BoxChangedThenNext", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SchemeEditorTest, CancelWritesNothingButTheJournalLine)
{
    OpenAt();
    // Both files are read after the well is open, since opening it may write them too; the
    // comparison is to cover the editor alone.
    const std::string schemes = SchemeBytes();
    const std::string settings = temp_.ReadBytes("wells/w.cfg");

    Edit([](ui::Dialog& d) {
        d.Check(SD::kGas, false);
        d.Check(SD::kHardnessLabel, true);
        d.Press(ui::IDCANCEL);
    });

    EXPECT_EQ(SchemeBytes(), schemes);
    EXPECT_EQ(temp_.ReadBytes("wells/w.cfg"), settings);
    EXPECT_NE(ActivityJournal().find(" Close Schemes at  "), std::string::npos);
}

// Both description boxes checked and saved; the profile decides what the scheme keeps.
struct DescriptionsCase {
    uint16_t profile;
    bool descriptionsShown;
    int32_t descriptions;
    int32_t memoDescriptions;
};

class BothDescriptions : public SchemeEditorTest,
                         public ::testing::WithParamInterface<DescriptionsCase> {};

TEST_P(BothDescriptions, LeaveOnlyOneOfTheTwoInTheSchemeAndTheLiveTable)
{
    OpenAt(GetParam().profile);
    StoreSchemes(QuietSchemes());
    StoreLayoutShowing(QuietSchemes()[1]);

    Edit([](ui::Dialog& d) {
        EXPECT_EQ(d.IsVisible(SD::kDescriptions), GetParam().descriptionsShown);
        d.Check(SD::kDescriptions);
        d.Check(SD::kMemoDescriptions);
        d.Press(SD::kSave);
        d.Press(ui::IDOK);
    });

    const SCHEME stored = StoredScheme(0);
    EXPECT_EQ(Value(stored.switches[18]), GetParam().descriptions);
    EXPECT_EQ(Value(stored.switches[33]), GetParam().memoDescriptions);
    EXPECT_EQ(window->Options().trackSwitches[18], GetParam().descriptions);
    EXPECT_EQ(window->Options().trackSwitches[33], GetParam().memoDescriptions);
}

// With both boxes checked, profile 0 keeps the descriptions, so 18 is 1 and 33 is 0. Profile 12
// hides the descriptions box, and although the test checks it all the same, the memo descriptions
// win and 18 is 0 and 33 is 1.
INSTANTIATE_TEST_SUITE_P(Profiles, BothDescriptions,
                         ::testing::Values(DescriptionsCase{0, true, 1, 0},
                                           DescriptionsCase{12, false, 0, 1}),
                         [](const auto& info) {
                             return "Profile" + std::to_string(info.param.profile);
                         });

TEST_F(SchemeEditorTest, ClickingOneDescriptionBoxClearsTheOther)
{
    OpenAt();
    Edit([](ui::Dialog& d) {
        // Check only sets the state of a box, while Press is the user's click that makes the
        // editor clear the other one. Both directions are tried, as each box has to clear its
        // counterpart.
        d.Check(SD::kDescriptions);
        d.Check(SD::kMemoDescriptions, false);
        d.Press(SD::kMemoDescriptions);
        EXPECT_TRUE(d.IsChecked(SD::kMemoDescriptions));
        EXPECT_FALSE(d.IsChecked(SD::kDescriptions));
        d.Press(SD::kDescriptions);
        EXPECT_TRUE(d.IsChecked(SD::kDescriptions));
        EXPECT_FALSE(d.IsChecked(SD::kMemoDescriptions));
        d.Press(ui::IDCANCEL);
    });
}

// The gamma lag typed, with or without a WITS link, and what the settings file holds after Save.
struct GammaLagCase {
    const char* name;
    bool witsLink;
    const char* typed;
    float stored;
};

class SavedGammaLag : public SchemeEditorTest,
                      public ::testing::WithParamInterface<GammaLagCase> {};

TEST_P(SavedGammaLag, GoesToTheSettingsOnlyWithAWitsLink)
{
    OpenAt();
    WELLSETTINGS settings = StoredSettings();
    // The old lag of 7.5 differs from the 1.25 typed, so the file tells whether Save replaced it,
    // and the scale of 250 shows that the other settings come through.
    settings.gammaSensorOffsetFt = 7.5f;
    settings.hardnessLabel = 0;
    settings.maxWobScale = 250;
    StoreSettings(settings);
    if (GetParam().witsLink)
        window->acquisition.witsLink = std::make_unique<Wits>(*window);

    Edit([](ui::Dialog& d) {
        d.Check(SD::kHardnessLabel);
        d.SetText(SD::kGammaLag, GetParam().typed);
        d.Press(SD::kSave);
        // The editor is cancelled after Save, so these settings must have been written by Save
        // itself and not by Close.
        d.Press(ui::IDCANCEL);
    });

    const std::string bytes = temp_.ReadBytes("wells/w.cfg");
    ASSERT_EQ(bytes.size(), sizeof(WELLSETTINGS));
    float lag = 0;
    // The lag takes bytes 4672 to 4675 and the label starts at the odd offset 4677, so both are
    // copied out with memcpy instead of being read through a pointer.
    std::memcpy(&lag, bytes.data() + 4672, sizeof lag);
    int32_t hardnessLabel = 0;
    std::memcpy(&hardnessLabel, bytes.data() + 4677, sizeof hardnessLabel);
    EXPECT_EQ(lag, GetParam().stored);
    EXPECT_EQ(hardnessLabel, 1);
    EXPECT_EQ(Value(StoredSettings().maxWobScale), 250);
    EXPECT_EQ(Value(window->wellSettings.hardnessLabel), 1);
}

INSTANTIATE_TEST_SUITE_P(Texts, SavedGammaLag,
                         ::testing::Values(GammaLagCase{"Number", true, "1.25", 1.25f},
                                           GammaLagCase{"NoWitsLink", false, "1.25", 7.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SchemeEditorTest, AGammaLagThatIsNoNumberIsRefusedAndNothingIsSaved)
{
    OpenAt();
    WELLSETTINGS settings = StoredSettings();
    settings.gammaSensorOffsetFt = 7.5f;
    StoreSettings(settings);
    window->acquisition.witsLink = std::make_unique<Wits>(*window);
    const std::string before = temp_.ReadBytes("wells/w.cfg");
    const float liveBefore = window->acquisition.gammaSensorOffsetFt;
    // Starts as true, so that the test also fails if the step never ran and could not report that
    // the editor was still open.
    bool ended = true;
    Edit([&](ui::Dialog& d) {
        d.SetText(SD::kGammaLag, "abc");
        d.Press(SD::kSave);
        ended = d.Ended();
        EXPECT_EQ(d.GetText(SD::kGammaLag), "abc");
        d.Press(ui::IDCANCEL);
    });
    EXPECT_FALSE(ended);
    EXPECT_EQ(temp_.ReadBytes("wells/w.cfg"), before);
    EXPECT_FLOAT_EQ(window->acquisition.gammaSensorOffsetFt, liveBefore);
    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    EXPECT_EQ(boxes_.Boxes()[0].text, "Gamma Lag must be a number from 0 to 1000");
}

TEST_F(SchemeEditorTest, CustomSchemeGreysTheMudLogBoxesUntilTheMudlogSchemeIsShown)
{
    OpenAt();
    // The editor opens on the window's current scheme, so this is what makes it start at Custom.
    window->currentScheme = 1;
    Edit([](ui::Dialog& d) {
        constexpr int kMudLogBoxes[] = {SD::kLithology, SD::kGas,       SD::kDescriptions,
                                        SD::kShows,     SD::kMemoNotes, SD::kMemoDescriptions,
                                        SD::kOutLines,  SD::kSlide,     SD::kWob};
        EXPECT_EQ(d.GetText(SD::kSchemeName), "Custom");
        EXPECT_TRUE(d.IsVisible(SD::kCustomTrackNote));
        for (int box : kMudLogBoxes)
            EXPECT_FALSE(d.IsEnabled(box)) << box;
        EXPECT_TRUE(d.IsEnabled(SD::kLagTime));
        d.Press(SD::kPrevious);
        EXPECT_EQ(d.GetText(SD::kSchemeName), "Mudlog");
        EXPECT_FALSE(d.IsVisible(SD::kCustomTrackNote));
        for (int box : kMudLogBoxes)
            EXPECT_TRUE(d.IsEnabled(box)) << box;
        d.Press(ui::IDCANCEL);
    });
}

// A well opened for the first time has no schemes of its own yet: the "Custom" scheme it is
// given shows the mud-log tracks its custom layout keeps, so the editor shows the same boxes
// before its first Close as after it.
TEST_F(SchemeEditorTest, AtAWellsFirstOpeningTheCustomSchemeShowsWhatItsLayoutKeeps)
{
    OpenAt();
    ASSERT_FALSE(temp_.Exists("wells/w.grdx")) << "a well without a layout of its own yet";
    // The first page lays the custom tracks out, and gives the well its default layout.
    gfx::Bitmap page(1024, 768, gfx::kWhite);
    gfx::Canvas dc(page);
    window->Paint(dc, true, gfx::Rect{0, 0, 1024, 768});
    window->currentScheme = 1;
    // One run of the editor on the Custom scheme. It returns the ticks of five mud-log boxes in a
    // fixed order, so that two runs can be compared as whole vectors, and ends the editor with the
    // given button.
    const auto boxes = [this](int button) {
        std::vector<bool> ticked;
        Edit([&](ui::Dialog& d) {
            EXPECT_EQ(d.GetText(SD::kSchemeName), "Custom");
            for (int box : {SD::kSlide, SD::kWob, SD::kLithology, SD::kGas, SD::kShows})
                ticked.push_back(d.IsChecked(box));
            d.Press(button);
        });
        return ticked;
    };
    const std::vector<bool> first = boxes(ui::IDOK);
    // The first Close has already written its schemes by now, so this run shows what was stored.
    // Equal ticks in all three runs mean that neither Close changed what the editor shows; the
    // last run only looks and is cancelled.
    const std::vector<bool> second = boxes(ui::IDOK);
    EXPECT_EQ(first, second);
    const std::vector<bool> third = boxes(ui::IDCANCEL);
    EXPECT_EQ(second, third);
}

TEST_F(SchemeEditorTest, Profile62KeepsTheDescriptionColumnAndNoMemoDescriptions)
{
    OpenAt(62);
    // The live table starts with the column off, so the 1 expected at the end was put back by
    // running the editor, even though it is cancelled.
    window->TakeOptions(window->Options().WithSwitch(18, 0));
    Edit([](ui::Dialog& d) {
        // Two turns, so that both the scheme the editor opens on and the one after Next are
        // checked.
        for (int step = 0; step < 2; ++step) {
            EXPECT_TRUE(d.IsChecked(SD::kDescriptions));
            EXPECT_FALSE(d.IsEnabled(SD::kDescriptions));
            EXPECT_FALSE(d.IsChecked(SD::kMemoDescriptions));
            EXPECT_FALSE(d.IsEnabled(SD::kMemoDescriptions));
            d.Press(SD::kNext);
        }
        d.Press(ui::IDCANCEL);
    });
    EXPECT_EQ(window->Options().trackSwitches[18], 1);
}

// The calcimeter and hardness track switched by the editor, with the custom tracks shown or not.
struct CalcimeterCase {
    const char* name;
    bool customTracksShown;
    bool switchChanged;
    bool customStateCleared;
};

class CalcimeterChange : public SchemeEditorTest,
                         public ::testing::WithParamInterface<CalcimeterCase> {};

TEST_P(CalcimeterChange, ClearsHiddenCustomTracksAndLaysTheLogOut)
{
    OpenAt();
    // The track starts off, so checking its box is a change and leaving it unchecked is none.
    window->TakeOptions(window->Options().WithSwitch(38, 0));
    ChangeDisplayOptions(*window, [&](paint::DisplayOptions& o) {
        o.customTracksOn = GetParam().customTracksShown;
    });
    window->descriptionsInCustomTrack = true;
    window->customTracksCoverShortReports = true;
    // A bitmap 3 pixels wide plays the part of an old layout: if it is logWidth wide afterwards,
    // Close has made the row bitmap anew. That is expected in all three cases, even when the
    // switch did not change.
    window->grids.logRow = gfx::Bitmap(3, 3, 0x123456);

    Edit([](ui::Dialog& d) {
        d.Check(SD::kCalcimeterHardness, GetParam().switchChanged);
        d.Press(SD::kSave);
        d.Press(ui::IDOK);
    });

    EXPECT_EQ(window->Options().trackSwitches[38], GetParam().switchChanged ? 1 : 0);
    EXPECT_EQ(Value(StoredScheme(0).switches[38]), GetParam().switchChanged ? 1 : 0);
    EXPECT_EQ(window->hdcaColumnCount, GetParam().switchChanged ? 3 : 0);
    EXPECT_EQ(window->grids.logRow.Width(), window->logWidth);
    // The close loads the custom track layout again, which finds no track over the descriptions.
    EXPECT_FALSE(window->descriptionsInCustomTrack);
    EXPECT_EQ(window->customTracksCoverShortReports, !GetParam().customStateCleared);
}

// The flag customTracksCoverShortReports is cleared only when the switch changed while the custom
// tracks were hidden. With the tracks shown, or the switch left as it was, it stays true.
INSTANTIATE_TEST_SUITE_P(Views, CalcimeterChange,
                         ::testing::Values(CalcimeterCase{"HiddenTracksChanged", false, true, true},
                                           CalcimeterCase{"ShownTracksChanged", true, true, false},
                                           CalcimeterCase{"HiddenTracksUnchanged", false, false,
                                                          false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SchemeEditorTest, RowsThatFitAreCountedAgainOnClose)
{
    OpenAt();
    // The client area leaves 40 row heights under the top of the log, and the 5 is a stale count.
    // Close must replace it by 30, so the result is not simply the height below the top divided by
    // the row height.
    window->clientSize = {900, window->logTopY + 40 * window->rowHeight};
    window->visibleRows = 5;
    Edit([](ui::Dialog& d) { d.Press(ui::IDOK); });
    EXPECT_EQ(window->visibleRows, 30);
}

TEST_F(SchemeEditorTest, SchemesThatCannotBeWrittenAreReportedAndNotAppliedFromTheOldFile)
{
    // A folder in the scheme file's place: no file can be renamed over it.
    ASSERT_TRUE(sys::CreateFolders(temp_.File("wells/w.sch")).ok);
    OpenAt();
    window->TakeOptions(window->Options().WithSwitch(27, 1));
    // Opening the well with a folder in place of the scheme file may bring up messages of its own;
    // they are cleared so that the one box counted below is the editor's.
    boxes_.Clear();

    Edit([](ui::Dialog& d) {
        d.Check(SD::kDescriptions);
        d.Check(SD::kMemoDescriptions, false);
        d.Press(SD::kSave);
        d.Press(ui::IDOK);
    });

    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    EXPECT_TRUE(boxes_.Boxes()[0].text.starts_with("save error\n")) << boxes_.Boxes()[0].text;
    EXPECT_EQ(boxes_.Boxes()[0].caption, temp_.File("wells/w.sch"));
    // The description choice still reaches the live table. Switch 27 stays at the 1 set above,
    // whereas applying the built-in Mudlog scheme would have turned it off, so no scheme was
    // applied after the failed write.
    EXPECT_EQ(window->Options().trackSwitches[18], 1);
    EXPECT_EQ(window->Options().trackSwitches[33], 0);
    EXPECT_EQ(window->Options().trackSwitches[27], 1);
    const std::string journal = ActivityJournal();
    EXPECT_NE(journal.find("save error "), std::string::npos);
    EXPECT_NE(journal.find(" Close Schemes at  "), std::string::npos);
}

TEST_F(SchemeEditorTest, EditItemIsOfferedInTheMenu)
{
    OpenAt();
    EXPECT_TRUE(menu_->IsEnabled(kCmEditSchemes));
}

// A well kept in a synchronised shared folder under the live-well sharing profile.
class SharedFolderWell : public SchemeEditorTest {
protected:
    // The folder must exist before the well is made in it, and the profile and the office entry
    // are set before the window is created, so that the window and the opening of the well work
    // with them.
    void OpenShared(bool office)
    {
        ASSERT_TRUE(sys::CreateFolders(temp_.File("wells/Dropbox")).ok);
        const std::string path = MakeWell("Dropbox/w", 1000, 1100);
        SetInstallation("SITE PROFILE", 23);
        SetInstallation("OFFICE INSTALLATION", office ? 1 : 0);
        window = OpenWindow();
        ASSERT_EQ(window->OpenWell(path), 1);
    }
};

class SharedFolderMode : public SharedFolderWell, public ::testing::WithParamInterface<bool> {};

TEST_P(SharedFolderMode, IsOnOnlyOnARigComputer)
{
    OpenShared(GetParam());
    // The two flags are opposites here: a rig computer gets sharedFolderMode, an office one gets
    // sharedLiveWellView.
    EXPECT_EQ(window->sharedFolderMode, !GetParam());
    EXPECT_EQ(window->sharedLiveWellView, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Installations, SharedFolderMode, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Office" : "Rig"; });

TEST_F(SharedFolderWell, CloseMarksTheSchemesAsThisComputersOwn)
{
    OpenShared(false);
    Edit([](ui::Dialog& d) { d.Press(ui::IDOK); });
    EXPECT_EQ(window->filesInDataFolder[LogWindow::kSchemesKind], 1);
    // The rig's choice is stored in the shared well state, as an office's is.
    const std::string state = sys::ReadWholeFile(DataFile("w.dbc")).value_or("");
    // A file that cannot be read gives an empty string, and the size check then stops the test
    // before memcpy reads past its end.
    ASSERT_EQ(state.size(), sizeof(SHAREDWELLSTATE));
    SHAREDWELLSTATE stored{};
    std::memcpy(&stored, state.data(), sizeof stored);
    EXPECT_EQ(Value(stored.schemesInDataFolder), 1);
}

TEST_F(SharedFolderWell, LocalSettingsButtonFlipsTheFlagAndWritesNoSchemes)
{
    OpenShared(false);
    const std::string schemes = temp_.ReadBytes("wells/Dropbox/w.sch");
    Edit([](ui::Dialog& d) {
        EXPECT_TRUE(d.IsVisible(SD::kLocalSettings));
        EXPECT_EQ(d.GetText(SD::kLocalSettings), "Use Local Settings");
        // An edit is made and saved so that there is something to lose: the button ends the editor
        // as a cancel, the scheme file keeps its bytes and the gas switch 17 stays on.
        d.Check(SD::kGas, false);
        d.Press(SD::kSave);
        d.Press(SD::kLocalSettings);
        EXPECT_TRUE(d.Ended());
        EXPECT_EQ(d.Result(), ui::IDCANCEL);
    });
    EXPECT_EQ(window->filesInDataFolder[LogWindow::kSchemesKind], 1);
    EXPECT_EQ(temp_.ReadBytes("wells/Dropbox/w.sch"), schemes);
    EXPECT_EQ(window->Options().trackSwitches[17], 1);
}

// The rig's choice of its own schemes outlives the well's closing: the reopened well reads and
// writes the data folder's scheme file and leaves the field's alone.
TEST_F(SharedFolderWell, TheReopenedWellUsesTheSchemeFileOfTheStoredChoice)
{
    OpenShared(false);
    // The data folder's copy gets a name of its own in scheme 2, which tells it from the field's
    // file after reopening. It is built for profile 23, the one OpenShared sets.
    SchemeSet local = BuiltInSchemes(23);
    SetFixedText(local[2].name, "This computer");
    temp_.WriteBytes("program/w.sch", Bytes(local));
    const std::string field = temp_.ReadBytes("wells/Dropbox/w.sch");
    Edit([](ui::Dialog& d) { d.Press(SD::kLocalSettings); });

    // The old window has to go before the new one is made, so that the choice can only come from
    // what was stored on disk.
    window.reset();
    window = OpenWindow();
    ASSERT_EQ(window->OpenWell(WellPath("Dropbox/w.dvw")), 1);
    std::unique_ptr<SchemeSet> schemes = window->ReadSchemes();
    ASSERT_TRUE(schemes);
    EXPECT_EQ(FixedText((*schemes)[2].name), "This computer");
    // Writing is tried as well as reading: the new name must appear in the data folder's file
    // while the field's file keeps its bytes.
    SetFixedText((*schemes)[3].name, "Written");
    ASSERT_EQ(window->WriteSchemes(*schemes), 1);
    EXPECT_EQ(FixedText(temp_.ReadRecords<SCHEME>("program/w.sch").at(3).name), "Written");
    EXPECT_EQ(temp_.ReadBytes("wells/Dropbox/w.sch"), field);
}

TEST_F(SchemeEditorTest, LocalSettingsButtonIsHiddenOutsideLiveWellSharing)
{
    OpenAt();
    Edit([](ui::Dialog& d) {
        EXPECT_FALSE(d.IsVisible(SD::kLocalSettings));
        d.Press(ui::IDCANCEL);
    });
}

} // namespace

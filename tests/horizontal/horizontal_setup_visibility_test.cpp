// Which controls of the horizontal setup dialog a machine offers: the section editor by site
// profile, screen width and developer switch; the tops lithology and its overlay by profile;
// vertical gas scales with linear gas scales.
#include <map>

#include "horizontal/HorizontalSetupFixture.h"
#include "wellfile/records/FixedText.h"
#include "support/painting/DisplayOptionsChange.h"

namespace {

using SetupIds = HorzSetupDlg;

// One row of the table: a machine, one display option and what the dialog must then show. The
// row's name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct VisibilityCase {
    const char* name;
    SetupMachine machine;
    // Input and expectation at once: it is set as the display option and then compared with the
    // visibility of the vertical gas scales control.
    bool linearGas;
    bool sectionEditor;
    bool topsLithology; // "Assign Tops Lithology" and "Draw Lithology Overlay"
};

class SetupVisibility : public HorizontalSetupTest,
                        public ::testing::WithParamInterface<VisibilityCase> {};

TEST_P(SetupVisibility, ShowsWhatTheMachineOffers)
{
    const VisibilityCase& c = GetParam();
    Open(c.machine);
    ChangeDisplayOptions(*window,
                         [&](paint::DisplayOptions& o) { o.gasLinearScales = c.linearGas; });
    std::map<int, bool> visible;
    bool editorEnabled = false;
    RunSetup({[&](ui::Dialog& d) {
        // An id that is checked further down must stand in this list. The map's operator[] yields
        // false for a missing one, so a check that it is hidden would pass without the dialog
        // having been asked.
        for (int id :
             {SetupIds::kEditSections, SetupIds::kAssignTopsLithology,
              SetupIds::kDrawLithologyOverlay, SetupIds::kUseVerticalGasScales,
              SetupIds::kUseFieldSettings, SetupIds::kSetupColors, SetupIds::kEnterData,
              SetupIds::kSecondDrawMemos, SetupIds::kUnusedEdit, SetupIds::kChangeStartDepth})
            visible[id] = d.IsVisible(id);
        // The last check reads "shown implies enabled", so a row that hides the editor passes with
        // either value here.
        editorEnabled = d.IsEnabled(SetupIds::kEditSections);
        d.Press(ui::IDOK);
    }});
    EXPECT_EQ(visible[SetupIds::kEditSections], c.sectionEditor);
    EXPECT_EQ(visible[SetupIds::kAssignTopsLithology], c.topsLithology);
    EXPECT_EQ(visible[SetupIds::kDrawLithologyOverlay], c.topsLithology);
    EXPECT_EQ(visible[SetupIds::kUseVerticalGasScales], c.linearGas);
    for (int id : {SetupIds::kUseFieldSettings, SetupIds::kSetupColors, SetupIds::kEnterData,
                   SetupIds::kSecondDrawMemos, SetupIds::kUnusedEdit})
        EXPECT_FALSE(visible[id]) << id;
    EXPECT_TRUE(visible[SetupIds::kChangeStartDepth]);
    // The well's steep stations make a horizontal section, so the editor may run.
    EXPECT_TRUE(editorEnabled || !c.sectionEditor);
}

// The width limit falls between 1000, which hides the section editor on profile 10, and 1024,
// which shows it. Profiles 4, 8 and 31 hide it at 1920 as well; the developer switch brings it
// back on profile 4 and at width 800, together with the tops lithology. Profiles 12, 15 and 23
// show both without the switch. Linear gas is on in rows with and without the other controls, so
// its control cannot merely follow them.
INSTANTIATE_TEST_SUITE_P(
    Machines, SetupVisibility,
    ::testing::Values(VisibilityCase{"Standard", {10, false, 1920}, false, true, false},
                      VisibilityCase{"Profile4", {4, false, 1920}, false, false, false},
                      VisibilityCase{"Profile8", {8, false, 1920}, true, false, false},
                      VisibilityCase{"Profile31", {31, false, 1920}, false, false, false},
                      VisibilityCase{"NarrowScreen", {10, false, 1000}, false, false, false},
                      VisibilityCase{"Screen1024", {10, false, 1024}, false, true, false},
                      VisibilityCase{"DeveloperOnProfile4", {4, true, 1920}, false, true, true},
                      VisibilityCase{"DeveloperOnNarrowScreen", {10, true, 800}, true, true, true},
                      VisibilityCase{"Profile12", {12, false, 1920}, false, true, true},
                      VisibilityCase{"Profile15", {15, false, 1920}, true, true, true},
                      VisibilityCase{"Profile23", {23, false, 1920}, false, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HorizontalSetupTest, WithoutAHorizontalSectionTheEditorIsShownDisabled)
{
    WellBuilder vertical(1000, 9000);
    vertical.Station(5000, 4990, 2);
    Open({}, vertical);
    // Both start at the opposite of what is expected, so a script that did not run would fail the
    // checks.
    bool shown = false;
    bool enabled = true;
    RunSetup({[&](ui::Dialog& d) {
        shown = d.IsVisible(SetupIds::kEditSections);
        enabled = d.IsEnabled(SetupIds::kEditSections);
        d.Press(ui::IDOK);
    }});
    EXPECT_TRUE(shown);
    EXPECT_FALSE(enabled);
}

TEST_F(HorizontalSetupTest, MultipleTargetGammasNeedTwoDatedCurveFilesAndBothGammaFiles)
{
    for (const char* name : {"well.dvc", "well@6000.dvc", "WELL@7000.DVC", "other@1.dvc"})
        temp_.WriteBytes(std::string("wells/") + name, "x");
    Open();
    HORZSTATE stored{};
    stored.scaling = 5.0f;
    stored.useMultipleTargetGammas = 1;
    SetFixedText(stored.anchorGammaFile, WellPath("well.dvc"));
    SetFixedText(stored.targetGammaFile, WellPath("well@6000.dvc"));
    WriteStateFile(stored);
    bool shown = false;
    bool checked = false;
    RunSetup({[&](ui::Dialog& d) {
        shown = d.IsVisible(SetupIds::kUseMultipleTargetGammas);
        checked = d.IsChecked(SetupIds::kUseMultipleTargetGammas);
        // The order matters: the box is read while both gamma files are still set, then the anchor
        // is taken away and saved. This run still stores the flag as 1; the missing anchor takes
        // effect when the dialog is next opened.
        d.SetText(SetupIds::kAnchorGammaFile, "NOT SELECTED");
        d.Press(SetupIds::kSave);
        d.Press(ui::IDOK);
    }});
    EXPECT_TRUE(shown);
    EXPECT_TRUE(checked);
    EXPECT_EQ(StateAt<uint8_t>(156585), 1) << "stored while the box shows";

    // Without an anchor gamma file the box goes, and SAVE stores it off.
    RunSetup({[&](ui::Dialog& d) {
        // shown is still true from the first run, so the check below needs this script to have
        // run.
        shown = d.IsVisible(SetupIds::kUseMultipleTargetGammas);
        d.Press(SetupIds::kSave);
        d.Press(ui::IDOK);
    }});
    EXPECT_FALSE(shown);
    EXPECT_EQ(StateAt<uint8_t>(156585), 0);
}

} // namespace

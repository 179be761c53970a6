// The custom LAS dialog, run through the scripted dialog host: the first opening's selection
// file, the boxes the site profiles keep and what Save stores, the ratio captions, Uncheck All,
// and the views: listed, chosen, deleted meanwhile and saved under a typed name.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>

#include "fixtures/LasExportFixture.h"
#include "las/catalogue/CUSTLASDLG.h"
#include "platform/sys/FileOps.h"
#include "support/hosts/ui/ScriptedCommonDialogs.h"
#include "support/window/ComboChoice.h"
#include "wellfile/datafolder/ViewsFolders.h"
#include "wellfile/settings/WELLSETTINGS.h"

namespace {

// Each test puts selection files and well settings into a temporary data folder, runs the dialog
// once or more through Run, and then checks what the dialog showed and what it left on disk.
// Selections are written by Store and read back by Stored, and Box turns a switch index into the
// control that shows it, so tests speak in switch numbers throughout. Run ends each step with
// Cancel, so a changed file comes from what the step itself pressed or chose, or from the opening.
// The viewName member outlives a single Run, which lets a later run in the same test start from
// the earlier view.
class CustLasDialog : public LasExportFixture {
protected:
    CustLasDialog()
    {
        // The settings are saved here so that a settings file is already on disk for
        // SettingsViewName, even in a test that never saves its own.
        WriteWell();
        (void)store.SaveWellSettings(store.wellSettings);
    }

    static LASCFG Selection(std::initializer_list<int> switches)
    {
        LASCFG selection{};
        for (const int s : switches)
            selection.on[static_cast<std::size_t>(s)] = 1;
        return selection;
    }
    void Store(const std::string& name, const LASCFG& selection)
    {
        temp.WriteRecords<LASCFG>(name, std::span<const LASCFG>(&selection, 1));
    }
    // at(0) throws when the file yields no record, so an empty selection file fails the test
    // instead of being read out of bounds.
    LASCFG Stored() { return temp.ReadRecords<LASCFG>("data/lasCFG.cfg").at(0); }

    // The index is the position in LASCFG::on; BoxIds must keep the same order, or a test would
    // press one box and check another's switch.
    static int Box(int switchIndex)
    {
        return CUSTLASDLG::BoxIds()[static_cast<std::size_t>(switchIndex)];
    }

    // Runs the dialog with the step, then closes it.
    void Run(const std::function<void(ui::Dialog&)>& step)
    {
        // The script has to be queued before Execute, which plays it. Capturing the step by
        // reference is enough because the dialog finishes inside this call.
        dialogs.Script([&](ui::Dialog& d) {
            step(d);
            d.Press(ui::IDCANCEL);
        });
        CUSTLASDLG dialog(las, viewName);
        (void)dialog.Execute();
    }

    std::string SettingsViewName() const
    {
        // An unreadable file becomes an empty string, which fails the size check below and returns
        // an empty name rather than stopping the test.
        const std::string bytes = sys::ReadWholeFile(store.OwnWellSettingsPath()).value_or("");
        EXPECT_EQ(bytes.size(), sizeof(WELLSETTINGS));
        // The view name is read straight from the saved bytes at offset 4166, up to its first
        // null. The bound 4246 leaves 80 bytes from there, so a shorter file is never indexed past
        // its end. A change in the settings layout before the name must be followed here.
        return bytes.size() < 4246 ? "" : std::string(bytes.c_str() + 4166);
    }

    CUSTLASDLG::ViewName viewName{};
};

TEST_F(CustLasDialog, TheFirstOpeningSelectsEveryCurveAndWritesTheFile)
{
    // Both flags start at the opposite of what is expected, so the test also fails if the step
    // never runs.
    bool depthTicked = false;
    bool depthEnabled = true;
    Run([&](ui::Dialog& d) {
        depthTicked = d.IsChecked(Box(0));
        depthEnabled = d.IsEnabled(Box(0));
    });
    EXPECT_EQ(temp.ReadBytes("data/lasCFG.cfg").size(), 680u);
    const LASCFG stored = Stored();
    // Switches 0 to 93 start on and those from 94 up stay off: index 93 must hold 1 and index 94
    // must hold 0.
    for (int i = 0; i < LASCFG::kSwitches; ++i)
        EXPECT_EQ(stored.on[static_cast<std::size_t>(i)], i < 94 ? 1 : 0) << i;
    EXPECT_TRUE(depthTicked);
    EXPECT_FALSE(depthEnabled);
}

TEST_F(CustLasDialog, SiteProfilesKeepTheirBoxesAndSaveDropsTheOthers)
{
    struct Case {
        uint16_t profile;
        bool ecd;
        bool c4c5;
    };
    // Profiles 2 and 110 show box 80 alone, 23 shows 80 to 82, and 5 shows none of the three.
    const Case cases[] = {{2, true, false}, {110, true, false}, {23, true, true}, {5, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profile);
        SiteProfile(c.profile);
        // The file is rebuilt for each profile because the Save of the previous pass has already
        // cleared switches in it.
        LASCFG all{};
        all.on.fill(0);
        for (int i = 0; i < 94; ++i)
            all.on[static_cast<std::size_t>(i)] = 1;
        Store("data/lasCFG.cfg", all);
        bool ecdShown = false;
        bool c4Shown = false;
        bool c5Shown = false;
        Run([&](ui::Dialog& d) {
            ecdShown = d.IsVisible(Box(80));
            c4Shown = d.IsVisible(Box(81));
            c5Shown = d.IsVisible(Box(82));
            d.Press(CUSTLASDLG::kSave);
        });
        EXPECT_EQ(ecdShown, c.ecd);
        EXPECT_EQ(c4Shown, c.c4c5);
        EXPECT_EQ(c5Shown, c.c4c5);
        const LASCFG stored = Stored();
        // All three switches were stored as 1, so a 0 here can only come from Save dropping a
        // hidden box. With profile 5, switches 80 to 82 all turn to 0.
        EXPECT_EQ(stored.on[80], c.ecd ? 1 : 0);
        EXPECT_EQ(stored.on[81], c.c4c5 ? 1 : 0);
        EXPECT_EQ(stored.on[82], c.c4c5 ? 1 : 0);
        // The neighbouring switch 79 must survive under each profile, which shows that Save drops
        // only the hidden boxes and not the whole range.
        EXPECT_EQ(stored.on[79], 1);
    }
}

TEST_F(CustLasDialog, TheKrvRatiosBoxRelabelsAndTicksTheRatioBoxesUnderItsProfile)
{
    SiteProfile(23);
    // Only depth is selected, so a ratio box found ticked later was ticked by pressing box 80.
    Store("data/lasCFG.cfg", Selection({0}));
    std::string ecdCaption;
    std::vector<std::string> ratioCaptions;
    std::vector<std::string> plainCaptions;
    bool ratiosTicked = true;
    bool stillTicked = false;
    Run([&](ui::Dialog& d) {
        ecdCaption = d.GetText(Box(80));
        d.Press(Box(80));
        for (int i = 82; i <= 87; ++i)
            ratioCaptions.push_back(d.GetText(Box(i)));
        // The result starts true and is combined with each box, so a single unticked one turns it
        // false. Besides the relabelled boxes 82 to 87, the press must tick 39 to 46, 63, 64 and
        // 77.
        for (const int i : {82, 83, 84, 85, 86, 87, 39, 40, 41, 42, 43, 44, 45, 46, 63, 64, 77})
            ratiosTicked = ratiosTicked && d.IsChecked(Box(i));
        // The second press brings back the plain captions but leaves the ticks, as the checks of
        // boxes 83 and 87 show.
        d.Press(Box(80));
        for (int i = 82; i <= 87; ++i)
            plainCaptions.push_back(d.GetText(Box(i)));
        stillTicked = d.IsChecked(Box(83)) && d.IsChecked(Box(87));
    });
    EXPECT_EQ(ecdCaption, "KRV RATIOS");
    EXPECT_EQ(ratioCaptions, (std::vector<std::string>{"C4+C5 / C1+C2", "C1/C2", "C1/C3",
                                                       "C1/C4", "C1/C5", "C3/C2"}));
    EXPECT_TRUE(ratiosTicked);
    EXPECT_EQ(plainCaptions, (std::vector<std::string>{"C5 ( IC5 + NC5 ", "Custom", "Custom 2",
                                                       "Custom 3", "Custom 4", "Custom 5"}));
    EXPECT_TRUE(stillTicked);

    // Under the ECD profile the box is the ECD and relabels nothing.
    SiteProfile(110);
    std::string c5Caption;
    // Starts true so that the expected false must come from the dialog. The file still selects
    // depth alone, since nothing above pressed Save.
    bool customTicked = true;
    Run([&](ui::Dialog& d) {
        d.Press(Box(80));
        c5Caption = d.GetText(Box(82));
        customTicked = d.IsChecked(Box(83));
    });
    EXPECT_EQ(c5Caption, "C5 ( IC5+ NC5 )");
    EXPECT_FALSE(customTicked);
}

TEST_F(CustLasDialog, UncheckAllLeavesDepthTicked)
{
    // No selection file exists yet, so this opening turns on the first 94 switches and gives
    // Uncheck All something to clear.
    Run([&](ui::Dialog& d) {
        d.Press(CUSTLASDLG::kUncheckAll);
        d.Press(CUSTLASDLG::kSave);
    });
    const LASCFG stored = Stored();
    EXPECT_EQ(stored.on[0], 1);
    for (int i = 1; i < LASCFG::kSwitches; ++i)
        EXPECT_EQ(stored.on[static_cast<std::size_t>(i)], 0) << i;
}

TEST_F(CustLasDialog, AChosenViewBecomesTheSelectionAndTheWellsView)
{
    ASSERT_TRUE(sys::CreateFolders(temp.File("data/views")));
    // The two views differ in their switches, so comparing bytes later tells which one was copied.
    Store("data/views/b.cfg", Selection({0, 5}));
    Store("data/views/A.cfg", Selection({0, 6, 39}));
    Store("data/lasCFG.cfg", Selection({0, 5}));
    WELLSETTINGS settings = store.wellSettings;
    // The stored name differs from the file b.cfg in case only; the list must still preselect that
    // entry, which is index 1 after A.cfg.
    SetFixedText(settings.lasViewName, "B.CFG");
    ASSERT_TRUE(store.SaveWellSettings(settings));

    std::vector<std::string> listed;
    int selected = -1;
    bool ropFphTicked = false;
    Run([&](ui::Dialog& d) {
        for (int i = 0; i < d.GetCount(CUSTLASDLG::kViewList); ++i)
            listed.push_back(d.GetString(CUSTLASDLG::kViewList, i));
        selected = d.GetSelIndex(CUSTLASDLG::kViewList);
        ChooseComboEntry(d, CUSTLASDLG::kViewList, 0);
        ropFphTicked = d.IsChecked(Box(6));
    });
    EXPECT_EQ(listed, (std::vector<std::string>{"A.cfg", "b.cfg"}));
    EXPECT_EQ(selected, 1);
    // Save was not pressed: choosing the entry is enough to overwrite the selection file, tick the
    // boxes and record the name.
    EXPECT_EQ(temp.ReadBytes("data/lasCFG.cfg"), temp.ReadBytes("data/views/A.cfg"));
    EXPECT_TRUE(ropFphTicked);
    EXPECT_EQ(SettingsViewName(), "A.cfg");
    EXPECT_EQ(std::string(viewName), "A.cfg");
    EXPECT_TRUE(boxes.Boxes().empty());

    // A view deleted while the list shows it.
    Run([&](ui::Dialog& d) {
        // The file goes after the list has been filled, so the entry can still be chosen. A
        // failing ASSERT leaves only this step, and Run still presses Cancel.
        ASSERT_TRUE(sys::DeleteFile(temp.File("data/views/b.cfg")));
        ChooseComboEntry(d, CUSTLASDLG::kViewList, 1);
    });
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].caption, "Save View Failed");
    EXPECT_EQ(boxes.Boxes()[0].text, temp.File("data/views/b.cfg"));
    // The failed choice must leave the previous selection, copied from A.cfg, untouched.
    EXPECT_EQ(temp.ReadBytes("data/lasCFG.cfg"), temp.ReadBytes("data/views/A.cfg"));
}

// A name typed with accents is a UTF-8 file name: the list shows its letters, and choosing it
// copies that file, whichever of its bytes a single-byte code page lacks.
TEST_F(CustLasDialog, AViewNamedWithAccentsIsListedInItsLettersAndChosenByThem)
{
    ASSERT_TRUE(sys::CreateFolders(temp.File("data/views")));
    // The literal is split because a hex escape takes in all hex digits that follow, and the "a"
    // of "and" is one.
    const std::string spanish = "Pozo \xC3\xB1" "and\xC3\xBA.cfg";
    const std::string hungarian = "\xC5\x90rs\xC3\xA9g.cfg"; // its second byte has no letter in 1252
    Store("data/views/" + spanish, Selection({0, 5}));
    Store("data/views/" + hungarian, Selection({0, 6, 39}));
    Store("data/lasCFG.cfg", Selection({0}));

    std::vector<std::string> listed;
    Run([&](ui::Dialog& d) {
        for (int i = 0; i < d.GetCount(CUSTLASDLG::kViewList); ++i)
            listed.push_back(d.GetString(CUSTLASDLG::kViewList, i));
        ChooseComboEntry(d, CUSTLASDLG::kViewList, 1);
    });
    ASSERT_EQ(listed.size(), 2u);
    // The list holds single-byte letters: the two UTF-8 bytes C3 B1 on disk appear as the one byte
    // F1, and C3 BA as FA.
    EXPECT_EQ(listed[0], "Pozo \xF1" "and\xFA.cfg");
    EXPECT_EQ(temp.ReadBytes("data/lasCFG.cfg"), temp.ReadBytes("data/views/" + hungarian));
    // The settings keep the UTF-8 file name, not the converted text of the list, so the name still
    // finds its file.
    EXPECT_EQ(SettingsViewName(), hungarian);

    Run([&](ui::Dialog& d) { ChooseComboEntry(d, CUSTLASDLG::kViewList, 0); });
    EXPECT_EQ(temp.ReadBytes("data/lasCFG.cfg"), temp.ReadBytes("data/views/" + spanish));
    EXPECT_EQ(std::string(viewName), spanish);
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(CustLasDialog, SaveConfigurationAsWritesTheTypedNameWithTheViewsExtension)
{
    ui::ScriptedCommonDialogs files;
    // Answers are used in order: the first Save As is cancelled, the second gets a path without an
    // extension.
    files.AnswerFile(std::nullopt);
    files.AnswerFile(temp.File("data/VIEWS/Wells1"));
    std::vector<std::string> listed;
    Run([&](ui::Dialog& d) {
        // The first opening ticked box 6, so this press clears it. The change exists only on
        // screen until Save As stores it.
        d.Press(Box(6));
        d.Press(CUSTLASDLG::kSaveViewAs); // cancelled
        d.Press(CUSTLASDLG::kSaveViewAs);
        for (int i = 0; i < d.GetCount(CUSTLASDLG::kViewList); ++i)
            listed.push_back(d.GetString(CUSTLASDLG::kViewList, i));
    });
    ASSERT_EQ(files.SaveRequests().size(), 2u);
    EXPECT_EQ(files.SaveRequests()[0].defaultExtension, "cfg");
    EXPECT_EQ(files.SaveRequests()[0].folder, temp.File("data/VIEWS/"));
    // Saved first, then copied.
    EXPECT_EQ(Stored().on[6], 0);
    EXPECT_EQ(temp.ReadBytes("data/VIEWS/Wells1.cfg"), temp.ReadBytes("data/lasCFG.cfg"));
    // A single entry shows that the cancelled request created no view and that the list is
    // refreshed while the dialog is open.
    EXPECT_EQ(listed, std::vector<std::string>{"Wells1.cfg"});
    EXPECT_EQ(std::string(viewName), "Wells1.cfg");
    EXPECT_EQ(SettingsViewName(), "Wells1.cfg");
}

TEST_F(CustLasDialog, ABareNameLandsInTheStartUpViewsFolderWhateverFolderIsCurrent)
{
    // The views folder as the start-up makes it.
    (void)sys::CreateFolders(ViewsFolder(store.dataFolder));
    ASSERT_TRUE(sys::CreateFolders(temp.File("data/bitmaps/w1")));
    // The current folder belongs to the whole process, so it is moved back after the run. While it
    // points here, a bare name resolved against it would land beside the bitmaps.
    ASSERT_TRUE(sys::ChangeCurrentFolder(temp.File("data/bitmaps/w1")));
    ui::ScriptedCommonDialogs files;
    files.AnswerFile("deep");
    std::vector<std::string> listed;
    Run([&](ui::Dialog& d) {
        d.Press(CUSTLASDLG::kSaveViewAs);
        for (int i = 0; i < d.GetCount(CUSTLASDLG::kViewList); ++i)
            listed.push_back(d.GetString(CUSTLASDLG::kViewList, i));
    });
    (void)sys::ChangeCurrentFolder(store.wellFolder);

    // The dialog opens in the folder as it is spelt on disk, where the list looks.
    ASSERT_EQ(files.SaveRequests().size(), 1u);
    // Checks the folder's exact spelling, which matters on a file system that tells upper from
    // lower case.
    EXPECT_TRUE(std::filesystem::is_directory(files.SaveRequests()[0].folder));
    EXPECT_TRUE(std::filesystem::is_regular_file(temp.File("data/VIEWS/deep.cfg")));
    EXPECT_FALSE(std::filesystem::exists(temp.File("data/bitmaps/w1/deep.cfg")));
    EXPECT_EQ(listed, std::vector<std::string>{"deep.cfg"});
    EXPECT_EQ(SettingsViewName(), "deep.cfg");
}

} // namespace

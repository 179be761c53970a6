// Saved views of the horizontal view: whole copies of the well's state file in the data folder's
// views folder that every kind of saved view shares, the current one named in the well
// settings, listed and chosen again; views of the older "views/" beside it stay listed.
#include <filesystem>

#include "horizontal/HorizontalViewFixture.h"
#include "horizontal/HorzSetupDlg.h"
#include "platform/sys/FileOps.h"
#include "support/PackedValue.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/settings/WELLSETTINGS.h"

namespace {

class HorizontalSavedViews : public HorizontalViewTest {
protected:
    HorizontalSavedViews()
    {
        WriteSettings("well", WELLSETTINGS{});
        HORZSTATE state{};
        state.gasScale = 5;
        WriteStateFile(state);
        (void)sys::CreateFolders(DataFile("VIEWS"));
    }

    // The horizontal view's own folder of older versions, beside the shared one: made as it is
    // spelled (the program's folder calls would find the shared one in another case).
    void MakeOlderViewsFolder() const
    {
        std::filesystem::create_directory(DataFile("views"));
    }

    // The current view's name as the well's ".cfg" holds it at +4126.
    std::string CurrentViewName() const
    {
        const std::string bytes = temp_.ReadBytes("wells/well.cfg");
        EXPECT_EQ(bytes.size(), sizeof(WELLSETTINGS));
        if (bytes.size() != sizeof(WELLSETTINGS))
            return {};
        return bytes.substr(4126, 40).c_str();
    }

    HorzSetupDlg dialog{*window, nullptr, HorzSetupDlg::kResourceId};
};

TEST_F(HorizontalSavedViews, SaveViewAsCopiesTheStateFileIntoTheViewsFolderAndNamesItTheCurrentView)
{
    // A name typed bare, as the dialog hands it back, goes into the views folder.
    fileDialogs_.AnswerFile("Lateral");

    ASSERT_TRUE(dialog.CmSaveViewAs());

    ASSERT_EQ(fileDialogs_.SaveRequests().size(), 1u);
    const ui::OpenFileRequest& asked = fileDialogs_.SaveRequests()[0];
    EXPECT_EQ(asked.filter, "Drevano Files (*.HOR)|*hor|");
    EXPECT_EQ(asked.defaultExtension, "HOR");
    EXPECT_EQ(asked.folder, DataFile("VIEWS/"));
    EXPECT_EQ(fileDialogs_.SaveProposals()[0], "");
    EXPECT_EQ(temp_.ReadBytes("program/VIEWS/Lateral.hor"), temp_.ReadBytes("wells/well.hor"));
    EXPECT_EQ(CurrentViewName(), "Lateral.hor");
    EXPECT_TRUE(boxes_.Boxes().empty());
    // The open dialog's list offers it at once, once, as the current view.
    ASSERT_EQ(dialog.GetCount(HorzSetupDlg::kSelectView), 1);
    EXPECT_EQ(dialog.GetString(HorzSetupDlg::kSelectView, 0), "Lateral.hor");
    EXPECT_EQ(dialog.GetSelIndex(HorzSetupDlg::kSelectView), 0);
}

TEST_F(HorizontalSavedViews, AFailedCopyShowsTheSourceAndStillNamesTheViewAndCancelDoesNothing)
{
    fileDialogs_.AnswerFile(DataFile("no such folder/Lost.hor"));
    ASSERT_TRUE(dialog.CmSaveViewAs());
    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    EXPECT_EQ(boxes_.Boxes()[0].text, StatePath());
    EXPECT_EQ(boxes_.Boxes()[0].caption, "Save As failed");
    EXPECT_EQ(CurrentViewName(), "Lost.hor");

    fileDialogs_.AnswerFile(std::nullopt);
    EXPECT_FALSE(dialog.CmSaveViewAs());
    EXPECT_EQ(CurrentViewName(), "Lost.hor");
    EXPECT_EQ(boxes_.Boxes().size(), 1u);
}

// Names match without regard to case: a view saved as "Charlie.HOR" is the current view
// "Charlie.hor", listed once.
TEST_F(HorizontalSavedViews, TheListShowsTheCurrentViewFirstThenEveryOtherViewSortedWithoutCase)
{
    for (const char* name : {"zulu.hor", "Bravo.hor", "notes.txt"})
        temp_.WriteBytes(std::string("program/VIEWS/") + name, name);
    // Views saved in the older folder of their own stay listed, each name once.
    MakeOlderViewsFolder();
    for (const char* name : {"alpha.HOR", "zulu.hor"})
        temp_.WriteBytes(std::string("program/views/") + name, name);
    fileDialogs_.AnswerFile(DataFile("VIEWS/Charlie.HOR"));
    ASSERT_TRUE(dialog.CmSaveViewAs());

    dialog.FillViewList();

    EXPECT_EQ(dialog.viewList,
              (std::vector<std::string>{"Charlie.hor", "alpha.HOR", "Bravo.hor", "zulu.hor"}));
    ASSERT_EQ(dialog.GetCount(HorzSetupDlg::kSelectView), 4);
    EXPECT_EQ(dialog.GetSelIndex(HorzSetupDlg::kSelectView), 0);
    EXPECT_EQ(dialog.GetString(HorzSetupDlg::kSelectView, 0), "Charlie.hor");
}

TEST_F(HorizontalSavedViews, ChoosingASavedViewCopiesItOverTheWellsStateFile)
{
    HORZSTATE saved{};
    saved.gasScale = 8;
    saved.drawFrom = 6100;
    // A view saved in the older folder of its own is still chosen.
    MakeOlderViewsFolder();
    temp_.WriteRecords<HORZSTATE>("program/views/Steep.hor", std::span<const HORZSTATE>(&saved, 1));

    ASSERT_EQ(dialog.LoadSavedView("Steep.hor"), 1);

    EXPECT_EQ(temp_.ReadBytes("wells/well.hor"), temp_.ReadBytes("program/views/Steep.hor"));
    EXPECT_EQ(CurrentViewName(), "Steep.hor");
    HORZSTATE read;
    ASSERT_EQ(dialog.ReadState(read), 1);
    EXPECT_EQ(Value(read.gasScale), 8);

    // A name from the settings never reaches out of the views folder, and a missing view is told.
    const std::string before = temp_.ReadBytes("wells/well.hor");
    temp_.WriteBytes("program/outside.hor", "outside");
    EXPECT_EQ(dialog.LoadSavedView("../outside.hor"), 0);
    EXPECT_EQ(temp_.ReadBytes("wells/well.hor"), before);
    EXPECT_EQ(boxes_.Boxes().size(), 1u);
}

// A name typed with accents is a UTF-8 file name: the list shows its letters, and choosing it
// opens that file.
TEST_F(HorizontalSavedViews, AViewNamedWithAccentsIsListedInItsLettersAndChosenByThem)
{
    HORZSTATE saved{};
    saved.gasScale = 7;
    const std::string name = "Pozo \xC3\xB1" "and\xC3\xBA.hor";
    temp_.WriteRecords<HORZSTATE>("program/VIEWS/" + name, std::span<const HORZSTATE>(&saved, 1));
    temp_.WriteBytes("program/VIEWS/Plain.hor", "plain");

    dialog.FillViewList();

    ASSERT_EQ(dialog.GetCount(HorzSetupDlg::kSelectView), 2);
    EXPECT_EQ(dialog.GetString(HorzSetupDlg::kSelectView, 1), "Pozo \xF1" "and\xFA.hor");
    dialog.SetSelIndex(HorzSetupDlg::kSelectView, 1);
    dialog.CbnSelectView();
    EXPECT_EQ(temp_.ReadBytes("wells/well.hor"), temp_.ReadBytes("program/VIEWS/" + name));
    EXPECT_EQ(CurrentViewName(), name);
    EXPECT_TRUE(boxes_.Boxes().empty());
}

} // namespace

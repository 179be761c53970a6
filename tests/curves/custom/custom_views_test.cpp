// Named views of the custom track layout: saved through the file dialog, listed, and chosen to
// replace the well's layout.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CustomTrackFixture.h"
#include "curves/custom/CustomViews.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/Folders.h"
#include "support/PackedValue.h"
#include "support/hosts/ui/ScriptedCommonDialogs.h"

namespace {

// The tests read the remembered name from the raw settings bytes, not through the code under test,
// so a settings change that moves the field must change this offset too.
constexpr std::size_t kSelectedViewAt = 4086;

// Each test sets up the layout and views on disk, scripts the file dialog through `files` where
// one is needed, and calls the custom_views functions on the window. Results are then checked as
// file bytes, as the name in the settings, and as message boxes. A save or a selection is
// therefore proved by what a later start would find, not only by its return value.
class CustomViews : public CustomTrackFixture {
protected:
    CustomViews() { (void)sys::CreateFolders(temp.File("data/VIEWS")); }
    // Saving a view makes the well folder the current one, which goes with the test.
    ~CustomViews() override { (void)sys::ChangeCurrentFolder(startFolder_); }

    // The view name the settings file holds, as its bytes stand at offset 4086.
    std::string SelectedView() const
    {
        // The settings file must reach past offset 4086, since substr throws when the start lies
        // beyond the end. A field without a zero byte comes back whole, as find then gives npos.
        const std::string field = temp.ReadBytes("well/test.cfg").substr(kSelectedViewAt, 40);
        return field.substr(0, field.find('\0'));
    }

    // Writes a view as a one-record file directly, without SaveViewAs, so the list can be filled
    // while the settings still remember no name.
    void WriteView(const std::string& name, const CUSTCHARTCFGEX& block) const
    {
        temp.WriteRecords<CUSTCHARTCFGEX>("data/VIEWS/" + name,
                                          std::span<const CUSTCHARTCFGEX>(&block, 1));
    }

    // With no answer scripted the dialog behaves as cancelled, which CancelStoresNothing relies
    // on.
    ui::ScriptedCommonDialogs files;

private:
    // Taken while the fixture is being constructed, before a test body can save a view or change
    // the folder, so the destructor has the right folder to return to.
    const std::string startFolder_ = sys::CurrentFolder();
};

TEST_F(CustomViews, SavingUnderATypedNameMakesAGrdxViewAndRemembersIt)
{
    WriteLayout(CustomLayout({CustomTrack(20, 5, {13})}));
    files.AnswerFile(temp.File("data/VIEWS/W1"));

    EXPECT_EQ(custom_views::SaveViewAs(window), "W1.grdx");

    ASSERT_EQ(files.SaveRequests().size(), 1u);
    const ui::OpenFileRequest& asked = files.SaveRequests()[0];
    EXPECT_EQ(asked.filter, "Drevano Files (*.GRDX)|*.grdx|");
    EXPECT_EQ(asked.defaultExtension, "grdx");
    EXPECT_EQ(asked.folder, temp.File("data/VIEWS/"));
    // A view is a plain copy of the layout file, so the two compare byte for byte.
    EXPECT_EQ(temp.ReadBytes("data/VIEWS/W1.grdx"), temp.ReadBytes(kLayoutFile));
    EXPECT_EQ(SelectedView(), "W1.grdx");
    EXPECT_EQ(sys::CurrentFolder(), temp.File("well/"));
}

TEST_F(CustomViews, ABareNameIsSavedInTheViewsFolderAndListed)
{
    WriteLayout(CustomLayout({CustomTrack(20, 5, {13})}));
    // The current folder is set to the parent of the views folder. A bare name resolved against
    // the current folder would end up as data/Deep.grdx, which the check below rules out.
    ASSERT_TRUE(sys::ChangeCurrentFolder(temp.File("data")));
    files.AnswerFile("Deep");

    EXPECT_EQ(custom_views::SaveViewAs(window), "Deep.grdx");

    EXPECT_EQ(temp.ReadBytes("data/VIEWS/Deep.grdx"), temp.ReadBytes(kLayoutFile));
    EXPECT_FALSE(std::filesystem::exists(temp.File("data/Deep.grdx")));
    const std::optional<custom_views::ViewList> list = custom_views::FillViewList(window);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->names, std::vector<std::string>{"Deep.grdx"});
}

TEST_F(CustomViews, ViewsOfAFolderSpeltInLowerCaseAreListedAndChosen)
{
    // std::filesystem::remove deletes a folder only when it is empty, so this has to come before
    // any view is written.
    ASSERT_TRUE(std::filesystem::remove(temp.File("data/VIEWS")));
    ASSERT_TRUE(std::filesystem::create_directory(temp.File("data/views")));
    WriteLayout(CustomLayout({CustomTrack(20, 5)}));
    const CUSTCHARTCFGEX view = CustomLayout({CustomTrack(30, 4, {13})});
    temp.WriteRecords<CUSTCHARTCFGEX>("data/views/Old.grdx",
                                      std::span<const CUSTCHARTCFGEX>(&view, 1));

    const std::optional<custom_views::ViewList> list = custom_views::FillViewList(window);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->names, std::vector<std::string>{"Old.grdx"});
    EXPECT_TRUE(custom_views::SelectView(window, "Old.grdx"));
    EXPECT_EQ(temp.ReadBytes(kLayoutFile), temp.ReadBytes("data/views/Old.grdx"));
    // Starting up again makes no second views folder beside it.
    window.CreateFolders();
    // On a case-sensitive file system VIEWS and views are two different folders, so this shows
    // that CreateFolders accepted the lower-case one.
    EXPECT_FALSE(std::filesystem::exists(temp.File("data/VIEWS")));
}

TEST_F(CustomViews, CancelStoresNothing)
{
    WriteLayout(CustomLayout({CustomTrack(20, 5)}));

    EXPECT_EQ(custom_views::SaveViewAs(window), std::nullopt);

    EXPECT_EQ(SelectedView(), "");
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(CustomViews, ANameTooLongForTheSettingsIsRefused)
{
    WriteLayout(CustomLayout({CustomTrack(20, 5)}));
    // The name with its extension and closing zero must fit the 40 bytes read by SelectedView: 35
    // + 5 = 40 leaves no room for the zero, while the 34 + 5 = 39 tried below just fits.
    const std::string name(35, 'v'); // 40 characters with ".grdx"
    files.AnswerFile(temp.File("data/VIEWS/" + name));

    EXPECT_EQ(custom_views::SaveViewAs(window), std::nullopt);

    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(SelectedView(), "");
    EXPECT_FALSE(temp.Exists("data/VIEWS/" + name + ".grdx"));

    files.AnswerFile(temp.File("data/VIEWS/" + std::string(34, 'v')));
    EXPECT_EQ(custom_views::SaveViewAs(window), std::string(34, 'v') + ".grdx");
    EXPECT_EQ(SelectedView(), std::string(34, 'v') + ".grdx");
}

TEST_F(CustomViews, AFailedCopyShowsTheLayoutsPathAndStillRemembersTheName)
{
    // No layout is written in this test, so the copy has no source. The message shows the path of
    // that source, not of the view, and the name is returned and remembered all the same.
    files.AnswerFile(temp.File("data/VIEWS/Drill.grdx"));

    EXPECT_EQ(custom_views::SaveViewAs(window), "Drill.grdx");

    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].caption, "Save As failed");
    EXPECT_EQ(boxes.Boxes()[0].text, temp.File(kLayoutFile));
    EXPECT_EQ(SelectedView(), "Drill.grdx");
}

TEST_F(CustomViews, TheListIsSortedWithoutCaseAndSelectsTheRememberedView)
{
    const CUSTCHARTCFGEX view = CustomLayout({CustomTrack(20, 5)});
    // The names separate the rules: a plain byte order would put "Drilling" before "casing",
    // ".GRDX" has to match in upper case, and "b.wfg" has to be left out.
    for (const char* name : {"tripping.grdx", "Drilling.grdx", "casing.GRDX", "b.wfg"})
        WriteView(name, view);
    // Saving over the existing Drilling.grdx is what makes it the remembered view; after sorting
    // it stands at index 1.
    files.AnswerFile(temp.File("data/VIEWS/Drilling.grdx"));
    WriteLayout(view);
    (void)custom_views::SaveViewAs(window);

    const std::optional<custom_views::ViewList> list = custom_views::FillViewList(window);

    ASSERT_TRUE(list.has_value());
    EXPECT_EQ(list->names,
              (std::vector<std::string>{"casing.GRDX", "Drilling.grdx", "tripping.grdx"}));
    EXPECT_EQ(list->selected, 1);
}

TEST_F(CustomViews, WithoutARememberedViewTheFirstIsSelectedAndNoneGivesNone)
{
    // An empty views folder still gives a list, with no names and -1 as the selection, so callers
    // must not index by `selected` unchecked.
    std::optional<custom_views::ViewList> list = custom_views::FillViewList(window);
    ASSERT_TRUE(list.has_value());
    EXPECT_TRUE(list->names.empty());
    EXPECT_EQ(list->selected, -1);

    WriteView("Zed.grdx", CustomLayout({CustomTrack(20, 5)}));
    WriteView("alpha.grdx", CustomLayout({CustomTrack(20, 5)}));
    list = custom_views::FillViewList(window);
    ASSERT_TRUE(list.has_value());
    EXPECT_EQ(list->selected, 0);
    EXPECT_EQ(list->names.front(), "alpha.grdx");
}

TEST_F(CustomViews, SelectingAViewReplacesTheLayoutAndLaysItOutAgain)
{
    WriteLayout(CustomLayout({CustomTrack(20, 5, {101})}));
    const CUSTCHARTCFGEX view =
        CustomLayout({CustomTrack(10, 4, {201}), CustomTrack(12, 5, {202})});
    WriteView("Two.grdx", view);
    // The one-track layout is loaded first, so the two tracks found later can only come from
    // SelectView reloading the window's state.
    window.LoadCustomTrackLayout(0);
    window.screenCustomData->Refresh();
    ASSERT_EQ(window.screenCustomData->trackCount, 1);

    EXPECT_TRUE(custom_views::SelectView(window, "Two.grdx"));

    EXPECT_EQ(temp.ReadBytes(kLayoutFile), temp.ReadBytes("data/VIEWS/Two.grdx"));
    EXPECT_EQ(SelectedView(), "Two.grdx");
    const CUSTOMDATA& state = *window.screenCustomData;
    EXPECT_EQ(state.trackCount, 2);
    EXPECT_EQ(state.tracks[1].curveIds[0], 202);
    // The widths add up as blocks times block width: 10 x 4 + 12 x 5 = 100.
    EXPECT_EQ(window.customTracksWidth, 100);
    EXPECT_EQ(window.customTrackHeaders[1].left, Value(state.screenTrack[1].xLeft));
}

TEST_F(CustomViews, AViewThatCannotBeCopiedChangesNothingButTheRememberedName)
{
    WriteLayout(CustomLayout({CustomTrack(20, 5, {101})}));
    const std::string before = temp.ReadBytes(kLayoutFile);

    EXPECT_FALSE(custom_views::SelectView(window, "Gone.grdx"));
    // Unlike the plain name before it, a name that climbs out of the views folder is refused
    // before it is remembered, so the settings still hold "Gone.grdx".
    EXPECT_FALSE(custom_views::SelectView(window, "../well/test.grdx"));

    EXPECT_EQ(temp.ReadBytes(kLayoutFile), before);
    EXPECT_EQ(SelectedView(), "Gone.grdx");
    // The test never loads the layout, and a failed selection must not create the track state
    // either.
    EXPECT_EQ(window.screenCustomData, nullptr);
}

} // namespace

// What an opening and the close drop of the previous well, the program's leftovers an opening
// removes, and the copy of a start-up well into the office's folder.
#include "support/window/WellOpeningFixture.h"
#include "curves/custom/CUSTOMDATA.h"
#include "platform/sys/FileSearch.h"
#include "support/wells/HeaderFile.h"

namespace {

using WellRemainders = WellOpeningFixture;

// The first well's custom-track object and extended records, as a paint leaves them.
void GiveCustomTrackState(LogWindow& window)
{
    // Stands in for a paint: a test calls this after opening a well so that both fields hold
    // something, and their state afterwards tells whether the next step dropped or kept them.
    window.screenCustomData = std::make_unique<CUSTOMDATA>(window, window.PageGeometry(), 0);
    // Three elements, so a kept buffer is recognised by its size and a dropped one by being empty.
    window.extRecordBuffer.resize(3);
}

TEST_F(WellRemainders, AnOpeningDropsThePreviousWellsCustomTracksOutsideDrillingMode)
{
    const std::string first = MakeWell("first", 1000, 1100);
    const std::string second = MakeWell("second", 2000, 2100);
    auto window = OpenWindow();
    ASSERT_EQ(window->OpenWell(first), 1);
    GiveCustomTrackState(*window);

    // The drop has to come from this second opening, since drillingMode was never set and nothing
    // else runs between filling the state and the checks.
    ASSERT_EQ(window->OpenWell(second), 1);

    EXPECT_EQ(window->screenCustomData, nullptr);
    EXPECT_TRUE(window->extRecordBuffer.empty());
}

// Counterpart of the test above. With drillingMode set, extRecordBuffer survives an opening while
// screenCustomData still goes, so the two fields follow different rules.
TEST_F(WellRemainders, ADrillingWellKeepsItsCustomTrackBuffer)
{
    const std::string well = MakeWell("drill", 1000, 1100);
    auto window = OpenWindow();
    ASSERT_EQ(window->OpenWell(well), 1);
    // Set only after the first opening has succeeded, so that the reopening below is the one that
    // runs in drilling mode.
    window->drillingMode = true;
    GiveCustomTrackState(*window);

    window->OpenWell(well);

    EXPECT_EQ(window->extRecordBuffer.size(), 3u);
    // Loading the custom track layout lets the state go; the next paint makes it again.
    EXPECT_EQ(window->screenCustomData, nullptr);
    // Cleared before window leaves scope, so its destruction runs outside drilling mode.
    window->drillingMode = false;
}

TEST_F(WellRemainders, TheCloseFreesTheCustomTracks)
{
    auto window = OpenWindow();
    ASSERT_EQ(window->OpenWell(MakeWell("closing", 1000, 1100)), 1);
    GiveCustomTrackState(*window);
    // Every field starts away from its cleared value (0 or false), otherwise the checks after the
    // close would pass without any reset.
    window->customTracksWidth = 120;
    window->descriptionsInCustomTrack = true;
    window->customTracksCoverShortReports = true;
    window->customTracksCoverPictures = true;

    // CanClose is more than a question: by the time it returns true it has already freed the
    // custom track state and reset the widths and flags.
    ASSERT_TRUE(window->CanClose());

    EXPECT_EQ(window->screenCustomData, nullptr);
    EXPECT_TRUE(window->extRecordBuffer.empty());
    EXPECT_EQ(window->customTracksWidth, 0);
    EXPECT_FALSE(window->descriptionsInCustomTrack);
    EXPECT_FALSE(window->customTracksCoverShortReports);
    EXPECT_FALSE(window->customTracksCoverPictures);
}

// Descriptions of consecutive records before and after the opening. Both lists should have the
// same length, because only after.size() records are compared; name becomes the suffix of the
// test's name.
struct SpacerCase {
    const char* name;
    std::vector<std::string> before;
    std::vector<std::string> after;
};

class DescriptionSpacers : public WellOpeningFixture,
                           public ::testing::WithParamInterface<SpacerCase> {};

// The descriptions start at the sixth record; the opening's repair finds the spacers.
TEST_P(DescriptionSpacers, TheOpeningTakesThemOutAndTheNextBlockKeepsItsDepth)
{
    const SpacerCase& c = GetParam();
    const std::string file = "wells/spaced.dvw";
    const std::string well = MakeWell("spaced", 1000, 1100);
    auto records = temp_.ReadRecords<RECORD>(file);
    // Entry i goes to record 5 + i, so the nine entries of TwoBlocks fill records 5 to 13 and the
    // well must have at least 14 records.
    for (std::size_t i = 0; i < c.before.size(); ++i)
        SetFixedText(records[5 + i].description, c.before[i]);
    temp_.WriteRecords<RECORD>(file, records);
    auto window = OpenWindow();

    ASSERT_EQ(window->OpenWell(well), 1);

    // Read again from disk, because the opening must have written the repaired descriptions to the
    // file and not just held them in memory.
    records = temp_.ReadRecords<RECORD>(file);
    std::vector<std::string> after;
    for (std::size_t i = 0; i < c.after.size(); ++i)
        after.emplace_back(FixedText(records[5 + i].description));
    EXPECT_EQ(after, c.after);
    // A spacer is removed by moving texts up within its block, not by deleting a record, so the
    // last depth stays 1100.
    EXPECT_EQ(records.back().depth, 1100) << "the well keeps every record";
}

// In InsideABlock the spacer in record 6 goes, "second" moves up from record 7 to 6, record 7
// becomes empty and "third" stays in record 9. An empty description ends a block, so the shift
// never reaches the next one. The spellings "space", "Space" and "SPACE" all count as spacers.
INSTANTIATE_TEST_SUITE_P(
    Cases, DescriptionSpacers,
    ::testing::Values(
        SpacerCase{"InsideABlock",
                   {"first", "space", "second", "", "third"},
                   {"first", "second", "", "", "third"}},
        SpacerCase{"BeforeAnEmptyLine", {"a", "Space", "", "b"}, {"a", "", "", "b"}},
        SpacerCase{"TwoBlocks",
                   {"a", "SPACE", "b", "", "c", "space", "d", "", "e"},
                   {"a", "b", "", "", "c", "d", "", "", "e"}},
        SpacerCase{"NoSpacer", {"a", "", "b"}, {"a", "", "b"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WellRemainders, AnOpeningRemovesTheProgramsLeftoversFromTheDataFolder)
{
    for (const char* name : {"drevano.pdf", "drevano.ini", "drill-demo.dvw"})
        temp_.WriteBytes(std::string("program/") + name, "left over");
    // Shares its extension with drevano.pdf, so the test fails if the opening removes files by
    // extension instead of by name.
    temp_.WriteBytes("program/kept.pdf", "the user's");
    auto window = OpenWindow();

    ASSERT_EQ(window->OpenWell(MakeWell("tidy", 1000, 1100)), 1);

    for (const char* name : {"drevano.pdf", "drevano.ini", "drill-demo.dvw"})
        EXPECT_FALSE(sys::Exists(DataFile(name))) << name;
    EXPECT_TRUE(sys::Exists(DataFile("kept.pdf")));
}

// A well with every companion of the full list but the tops, opened in a window.
class WellSetCopy : public WellOpeningFixture {
protected:
    // Builds the source set before each copy test. The .top file is written although the full list
    // lacks it, so that its absence from a target shows the list at work and not a missing source.
    void SetUp() override
    {
        well_ = MakeWell("set", 1000, 1100);
        for (const char* extension : {".fit", ".bit", ".clr", ".top"})
            temp_.WriteBytes(std::string("wells/set") + extension, extension);
        temp_.WriteBytes("wells/set.hdr", HeaderFileBytes(".hdr"));
        window_ = OpenWindow();
        // A failure here is fatal within SetUp, so the test body doesn't run without an open well.
        ASSERT_EQ(window_->OpenWell(well_), 1);
    }

    std::string Target(const std::string& name) const { return temp_.File("office/" + name); }
    // A log that doesn't exist reads as empty text, so searches in it find nothing and a test can
    // check that no copy was logged.
    std::string TransferLog() const
    {
        return sys::ReadWholeFile(DataFile("download.txt")).value_or("");
    }

    std::string well_;
    // Destroyed before the members of the base fixture, so the window is gone before temp_ is.
    std::unique_ptr<LogWindow> window_;
};

TEST_F(WellSetCopy, TheFullSetGoesWithoutTopsAndTheCopyIsLogged)
{
    (void)sys::CreateFolders(Target(""));
    // The empty source name stands for the well the window has open, as the set.* files in the
    // target show.
    EXPECT_EQ(window_->CopyWellFiles({}, Target(""), false), 1);

    for (const char* name : {"set.dvw", "set.hdr", "set.fit", "set.bit", "set.clr"})
        EXPECT_TRUE(sys::Exists(Target(name))) << name;
    EXPECT_FALSE(sys::Exists(Target("set.top"))) << "the full list has .topx, not .top";
    EXPECT_TRUE(sys::Exists(well_)) << "a copy leaves the source";
    EXPECT_NE(TransferLog().find("set files copied to"), std::string::npos) << TransferLog();
}

TEST_F(WellSetCopy, AMoveDeletesWhatItCopied)
{
    (void)sys::CreateFolders(Target(""));
    // Here the source is named explicitly, by its path without an extension; the last argument
    // turns the copy into a move.
    EXPECT_EQ(window_->CopyWellFiles(WellPath("set"), Target(""), true), 1);
    EXPECT_TRUE(sys::Exists(Target("set.dvw")));
    EXPECT_FALSE(sys::Exists(well_));
    EXPECT_TRUE(sys::Exists(WellPath("set.top"))) << "not in the full list, so not moved";
}

TEST_F(WellSetCopy, WithoutRecordFileOrTopsNothingIsCopiedAndTheFailureIsLogged)
{
    (void)sys::CreateFolders(Target(""));
    // The target folder exists, so the 0 comes from the absent source and not from the
    // destination.
    EXPECT_EQ(window_->CopyWellFiles(WellPath("absent"), Target(""), false), 0);
    EXPECT_NE(TransferLog().find("absent copy failed to"), std::string::npos) << TransferLog();
}

TEST_F(WellSetCopy, TheOlderSetMakesItsFolderAndTakesTheOldTops)
{
    // No folder is created beforehand, unlike in the tests above: CopyWellFilesOld has to make it
    // itself.
    EXPECT_EQ(window_->CopyWellFilesOld({}, Target(""), false), 1);
    for (const char* name : {"set.dvw", "set.top", "set.hdr", "set.clr"})
        EXPECT_TRUE(sys::Exists(Target(name))) << name;
    for (const char* name : {"set.fit", "set.bit"})
        EXPECT_FALSE(sys::Exists(Target(name))) << name << " is not in the older list";
}

// Settings of one start-up copy and, in copied, whether files are expected. With folderNamed
// false, destinationFolder is left as the opening set it.
struct StartupCopyCase {
    const char* name;
    bool officeOption;
    int32_t copyFlag;
    bool folderNamed;
    bool drilling;
    bool copied;
};

class StartupCopy : public WellSetCopy, public ::testing::WithParamInterface<StartupCopyCase> {};

TEST_P(StartupCopy, FollowsTheOfficeAndEmailCopySettings)
{
    const StartupCopyCase c = GetParam();
    window_->officeCopyOption = c.officeOption;
    window_->emailCopySettings.copyFiles = c.copyFlag;
    if (c.folderNamed)
        SetFixedText(window_->emailCopySettings.destinationFolder, Target(""));
    // Set after SetUp has opened the well, so it affects the copy alone and not the opening.
    window_->drillingMode = c.drilling;

    window_->CopyWellToConfiguredFolder();
    window_->drillingMode = false;

    // The call returns nothing, so its outcome is read from the target folder and the log. Both
    // must agree with copied: a skipped copy may not leave a log line either.
    EXPECT_EQ(sys::Exists(Target("set.dvw")), c.copied);
    EXPECT_EQ(TransferLog().find("files copied to") != std::string::npos, c.copied) << TransferLog();
}

// Either officeCopyOption or a copyFiles of 1 is enough to ask for the copy, but a named folder is
// required, and drilling mode prevents it even when both are set.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartupCopy,
    ::testing::Values(StartupCopyCase{"OfficeOption", true, 0, true, false, true},
                      StartupCopyCase{"EmailCopyFlag", false, 1, true, false, true},
                      StartupCopyCase{"NoFolderNamed", true, 1, false, false, false},
                      StartupCopyCase{"NeitherOption", false, 0, true, false, false},
                      StartupCopyCase{"DrillingMode", true, 1, true, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

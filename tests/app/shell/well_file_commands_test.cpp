// Open, Save As, Change File Name and the copy of a well under a new name, on real files.
#include "WellFileCommandsFixture.h"

#include <QDir>

#include "common/CommandIds.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileSearch.h"
#include "platform/ui/dialogs/CommonDialogs.h"
#include "support/wells/HeaderFile.h"

namespace {

using WellFileCommands = WellFileCommandsFixture;

// One row of the cleaning table: the name as typed, the name it must become and the site profile
// it is cleaned under. Both names are put behind the same "/wells/" folder, so a row also proves
// that the folder part comes through unchanged.
struct NameCase {
    const char* typed;
    const char* cleaned;
    // Rows that leave the profile out run under 10. Only the second row sets another, 110, under
    // which the same typed name keeps its blank and has the # turned into a blank.
    uint16_t profile = 10;
};

// Joining the fixture to the parameter interface gives each row a fresh fixture and window, so no
// state passes from one name to the next.
class CleanedNames : public WellFileCommandsFixture,
                     public ::testing::WithParamInterface<NameCase> {};

TEST_P(CleanedNames, BecomeASafeDvwName)
{
    const NameCase& c = GetParam();
    auto window = SetUpWindow();
    // Set before the cleaning, since the profile decides which characters are replaced.
    window->siteProfile = c.profile;
    std::string path = std::string("/wells/") + c.typed;
    // The path is rewritten in place, so the same string is compared afterwards.
    window->CleanWellFileName(path);
    EXPECT_EQ(path, std::string("/wells/") + c.cleaned);
}

// Under profile 10 a blank becomes an underscore and # a dash. A double underscore shrinks to one
// but a triple only to two, so runs are not squeezed fully. In "a(b)[c];d.dvw" the neighbours ")["
// and "];" each end as a single underscore, and an extension other than .dvw is replaced.
INSTANTIATE_TEST_SUITE_P(
    Cases, CleanedNames,
    ::testing::Values(NameCase{"my well#2.dvw", "my_well-2.dvw"},
                      NameCase{"my well#2.dvw", "my well 2.dvw", 110},
                      NameCase{"trailing .dvw", "trailing.dvw"},
                      NameCase{"two__under.dvw", "two_under.dvw"},
                      NameCase{"three___under.dvw", "three__under.dvw"},
                      NameCase{"dash-_under.dvw", "dash-under.dvw"},
                      NameCase{"other.txt", "other.dvw"},
                      NameCase{"twice.dvw.dvw", "twice.dvw"},
                      NameCase{"a(b)[c];d.dvw", "a_b_c_d.dvw"}));

TEST(FileDialogFilters, MatchNamesInAnyLetterCase)
{
    const std::string filter = ui::QtFileFilter("Drevano Data Files (*.dvw )|*.dvw|");
    // Each letter of the extension becomes a pair in brackets, which makes a case-sensitive
    // wildcard match accept either case. The blank before the closing parenthesis and the bars are
    // gone.
    EXPECT_EQ(filter, "Drevano Data Files (*.[dD][vV][wW])");
    // Takes what follows the first parenthesis, then drops the closing one, which leaves just
    // "*.[dD][vV][wW]" for the match.
    const QString pattern = QString::fromStdString(filter).section('(', 1).chopped(1);
    for (const char* name : {"A.DVW", "b.dvw", "c.Dvw"})
        EXPECT_TRUE(QDir::match(pattern, name)) << name;
    // Guards against a pattern so wide that it would let the names above pass for nothing.
    EXPECT_FALSE(QDir::match(pattern, "d.dvx"));
}

TEST_F(WellFileCommands, AWellOnTheDesktopIsRefusedAndTheOpenWellStays)
{
    // The two numbers are the depths the well runs between. The last one, 1100, is what the window
    // shows as its current depth, so it tells later which well's records are loaded.
    const std::string open = MakeWell("open", 1000, 1100);
    // The file on the desktop holds the same records as a good well, so only its folder can be the
    // cause of the refusal.
    temp_.WriteRecords<RECORD>("desktop/away.dvw", temp_.ReadRecords<RECORD>("wells/open.dvw"));
    auto window = WindowWith(open);
    // The answer must be waiting before the command runs, as the command asks for the file and
    // goes on with it within the one call.
    fileDialogs_.AnswerFile(temp_.File("desktop/away.dvw"));

    window->CmFileOpen();

    // Stops the test here when no box was shown, since taking the last of an empty list is
    // undefined.
    ASSERT_FALSE(boxes_.Boxes().empty());
    EXPECT_EQ(boxes_.Boxes().back().caption, temp_.File("desktop/away.dvw"));
    EXPECT_TRUE(boxes_.Boxes().back().text.starts_with(
        "FILES ON THE DESKTOP CAN NOT BE OPENDED BY DREVANO."));
    EXPECT_EQ(window->dvwPath, open);
    EXPECT_EQ(window->currentDepth, 1100);
}

// The counterpart of the refusal above: the folder's name contains "desktop" without being the
// desktop, so a plain search of the path for that word would fail here.
TEST_F(WellFileCommands, ANameThatOnlyMentionsTheDesktopOpens)
{
    const std::string open = MakeWell("open", 1000, 1100);
    (void)sys::CreateFolders(temp_.File("wells/desktop_copies"));
    temp_.WriteRecords<RECORD>("wells/desktop_copies/kept.dvw",
                               temp_.ReadRecords<RECORD>("wells/open.dvw"));
    auto window = WindowWith(open);
    fileDialogs_.AnswerFile(WellPath("desktop_copies/kept.dvw"));

    window->CmFileOpen();

    EXPECT_EQ(window->dvwPath, WellPath("desktop_copies/kept.dvw"));
}

TEST_F(WellFileCommands, TheOpenDialogStartsInTheDataFolderAndOpensTheChosenWell)
{
    auto window = WindowWith(MakeWell("first", 1000, 1100));
    // A different depth range from the first well, so that 2200 further down can only come from
    // this well's records.
    const std::string second = MakeWell("second", 2000, 2200);
    fileDialogs_.AnswerFile(second);

    window->CmFileOpen();

    ASSERT_EQ(fileDialogs_.FileRequests().size(), 1u);
    EXPECT_EQ(fileDialogs_.FileRequests()[0].filter, "Drevano Data Files (*.dvw )|*.dvw|");
    EXPECT_EQ(fileDialogs_.FileRequests()[0].folder, window->dataFolder);
    EXPECT_EQ(window->dvwPath, second);
    EXPECT_EQ(window->currentDepth, 2200);
    // A missing start-up file reads as empty text, in which the path is not found, so this fails
    // as well when the file was not written.
    EXPECT_NE(sys::ReadWholeFile(DataFile("startup.ini")).value_or("").find(second),
              std::string::npos);
    // The newest well goes to the front and the one just left moves down a place.
    EXPECT_EQ(window->recentFiles[0], second);
    EXPECT_EQ(window->recentFiles[1], WellPath("first.dvw"));
}

TEST_F(WellFileCommands, AWellThatCannotBeOpenedGivesWayToThePreviousOne)
{
    const std::string open = MakeWell("open", 1000, 1100);
    temp_.WriteBytes("wells/broken.dvw", "not a well at all");
    auto window = WindowWith(open);
    fileDialogs_.AnswerFile(WellPath("broken.dvw"));

    window->CmFileOpen();

    EXPECT_EQ(window->dvwPath, open);
    EXPECT_EQ(window->currentDepth, 1100);
    // Here a start-up file that does not exist passes too, as it cannot name the broken well.
    EXPECT_EQ(sys::ReadWholeFile(DataFile("startup.ini")).value_or("").find("broken"),
              std::string::npos) << "the start-up file never names what could not open";
}

// What is no well is refused before the open well is touched: one message, nothing written
// beside the file, the recent list kept and no sample well made in its place.
TEST_F(WellFileCommands, AFileThatIsNoWellIsRefusedAndNothingIsWritten)
{
    const std::string open = MakeWell("open", 1000, 1100);
    (void)sys::CreateFolders(temp_.File("texts"));
    // One name with a foreign extension and one with the right one, so the refusal has to come
    // from the content.
    for (const char* name : {"passwd.txt", "notes.dvw"}) {
        SCOPED_TRACE(name);
        temp_.WriteBytes(std::string("texts/") + name, std::string(600, 'x') + "root:x:0:0\n");
        auto window = WindowWith(open);
        // A copy of the list as it stood before the command, to compare with the window's own list
        // afterwards.
        const std::vector<std::string> recent(window->recentFiles.begin(),
                                              window->recentFiles.end());
        // Drops what the set-up or the round before showed, so the count of exactly one box
        // belongs to this command.
        boxes_.Clear();
        fileDialogs_.AnswerFile(temp_.File(std::string("texts/") + name));

        window->CmFileOpen();

        ASSERT_EQ(boxes_.Boxes().size(), 1u);
        EXPECT_EQ(boxes_.Boxes()[0].text, "This file is not a Drevano file or is corrupted.");
        EXPECT_EQ(boxes_.Boxes()[0].caption, temp_.File(std::string("texts/") + name));
        EXPECT_EQ(window->dvwPath, open);
        EXPECT_EQ(window->currentDepth, 1100);
        EXPECT_EQ(std::vector<std::string>(window->recentFiles.begin(), window->recentFiles.end()),
                  recent);
        // The one match is the chosen file itself. The count holds in the second round only
        // because each round deletes its file at the end.
        EXPECT_EQ(sys::ListMatchingNames(temp_.File("texts/*")).size(), 1u)
            << "nothing written beside the file";
        EXPECT_FALSE(sys::Exists(DataFile("DV_DEMO.dvw")));
        (void)sys::DeleteFile(temp_.File(std::string("texts/") + name));
    }
}

TEST_F(WellFileCommands, ACompressedWellChosenWhileDrillingOpensAsARecordFile)
{
    auto window = WindowWith(MakeWell("open", 1000, 1100));
    // Plain records under the compressed extension: the file opens only if it is read as a record
    // file, as unpacking it would end in the archive error checked below.
    temp_.WriteRecords<RECORD>("wells/packed.dv_", temp_.ReadRecords<RECORD>("wells/open.dvw"));
    window->drillingMode = true; // a later copy: drilling mode cannot be switched here
    fileDialogs_.AnswerFile(WellPath("packed.dv_"));

    window->CmFileOpen();

    EXPECT_EQ(window->wellBaseName, "packed");
    for (const auto& box : boxes_.Boxes())
        EXPECT_NE(box.caption, "Archive error");
    // Switched back before the window is destroyed, so the tear-down does not run in drilling
    // mode.
    window->drillingMode = false;
}

TEST_F(WellFileCommands, APackageAlwaysGoesToTheArchivePath)
{
    const std::string open = MakeWell("open", 1000, 1100);
    // Content that is no archive makes the archive error itself the proof of which path the file
    // took.
    temp_.WriteBytes("wells/package.td_", "not a zip archive");
    auto window = WindowWith(open);
    fileDialogs_.AnswerFile(WellPath("package.td_"));

    window->CmFileOpen();

    ASSERT_FALSE(boxes_.Boxes().empty()) << "the archive path refuses what is no archive";
    EXPECT_EQ(boxes_.Boxes().back().caption, "Archive error");
}

TEST_F(WellFileCommands, OpenBeepsWhileAnEditorHoldsTheWell)
{
    auto window = WindowWith(MakeWell("open", 1000, 1100));
    // The flag alone stands for an open editor. No file answer is prepared, because the command
    // must stop before it reaches the dialog.
    window->descriptionEditorOpen = true;

    window->CmFileOpen();

    EXPECT_EQ(boxes_.Beeps(), 1);
    EXPECT_TRUE(fileDialogs_.FileRequests().empty());
    window->descriptionEditorOpen = false;
}

// The records viewer only shows the well being left: Open closes it and goes on.
TEST_F(WellFileCommands, OpenClosesTheDataAsTextWindowAndOpensTheChosenWell)
{
    auto window = WindowWith(MakeWell("first", 1000, 1100));
    const std::string second = MakeWell("second", 2000, 2200);
    window->CmDataAsText();
    // Without a viewer open at this point, the later check that it is closed would pass for
    // nothing.
    ASSERT_TRUE(window->las.dataTextWindow);
    fileDialogs_.AnswerFile(second);

    window->CmFileOpen();

    EXPECT_FALSE(window->las.dataTextWindow);
    EXPECT_EQ(boxes_.Beeps(), 0);
    EXPECT_EQ(window->dvwPath, second);
}

// A well of the recent list takes the viewer's place just the same.
TEST_F(WellFileCommands, ARecentWellClosesTheDataAsTextWindowOfTheWellLeft)
{
    auto window = WindowWith(MakeWell("first", 1000, 1100));
    const std::string second = MakeWell("second", 2000, 2200);
    // Filled in by hand so that the second well sits in the first place, the one the first recent
    // command id opens.
    window->recentFiles = {second, "", "", "", ""};
    window->CmDataAsText();
    ASSERT_TRUE(window->las.dataTextWindow);

    window->EvCommand(kFirstRecentId);

    EXPECT_FALSE(window->las.dataTextWindow);
    EXPECT_EQ(window->dvwPath, second);
}

// A recent well that Archive All moved away is told, with the archive that holds it now, and
// leaves the recent list and the File menu; the open well stays open.
TEST_F(WellFileCommands, ARecentWellArchivedAwayIsToldWhereItWentAndLeavesTheList)
{
    const std::string open = MakeWell("open", 1000, 1100);
    const std::string old = MakeWell("old", 2000, 2200);
    auto window = WindowWith(open);
    window->recentFiles = {open, old, "", "", ""};
    // Writes the list to disk with both wells in it, so the later check of recent.lst shows a line
    // really being taken out.
    ASSERT_EQ(window->SaveRecentList(), 1);
    // The menu is built from the list, so the entry for the old well exists before its removal is
    // checked.
    window->RebuildMenu(-1);
    boxes_.Answer(ui::IDOK);
    window->EvCommand(kCmArchiveAll);
    // The rest depends on the file being gone: were it still there, the recent command would
    // simply open it.
    ASSERT_FALSE(sys::Exists(old)) << "archived away";
    const std::string archive = window->dataFolder + "archives/old/old.DV_";
    ASSERT_TRUE(sys::Exists(archive));
    boxes_.Clear();

    // The ids follow the places of the list, so one above the first is the second place, where the
    // old well stands.
    window->EvCommand(kFirstRecentId + 1);

    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    EXPECT_EQ(boxes_.Boxes()[0].text,
              old + "\ndoes not exist.\nIts files were archived to\n" + archive);
    EXPECT_EQ(boxes_.Boxes()[0].caption, "File Not Found");
    EXPECT_EQ(window->dvwPath, open);
    EXPECT_EQ(window->recentFiles[1], "");
    // The emptied places write no blank lines: only the open well's line is left.
    EXPECT_EQ(sys::ReadWholeFile(window->dataFolder + "recent.lst"), open + "\n");
    EXPECT_FALSE(window->menu->Contains(kFirstRecentId + 1));

    // A well gone with no archive is told so.
    const std::string lost = MakeWell("lost", 2000, 2200);
    // The list is set again with a well deleted directly, so no archive holds it and the message
    // must end after its first part.
    window->recentFiles = {open, lost, "", "", ""};
    window->RebuildMenu(-1);
    ASSERT_TRUE(sys::DeleteFile(lost));
    boxes_.Clear();
    window->EvCommand(kFirstRecentId + 1);
    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    EXPECT_EQ(boxes_.Boxes()[0].text, lost + "\ndoes not exist.");
    EXPECT_EQ(window->recentFiles[1], "");
}

TEST_F(WellFileCommands, WithoutStartupFileOrSampleWellTheOpenDialogRunsOnce)
{
    const std::string chosen = MakeWell("chosen", 1000, 1100);
    temp_.WriteBytes("program/DV_Exit.txt", "Drevano Exit\n\r"); // the last run closed normally
    fileDialogs_.AnswerFile(chosen);
    // The window is set up with no well opened in it, which leaves the choice of a well to
    // Initialize.
    auto window = SetUpWindow();

    window->Initialize();

    EXPECT_EQ(fileDialogs_.FileRequests().size(), 1u);
    EXPECT_EQ(window->dvwPath, chosen);
    EXPECT_TRUE(window->wellFileOpen);
}

// A well with companions of every kind the copy takes, and one it does not.
class WellCopy : public WellFileCommandsFixture {
protected:
    // The well and its companions are laid out before the window opens the well, so the window
    // starts on a complete set.
    void SetUp() override
    {
        well_ = MakeWell("source", 1000, 1100);
        // Each file holds its own extension as text, so a companion copied under the wrong
        // extension shows up in the comparison of bytes.
        for (const char* extension : {".rpt", ".mem", ".hxt", ".fit", ".xrf", ".bit"})
            temp_.WriteBytes(std::string("wells/source") + extension, extension);
        temp_.WriteBytes("wells/source.hdr", HeaderFileBytes(".hdr"));
        temp_.WriteBytes("wells/source.top", "old tops are not copied");
        window_ = WindowWith(well_);
    }

    std::string well_;
    // Declared in the derived class, so the window is destroyed before the fixture's scripted
    // hosts and temporary folder.
    std::unique_ptr<LogWindow> window_;
};

TEST_F(WellCopy, CopyWellAsTakesTheRecordFileAndTheCompanions)
{
    std::string source = well_;
    // The target is a variable because the call writes the cleaned name back into it: "copy.txt"
    // comes back as "copy.dvw".
    std::string target = WellPath("copy.txt");

    EXPECT_EQ(window_->CopyWellAs(source, target, 0), 1);

    EXPECT_EQ(target, WellPath("copy.dvw"));
    for (const char* extension : {".dvw", ".hdr", ".rpt", ".mem", ".hxt", ".fit", ".xrf", ".bit"}) {
        ASSERT_TRUE(temp_.Exists(std::string("wells/copy") + extension)) << extension;
        EXPECT_EQ(temp_.ReadBytes(std::string("wells/copy") + extension),
                  temp_.ReadBytes(std::string("wells/source") + extension))
            << extension;
    }
    EXPECT_FALSE(temp_.Exists("wells/copy.top"));
}

TEST_F(WellCopy, ARefusedCopyIsShownAndAnswersZero)
{
    std::string source = well_;
    // The name is a good one and only the folder is missing, so the failure comes from the system
    // when the file is written.
    std::string target = temp_.File("missing-folder/copy.dvw");

    EXPECT_EQ(window_->CopyWellAs(source, target, 0), 0);

    ASSERT_FALSE(boxes_.Boxes().empty());
    EXPECT_EQ(boxes_.Boxes().back().caption, "File Copy Error ");
    // The start and the end of the message are checked apart: the paths first, then the system's
    // own reason for the target.
    EXPECT_TRUE(boxes_.Boxes().back().text.starts_with("Copy Failed,\n\r " + source + " to " + target));
    EXPECT_TRUE(boxes_.Boxes().back().text.ends_with(target + ": No such file or directory"))
        << boxes_.Boxes().back().text;
}

TEST_F(WellCopy, InDrillingModeTheGasMonitorSettingsGoWithACopyToAnotherFolder)
{
    temp_.WriteBytes("wells/gasmon.cfg", "settings");
    (void)sys::CreateFolders(temp_.File("other"));
    window_->drillingMode = true;
    std::string source = well_;
    // Another folder than the source's, since a copy beside the source would have the same
    // settings file next to it already.
    std::string target = temp_.File("other/moved.dvw");

    EXPECT_EQ(window_->CopyWellAs(source, target, 0), 1);

    window_->drillingMode = false;
    EXPECT_EQ(temp_.ReadBytes("other/gasmon.cfg"), "settings");
    EXPECT_EQ(window_->lastWellCopyPath, target);
    // The settings go only beside the copied well and not into the root folder.
    EXPECT_FALSE(sys::Exists(sys::FolderPath(sys::Folder::Root) + "gasmon.cfg"));
}

TEST_F(WellCopy, SaveAsCopiesCleansTheNameAndSwitchesWhenAsked)
{
    fileDialogs_.AnswerFile(WellPath("my copy#1.dvw"));
    // Answers the question, asked after the copying, whether to open the copy.
    boxes_.Answer(ui::IDOK);

    window_->CmFileSaveAs();

    ASSERT_EQ(fileDialogs_.SaveRequests().size(), 1u);
    EXPECT_EQ(fileDialogs_.SaveRequests()[0].filter, "Drevano Files (*.dvw)|*.DVW|");
    // The dialog proposes the path of the open well as the starting name.
    EXPECT_EQ(fileDialogs_.SaveProposals()[0], well_);
    const std::string copy = WellPath("my_copy-1.dvw");
    EXPECT_EQ(boxes_.Boxes().back().caption, "File Open");
    EXPECT_EQ(window_->dvwPath, copy);
    EXPECT_TRUE(sys::Exists(well_)) << "the copied well stays";
    EXPECT_EQ(temp_.ReadBytes("wells/my_copy-1.hdr"), HeaderFileBytes(".hdr"));
    EXPECT_EQ(window_->recentFiles[0], copy);
    EXPECT_EQ(window_->recentFiles[1], well_);
}

TEST_F(WellCopy, SaveAsCancelledAtTheQuestionStaysInTheWell)
{
    fileDialogs_.AnswerFile(WellPath("kept.dvw"));
    boxes_.Answer(ui::IDCANCEL);

    window_->CmFileSaveAs();

    // The copy exists although the question was cancelled: cancelling declines only the switch to
    // it and does not undo the copying.
    EXPECT_TRUE(temp_.Exists("wells/kept.dvw"));
    EXPECT_EQ(window_->dvwPath, well_);
}

TEST_F(WellCopy, SaveAsToTheDesktopIsRefusedAndCopiesNothing)
{
    fileDialogs_.AnswerFile(temp_.File("desktop/away.dvw"));

    window_->CmFileSaveAs();

    EXPECT_TRUE(BoxShown("FILES CANNOT BE SAVED TO OR FROM THE DESKTOP"));
    // Checked besides the message, to show that the refusal comes before anything is written.
    EXPECT_FALSE(temp_.Exists("desktop/away.dvw"));
    EXPECT_EQ(window_->dvwPath, well_);
}

TEST_F(WellCopy, ATvdWellCannotBeSavedUnderAnotherName)
{
    window_->derivedWell = true;

    window_->CmFileSaveAs();

    EXPECT_TRUE(BoxShown("Can not rename TVD File"));
    // The refusal comes before the dialog, so the user is not asked for a name that could not be
    // used.
    EXPECT_TRUE(fileDialogs_.SaveRequests().empty());
}

TEST_F(WellCopy, ChangeFileNameCopiesAndOpensTheCopy)
{
    fileDialogs_.AnswerFile(WellPath("renamed.dvw"));
    boxes_.Answer(ui::IDOK);

    window_->CmChangeFileName();

    EXPECT_EQ(window_->dvwPath, WellPath("renamed.dvw"));
    // The source can still be read after the change of name, and opening the copy has left its
    // records byte for byte the same.
    EXPECT_EQ(temp_.ReadBytes("wells/renamed.dvw"), temp_.ReadBytes("wells/source.dvw"));
}

} // namespace

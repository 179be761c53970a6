/*
 * Checks that a path spelled in another letter case, or with backslashes, resolves to the names as
 * they stand on disk, and that reading, sizing, replacing, appending and folder creation follow
 * the same rule. The fixture lays down a small mixed-case tree in a temporary folder before a test
 * runs, and the tests compare results with spellings relative to it. Files that differ only in
 * case must be able to exist side by side, so the temporary folder has to be on a case-sensitive
 * file system.
 */
#include "SysSandbox.h"

#include "platform/sys/CaseLookup.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileWrite.h"
#include "platform/sys/Folders.h"

#include <gtest/gtest.h>

namespace {

class CaseLookup : public ::testing::Test {
protected:
    void SetUp() override
    {
        temp.Write("Wells/Site A/WELL.DVW", "records");
        temp.Write("Wells/Site A/well.hdr", "header");
    }

    TempFolder temp;
};

struct LookupCase {
    const char* asked;
    const char* found;
};

TEST_F(CaseLookup, FindsFoldersAndFileInAnyCase)
{
    const LookupCase cases[] = {
        {"wells/site a/well.dvw", "Wells/Site A/WELL.DVW"},
        {"WELLS/SITE A/Well.Dvw", "Wells/Site A/WELL.DVW"},
        {"Wells/Site A/WELL.DVW", "Wells/Site A/WELL.DVW"},
        {"wells\\SITE A\\WELL.HDR", "Wells/Site A/well.hdr"},
        {"wells/site a/", "Wells/Site A/"},
        // Missing from the first absent component on, kept as asked: the name to create.
        {"wells/site a/new.dvx", "Wells/Site A/new.dvx"},
        {"WELLS/Site B/x.dvw", "Wells/Site B/x.dvw"},
        // Empty, "." and ".." names are walked as ever, whether the folder is there or not.
        {"Wells//Site A/./new.dvx", "Wells/Site A/new.dvx"},
        {"Wells/Site A/../site a/WELL.dvw", "Wells/Site A/../Site A/WELL.DVW"},
        {"wells/Site A/sub/../x.dvw", "Wells/Site A/sub/../x.dvw"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sys::ActualPath(temp / c.asked), temp / c.found) << c.asked;
}

TEST_F(CaseLookup, ExactSpellingWinsThenFirstInCaseInsensitiveOrder)
{
    // Asking for "nOTES.txt" equals none of the three names, and ignoring case they tie. Byte
    // order then decides: "NOTES.TXT" comes first because 'O' (0x4F) is below 'o' (0x6F).
    temp.Write("x/Notes.txt", "mixed");
    temp.Write("x/NOTES.TXT", "upper");
    temp.Write("x/notes.txt", "lower");

    EXPECT_EQ(sys::ActualPath(temp / "x/notes.txt"), temp / "x/notes.txt");
    EXPECT_EQ(sys::ActualPath(temp / "x/Notes.txt"), temp / "x/Notes.txt");
    EXPECT_EQ(sys::ActualPath(temp / "x/nOTES.txt"), temp / "x/NOTES.TXT");
}

TEST_F(CaseLookup, StoredWindowsPathReachesTheMappedFile)
{
    SysSandbox sandbox;
    sys::OverrideFolder(sys::Folder::Program, temp / "Program");
    temp.Write("Program/DevMode.TXT", "on");

    // The stored prefix "c:\drevano" leads to the overridden program folder, and only then is
    // "devmode.txt" matched against the names there.
    EXPECT_EQ(sys::ActualPath("c:\\drevano\\devmode.txt"), temp / "Program/DevMode.TXT");
    EXPECT_EQ(sys::ReadWholeFile("C:\\DREVANO\\DEVMODE.TXT").value_or(""), "on");
}

TEST_F(CaseLookup, FileOperationsUseTheFileThatExistsInAnotherCase)
{
    EXPECT_EQ(sys::ReadWholeFile(temp / "wells/site a/well.dvw").value_or(""), "records");
    EXPECT_EQ(sys::FileSize(temp / "WELLS/SITE A/WELL.HDR").value_or(0), 6u);

    ASSERT_TRUE(sys::ReplaceFile(temp / "wells/site a/well.dvw", "rewritten"));
    ASSERT_TRUE(sys::AppendToFile(temp / "WELLS/site a/WELL.hdr", "+"));
    ASSERT_TRUE(sys::CreateFolders(temp / "WELLS/SITE A/pictures"));

    // A second spelling of either file or of the folders would show up here as an extra entry.
    EXPECT_EQ(temp.Entries("Wells/Site A"), (std::vector<std::string>{"WELL.DVW", "pictures", "well.hdr"}));
    EXPECT_EQ(temp.Read("Wells/Site A/WELL.DVW"), "rewritten");
    EXPECT_EQ(temp.Read("Wells/Site A/well.hdr"), "header+");
}

} // namespace

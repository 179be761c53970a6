// The data-folder and user files: installation folder, recent list, start-up file, user
// profile, shared well state, e-mail copy and remote-monitor settings.
#include <cstring>
#include <filesystem>

#include "support/PackedValue.h"
#include "wellfile/StoreFixtures.h"

namespace {

// The tests drive window and check its answers against the files in data and documents and against
// the boxes collected in messages.
class DataFolderFilesTest : public DataFolderTest {};

TEST_F(DataFolderFilesTest, InstallationFolderComesFromTheRegistryFile)
{
    // A value set beforehand shows that a missing registry entry leaves the caller's string alone.
    std::string folder = "unchanged";
    EXPECT_EQ(window.ReadInstallDir(folder), 0);
    EXPECT_EQ(folder, "unchanged");

    ASSERT_TRUE(Registry().SetString(sys::kInstallKey, sys::kInstallValue, "/opt/drevano"));
    EXPECT_EQ(window.ReadInstallDir(folder), 1);
    EXPECT_EQ(folder, "/opt/drevano");
    // The stored text is /x\y; the backslash comes back as a forward slash, so callers get one
    // kind of separator.
    ASSERT_TRUE(Registry().SetString(sys::kInstallKey, sys::kInstallValue, "/x\\y"));
    EXPECT_EQ(window.ReadInstallDir(folder), 1);
    EXPECT_EQ(folder, "/x/y");
}

// The list holds five paths, the newest first. A path already there in another case is refused
// with 0 and not moved to the front, and a name starting with ~ is refused too. Six accepted paths
// push out One, the oldest.
TEST_F(DataFolderFilesTest, RecentListRefusesAPathInAnotherCaseAndDropsTheOldest)
{
    for (const char* path : {"/w/One.dvw", "/w/Two.dvw", "/w/Three.dvw"})
        EXPECT_EQ(window.AddRecentFile(path), 1);
    const auto before = window.recentFiles;
    EXPECT_EQ(window.AddRecentFile("/W/ONE.DVW"), 0);
    EXPECT_EQ(window.recentFiles, before);
    EXPECT_EQ(window.AddRecentFile("/w/~tvd.dvw"), 0);

    for (const char* path : {"/w/Four.dvw", "/w/Five.dvw", "/w/Six.dvw"})
        EXPECT_EQ(window.AddRecentFile(path), 1);
    const std::array<std::string, 5> expected = {"/w/Six.dvw", "/w/Five.dvw", "/w/Four.dvw",
                                                 "/w/Three.dvw", "/w/Two.dvw"};
    EXPECT_EQ(window.recentFiles, expected);
}

TEST_F(DataFolderFilesTest, RecentListFileRoundTripsEveryEntryWhateverItsLength)
{
    std::array<std::string, 5> paths;
    // Each path has a folder name of 120 letters, different for each slot, so a shortened or
    // swapped entry would show.
    for (int i = 0; i < 5; ++i)
        paths[i] = "/wells/" + std::string(120, static_cast<char>('a' + i)) + "/Well.dvw";
    window.recentFiles = paths;
    ASSERT_EQ(window.SaveRecentList(), 1);
    const std::string first = data.ReadBytes("recent.lst");
    ASSERT_EQ(window.SaveRecentList(), 1);
    // Saving an unchanged list again gives the same bytes, so nothing is added to the old file.
    EXPECT_EQ(data.ReadBytes("recent.lst"), first);

    window.recentFiles = {};
    ASSERT_EQ(window.LoadRecentList(), 1);
    EXPECT_EQ(window.recentFiles, paths);

    // A list written on Windows; slots beyond its lines keep their contents.
    data.WriteBytes("recent.lst", "C:\\a.dvw\r\nC:\\b.dvw\r\n");
    ASSERT_EQ(window.LoadRecentList(), 1);
    EXPECT_EQ(window.recentFiles[0], "C:\\a.dvw");
    EXPECT_EQ(window.recentFiles[1], "C:\\b.dvw");
    // Two lines fill slots 0 and 1 only, so slot 2 still has the path loaded before.
    EXPECT_EQ(window.recentFiles[2], paths[2]);

    std::filesystem::remove(data.File("recent.lst"));
    EXPECT_EQ(window.LoadRecentList(), 0);
}

TEST_F(DataFolderFilesTest, AStartupFileThatCannotBeWrittenIsReported)
{
    // A folder under the file's name makes opening it for writing fail.
    std::filesystem::create_directory(data.File("startup.ini"));
    EXPECT_EQ(window.SaveStartupIni("/w/a.dvw", {}), 0);
    ASSERT_EQ(messages.Boxes().size(), 1u);
    EXPECT_TRUE(messages.Boxes()[0].text.starts_with("save error\n")) << messages.Boxes()[0].text;
    EXPECT_EQ(messages.Boxes()[0].caption, data.File("startup.ini"));
}

TEST_F(DataFolderFilesTest, UserProfileIsWrittenToTheDocumentsFolder)
{
    window.userProfilePath = documents.File("mlogger.usr");
    USERPROFILE profile;
    SetFixedText(profile.lastWell, "/w/North 7.dvw");
    profile.recentCount = 3;
    EXPECT_EQ(window.SaveUserProfile(profile), 1);
    EXPECT_EQ(documents.ReadBytes("mlogger.usr"), Bytes(profile));

    // The missing folder is not created; the save answers 0 and shows a box.
    window.userProfilePath = documents.File("missing/mlogger.usr");
    EXPECT_EQ(window.SaveUserProfile(profile), 0);
    ASSERT_EQ(messages.Boxes().size(), 1u);
    EXPECT_TRUE(messages.Boxes()[0].text.starts_with("save error\n")) << messages.Boxes()[0].text;
}

TEST_F(DataFolderFilesTest, SharedWellStateNeedsAnOpenWellAndTheExactSize)
{
    SHAREDWELLSTATE state;
    state.timeZone = -1;
    state.topsInDataFolder = 1;
    const std::string well = window.wellBaseName;
    // The file is named after the open well, so without a base name there is nothing to save under
    // and no file may appear.
    window.wellBaseName.clear();
    EXPECT_EQ(window.SaveSharedWellState(state), 0);
    EXPECT_FALSE(data.Exists("well.dbc"));

    // A rig keeps it as an office does: its "Use Field Settings" is stored there.
    window.wellBaseName = well;
    SHAREDWELLSTATE read;
    for (const bool office : {false, true}) {
        window.officeInstallation = office;
        // The flag differs between the two rounds, so the second load cannot pass on what the
        // first one wrote.
        state.settingsInDataFolder = office ? 0 : 1;
        EXPECT_EQ(window.SaveSharedWellState(state), 1) << office;
        EXPECT_EQ(window.LoadSharedWellState(read), 1) << office;
        EXPECT_EQ(Bytes(read), Bytes(state)) << office;
    }

    // One byte short of the record's 14456. The load refuses it and clears the record, which still
    // held the state of the last round, so no old values or half-read data remain.
    data.WriteBytes("well.dbc", Pattern(14455));
    EXPECT_EQ(window.LoadSharedWellState(read), 0);
    EXPECT_EQ(Bytes(read), std::string(14456, '\0'));
}

TEST_F(DataFolderFilesTest, EmailCopyAndRemoteMonitorSettings)
{
    EMAILCOPYCFG copy;
    // No settings file exists yet, and that is answered with 0.
    EXPECT_EQ(window.LoadEmailCopySettings(copy), 0);
    copy.copyFiles = 1;
    SetFixedText(copy.destinationFolder, "/office/in");
    EXPECT_EQ(window.SaveEmailCopySettings(copy), 1);
    EXPECT_EQ(data.ReadBytes("well.ofc"), Bytes(copy));
    EMAILCOPYCFG read;
    EXPECT_EQ(window.LoadEmailCopySettings(read), 1);
    EXPECT_EQ(Bytes(read), Bytes(copy));

    REMOTEMONCFG remote;
    // The record is 782 bytes, so 781 must be refused.
    data.WriteBytes("dvdlcfg.cfg", Pattern(781));
    EXPECT_EQ(window.LoadTransferSettings(remote), 0);
    std::string bytes = Pattern(782);
    const int32_t interval = 45;
    // The interval lies at byte 518, which is not a multiple of four, so it is copied in bytewise.
    // Reading back 45 pins the place of that field in the file.
    std::memcpy(bytes.data() + 518, &interval, 4);
    data.WriteBytes("dvdlcfg.cfg", bytes);
    EXPECT_EQ(window.LoadTransferSettings(remote), 1);
    EXPECT_EQ(Value(remote.updateInterval), 45);
}

} // namespace

// The data-folder and user files: installation folder, recent list, start-up file, user
// profile, shared well state, e-mail copy and remote-monitor settings.
#include <cstring>
#include <filesystem>

#include "support/PackedValue.h"
#include "wellfile/DataFolderFixture.h"

namespace {

class DataFolderFilesTest : public DataFolderTest {};

TEST_F(DataFolderFilesTest, InstallationFolderComesFromTheRegistryFile)
{
    std::string folder = "unchanged";
    EXPECT_EQ(window.ReadInstallDir(folder), 0);
    EXPECT_EQ(folder, "unchanged");

    ASSERT_TRUE(Registry().SetString(sys::kInstallKey, sys::kInstallValue, "/opt/drevano"));
    EXPECT_EQ(window.ReadInstallDir(folder), 1);
    EXPECT_EQ(folder, "/opt/drevano");
    ASSERT_TRUE(Registry().SetString(sys::kInstallKey, sys::kInstallValue, "/x\\y"));
    EXPECT_EQ(window.ReadInstallDir(folder), 1);
    EXPECT_EQ(folder, "/x/y");
}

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
    for (int i = 0; i < 5; ++i)
        paths[i] = "/wells/" + std::string(120, static_cast<char>('a' + i)) + "/Well.dvw";
    window.recentFiles = paths;
    ASSERT_EQ(window.SaveRecentList(), 1);
    const std::string first = data.ReadBytes("recent.lst");
    ASSERT_EQ(window.SaveRecentList(), 1);
    EXPECT_EQ(data.ReadBytes("recent.lst"), first);

    window.recentFiles = {};
    ASSERT_EQ(window.LoadRecentList(), 1);
    EXPECT_EQ(window.recentFiles, paths);

    // A list written on Windows; slots beyond its lines keep their contents.
    data.WriteBytes("recent.lst", "C:\\a.dvw\r\nC:\\b.dvw\r\n");
    ASSERT_EQ(window.LoadRecentList(), 1);
    EXPECT_EQ(window.recentFiles[0], "C:\\a.dvw");
    EXPECT_EQ(window.recentFiles[1], "C:\\b.dvw");
    EXPECT_EQ(window.recentFiles[2], paths[2]);

    std::filesystem::remove(data.File("recent.lst"));
    EXPECT_EQ(window.LoadRecentList(), 0);
}

TEST_F(DataFolderFilesTest, StartupFileHoldsTheWellAndThePlacement)
{
    window.windowLeft = 30;
    window.windowTop = 40;
    window.windowWidth = 1200;
    window.windowHeight = 900;
    window.logWidth = 988;
    ASSERT_EQ(window.SaveStartupIni("/w/North 7.dvw"), 1);
    EXPECT_EQ(data.ReadBytes("startup.ini"),
              "/w/North 7.dvw\nLeft=30\nTop=40\nWidth=1200\nHeight=900\nEnd=988\n");

    window.windowMaximized = true;
    window.frameBorderWidth = 4;
    window.frameBorderHeight = 3;
    ASSERT_EQ(window.SaveStartupIni("a.dvw"), 1);
    EXPECT_EQ(data.ReadBytes("startup.ini"),
              "a.dvw\nLeft=38\nTop=46\nWidth=1184\nHeight=888\nEnd=988\n");

    window.windowMinimized = true;
    window.screenWidth = 1920;
    window.screenHeight = 1080;
    ASSERT_EQ(window.SaveStartupIni("a.dvw"), 1);
    EXPECT_EQ(data.ReadBytes("startup.ini"),
              "a.dvw\nLeft=10\nTop=10\nWidth=1720\nHeight=980\nEnd=988\n");

    EXPECT_EQ(window.SaveStartupIni(""), 0);
    EXPECT_EQ(window.SaveStartupIni("/w/~tvd.dvw"), 0);
    EXPECT_EQ(data.ReadBytes("startup.ini"),
              "a.dvw\nLeft=10\nTop=10\nWidth=1720\nHeight=980\nEnd=988\n");
}

TEST_F(DataFolderFilesTest, AStartupFileThatCannotBeWrittenIsReported)
{
    std::filesystem::create_directory(data.File("startup.ini"));
    EXPECT_EQ(window.SaveStartupIni("/w/a.dvw"), 0);
    ASSERT_EQ(messages.Boxes().size(), 1u);
    EXPECT_EQ(messages.Boxes()[0].text, "save error");
    EXPECT_EQ(messages.Boxes()[0].caption, data.File("startup.ini"));
}

TEST_F(DataFolderFilesTest, StartupFileChoosesTheLastWell)
{
    folder.WriteBytes("Last Well.dvw", "x");
    data.WriteBytes("Local.dvw", "x");
    struct Case {
        std::string text;
        int result;
        std::string path;
    };
    const Case cases[] = {
        {folder.File("Last Well.dvw") + "\nLeft=1\n", 1, folder.File("Last Well.dvw")},
        {"Local.dvw\r\nLeft=10\r\nTop=10\r\n", 1, data.File("Local.dvw")},
        {"Local.dvw\nLeft=1000\n", 0, "kept"},  // 20 characters
        {"Local.dvw\nLeft=10000\n", 1, data.File("Local.dvw")},
        {"\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n", 0, "kept"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        data.WriteBytes("startup.ini", c.text);
        window.dvwPath = "kept";
        EXPECT_EQ(window.LoadStartupIni(), c.result);
        EXPECT_EQ(window.dvwPath, c.path);
    }
    EXPECT_TRUE(messages.Boxes().empty());
}

TEST_F(DataFolderFilesTest, AMissingLastWellFallsBackToTheSampleWell)
{
    data.WriteBytes("startup.ini", "/nowhere/Gone.dvw\nLeft=10\nTop=10\n");
    EXPECT_EQ(window.LoadStartupIni(), 1);
    ASSERT_EQ(messages.Boxes().size(), 1u);
    EXPECT_EQ(messages.Boxes()[0].text, "/nowhere/Gone.dvw");
    EXPECT_EQ(messages.Boxes()[0].caption, "File Not Found");
    EXPECT_EQ(window.siteProfile, 10);
    EXPECT_EQ(window.dvwPath, data.File("DV_DEMO.dvw"));

    std::filesystem::remove(data.File("startup.ini"));
    EXPECT_EQ(window.LoadStartupIni(), 1);
    EXPECT_EQ(window.dvwPath, "");
}

TEST_F(DataFolderFilesTest, UserProfileIsWrittenToTheDocumentsFolder)
{
    window.documentsFolder = documents.Path();
    window.userName = "mlogger";
    USERPROFILE profile;
    SetFixedText(profile.lastWell, "/w/North 7.dvw");
    profile.recentCount = 3;
    EXPECT_EQ(window.SaveUserProfile(profile), 1);
    EXPECT_EQ(documents.ReadBytes("mlogger.usr"), Bytes(profile));

    window.documentsFolder = documents.File("missing/");
    EXPECT_EQ(window.SaveUserProfile(profile), 0);
    ASSERT_EQ(messages.Boxes().size(), 1u);
    EXPECT_EQ(messages.Boxes()[0].text, "save error");
}

TEST_F(DataFolderFilesTest, SharedWellStateNeedsAnOpenWellAndTheExactSize)
{
    SHAREDWELLSTATE state;
    state.timeZone = -1;
    state.topsInDataFolder = 1;
    const std::string well = window.wellBaseName;
    window.wellBaseName.clear();
    EXPECT_EQ(window.SaveSharedWellState(state), 0);
    EXPECT_FALSE(data.Exists("well.dbc"));

    // A rig keeps it as an office does: its "Use Field Settings" is stored there.
    window.wellBaseName = well;
    SHAREDWELLSTATE read;
    for (const bool office : {false, true}) {
        window.officeInstallation = office;
        state.settingsInDataFolder = office ? 0 : 1;
        EXPECT_EQ(window.SaveSharedWellState(state), 1) << office;
        EXPECT_EQ(window.LoadSharedWellState(read), 1) << office;
        EXPECT_EQ(Bytes(read), Bytes(state)) << office;
    }

    data.WriteBytes("well.dbc", Pattern(14455));
    EXPECT_EQ(window.LoadSharedWellState(read), 0);
    EXPECT_EQ(Bytes(read), std::string(14456, '\0'));
}

TEST_F(DataFolderFilesTest, EmailCopyAndRemoteMonitorSettings)
{
    EMAILCOPYCFG copy;
    EXPECT_EQ(window.LoadEmailCopySettings(copy), 0);
    copy.copyFiles = 1;
    SetFixedText(copy.destinationFolder, "/office/in");
    EXPECT_EQ(window.SaveEmailCopySettings(copy), 1);
    EXPECT_EQ(data.ReadBytes("well.ofc"), Bytes(copy));
    EMAILCOPYCFG read;
    EXPECT_EQ(window.LoadEmailCopySettings(read), 1);
    EXPECT_EQ(Bytes(read), Bytes(copy));

    REMOTEMONCFG remote;
    data.WriteBytes("dvdlcfg.cfg", Pattern(781));
    EXPECT_EQ(window.LoadTransferSettings(remote), 0);
    std::string bytes = Pattern(782);
    const int32_t interval = 45;
    std::memcpy(bytes.data() + 518, &interval, 4);
    data.WriteBytes("dvdlcfg.cfg", bytes);
    EXPECT_EQ(window.LoadTransferSettings(remote), 1);
    EXPECT_EQ(Value(remote.updateInterval), 45);
}

} // namespace

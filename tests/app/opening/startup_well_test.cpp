// The well the start-up opens: the one "startup.ini" names, else the sample well.
#include <filesystem>
#include <string>

#include "app/WindowWellFixtures.h"

namespace {

using StartupWellTest = DataFolderTest;

// These tests write a start-up file into the data folder, call LoadStartupIni and check its
// result, the well path left in the window and the messages shown. A result of 1 means a well path
// was chosen, be it the remembered well or the sample well; 0 leaves the path alone. The last test
// calls OpenSampleWell directly, with no sample well in place.
TEST_F(StartupWellTest, StartupFileChoosesTheLastWell)
{
    folder.WriteBytes("Last Well.dvw", "x");
    data.WriteBytes("Local.dvw", "x");
    struct Case {
        std::string text;
        int result;
        std::string path;
    };
    // A full path is used as it stands, while a bare name is looked up in the data folder, with
    // either line ending. A text of 20 characters is turned down and one of 21 is accepted, though
    // both name the same existing well.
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
        // Set anew for each case, or a refused text would show the path chosen by the case before
        // it.
        window.dvwPath = "kept";
        EXPECT_EQ(window.LoadStartupIni(), c.result);
        EXPECT_EQ(window.dvwPath, c.path);
    }
    EXPECT_TRUE(messages.Boxes().empty());
}

TEST_F(StartupWellTest, AMissingLastWellFallsBackToTheSampleWell)
{
    data.WriteBytes("startup.ini", "/nowhere/Gone.dvw\nLeft=10\nTop=10\n");
    EXPECT_EQ(window.LoadStartupIni(), 1);
    ASSERT_EQ(messages.Boxes().size(), 1u);
    EXPECT_EQ(messages.Boxes()[0].text,
              "/nowhere/Gone.dvw\ndoes not exist.\nThe sample well will be opened.");
    EXPECT_EQ(messages.Boxes()[0].caption, "File Not Found");
    EXPECT_EQ(window.siteProfile, 10);
    EXPECT_EQ(window.dvwPath, data.File("DV_DEMO.dvw"));
    EXPECT_TRUE(data.Exists("DV_DEMO.dvw")) << "made at once, so its opening says nothing more";

    // Without a start-up file the sample well made here opens without asking.
    std::filesystem::remove(data.File("startup.ini"));
    EXPECT_EQ(window.LoadStartupIni(), 1);
    EXPECT_EQ(window.dvwPath, data.File("DV_DEMO.dvw"));
    EXPECT_TRUE(fileDialogs.FileRequests().empty());
    // Still the one message from the first call, so the second start added none.
    EXPECT_EQ(messages.Boxes().size(), 1u);
}

// A remembered well that Archive All moved away is told with the archive that holds it.
TEST_F(StartupWellTest, AnArchivedLastWellIsToldWhereItWent)
{
    std::filesystem::create_directories(data.File("archives/Gone"));
    // The archive is found by the well's name, in a folder and a file both called Gone; two bytes
    // of content are enough for it to be named.
    data.WriteBytes("archives/Gone/Gone.DV_", "PK");
    data.WriteBytes("startup.ini", "/nowhere/Gone.dvw\nLeft=10\nTop=10\n");
    EXPECT_EQ(window.LoadStartupIni(), 1);
    ASSERT_EQ(messages.Boxes().size(), 1u);
    EXPECT_EQ(messages.Boxes()[0].text,
              "/nowhere/Gone.dvw\ndoes not exist.\nIts files were archived to\n" +
                  data.File("archives/Gone/Gone.DV_") + "\nThe sample well will be opened.");
}

TEST_F(StartupWellTest, WithoutTheSampleWellTheOpenDialogIsShown)
{
    EXPECT_EQ(window.OpenSampleWell(), 0);
    EXPECT_EQ(fileDialogs.FileRequests().size(), 1u);
    // Profile 10 comes with the sample well, so it must not be set when none was opened.
    EXPECT_NE(window.siteProfile, 10);
}

} // namespace

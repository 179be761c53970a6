// tools/make_sample_well as a developer runs it: it makes the folder it is told to write into,
// and a folder it cannot make ends it with the reason instead of a box nobody sees. It runs the
// well store alone, which needs none of the screen's libraries.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "support/files/TempWellFolder.h"
#include "wellfile/records/RECORD.h"

namespace {

// The tool's exit status, bounded in time so that a tool that waits fails the test instead of
// holding it; its messages go to "tool.err".
int RunTool(const TempWellFolder& temp, const std::string& folder)
{
    const std::string command = "timeout 120 '" DREVANO_SAMPLE_WELL_TOOL "' '" + folder +
                                "' 600 > '" + temp.File("tool.out") + "' 2> '" +
                                temp.File("tool.err") + "'";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(SampleWellTool, MakesTheFolderThatDoesNotExistYet)
{
    TempWellFolder temp;
    ASSERT_EQ(RunTool(temp, temp.File("new/demo")), 0) << temp.ReadBytes("tool.err");
    EXPECT_EQ(temp.ReadRecords<RECORD>("new/demo/DEMO.dvw").size(), 300u) << "2 to 600 ft";
    EXPECT_TRUE(temp.Exists("new/demo/DEMO.cfg"));
}

TEST(SampleWellTool, AFolderThatCannotBeMadeIsNamedWithTheReason)
{
    TempWellFolder temp;
    temp.WriteBytes("blocker", "a file where a folder should be");
    EXPECT_EQ(RunTool(temp, temp.File("blocker/demo")), 1);
    const std::string said = temp.ReadBytes("tool.err");
    EXPECT_NE(said.find("cannot make the folder " + temp.File("blocker/demo/")), std::string::npos)
        << said;
}

// The libraries the tool was linked against, as the system loader reads them: Qt Core, and
// nothing of drawing, windows or printing.
TEST(SampleWellTool, LinksTheStoreWithoutTheScreensLibraries)
{
    TempWellFolder temp;
    const std::string command =
        "readelf -d '" DREVANO_SAMPLE_WELL_TOOL "' > '" + temp.File("needed.txt") + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string needed = temp.ReadBytes("needed.txt");
    EXPECT_NE(needed.find("[libQt6Core.so"), std::string::npos) << needed;
    for (const char* library : {"[libQt6Gui.so", "[libQt6Widgets.so", "[libQt6PrintSupport.so",
                                "[libcups.so"})
        EXPECT_EQ(needed.find(library), std::string::npos) << library;
}

} // namespace

// A well opened by the program's own start and left by File > Exit, with nothing edited and the
// window where the well keeps it: every file of the well holds the bytes it held before.
#include <sys/wait.h>

#include <cstdlib>
#include <map>
#include <string>

#include "app/DemoProgramFixture.h"
#include "app/commands/CommandIds.h"
#include "platform/sys/FileSearch.h"

namespace {

class WellUntouched : public DemoProgramFixture {
protected:
    // The well's files by name, and their bytes.
    std::map<std::string, std::string> WellFiles(const std::string& folder) const
    {
        std::map<std::string, std::string> files;
        for (const sys::FoundFile& file : sys::FindFiles(folder + "DEMO.*"))
            files[file.name] = sys::ReadWholeFile(folder + file.name).value_or("(unreadable)");
        return files;
    }

    // The sample-well tool as a developer runs it, writing DEMO.* of end feet into folder.
    void MakeWithTheTool(const std::string& folder, int32_t end) const
    {
        const std::string command = "timeout 120 '" DREVANO_SAMPLE_WELL_TOOL "' '" + folder +
                                    "' " + std::to_string(end) + " > /dev/null 2>&1";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
    }

    // The well keeps the window's place the start-up file gives, as a well closed there does.
    void KeepTheWindowWhereTheStartPutsIt(const std::string& well) const
    {
        WELLSETTINGS settings{};
        const std::optional<std::string> bytes = sys::ReadWholeFile(well);
        ASSERT_TRUE(bytes && bytes->size() == sizeof settings);
        std::memcpy(&settings, bytes->data(), sizeof settings);
        const int32_t place[4] = {10, 10, 1000, 800};
        std::memcpy(settings.windowRect, place, sizeof place);
        ASSERT_TRUE(sys::ReplaceFile(
            well, std::string_view(reinterpret_cast<const char*>(&settings), sizeof settings)));
    }
};

TEST_F(WellUntouched, OpeningAndExitKeepEveryByteOfTheDemoTheSampleAndADeepWell)
{
    struct Case {
        const char* what;
        const char* folder;       // under the data folder
        int32_t end;              // 0: the demo kept with the sources
    };
    const Case cases[] = {
        {"the demo kept with the sources", "", 0},
        {"the sample well the tool makes", "sample/", 3000},
        {"a deep well the tool makes", "deep/", 24000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string folder = DataFile(c.folder);
        if (c.end == 0)
            CopyTheDemoWellIn();
        else
            MakeWithTheTool(folder, c.end);
        KeepTheWindowWhereTheStartPutsIt(folder + "DEMO.cfg");
        ASSERT_TRUE(sys::ReplaceFile(DataFile("startup.ini"),
                                     folder + "DEMO.dvw" +
                                         "\nLeft=10\nTop=10\nWidth=1000\nHeight=800\nEnd=0\n"));
        ASSERT_TRUE(sys::ReplaceFile(DataFile("DV_Exit.txt"), std::string("Drevano Exit\n\r")));
        const std::map<std::string, std::string> before = WellFiles(folder);
        ASSERT_GE(before.size(), 6u);
        boxes_.Clear();

        LogWindow& window = Start();
        ASSERT_TRUE(window.wellFileOpen);
        ASSERT_EQ(window.dvwPath, folder + "DEMO.dvw");
        Choose(kCmExit);
        program_ = RunningProgram();

        EXPECT_TRUE(boxes_.Boxes().empty()) << boxes_.Boxes().front().text;
        const std::map<std::string, std::string> after = WellFiles(folder);
        for (const auto& [name, bytes] : before) {
            SCOPED_TRACE(name);
            ASSERT_EQ(after.count(name), 1u) << "the file is gone";
            EXPECT_TRUE(after.at(name) == bytes) << "its bytes changed";
        }
    }
}

} // namespace

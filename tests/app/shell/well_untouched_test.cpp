// A well opened by the program's own start and left by File > Exit, with nothing edited and the
// window, the log's top and the quick-view bar where the well keeps them: every file the well
// came with holds the bytes it held before.
#include <sys/wait.h>

#include <cstdlib>
#include <map>
#include <string>

#include "app/DemoProgramFixture.h"
#include "common/CommandIds.h"
#include "platform/sys/FileSearch.h"

namespace {

// Where two files part: their sizes, and the first byte that differs with both values.
std::string FirstDifference(const std::string& before, const std::string& after)
{
    std::size_t at = 0;
    while (at < before.size() && at < after.size() && before[at] == after[at])
        ++at;
    std::string said = std::to_string(before.size()) + " bytes, now " +
                       std::to_string(after.size());
    if (at < before.size() && at < after.size())
        said += "; byte " + std::to_string(at) + " was " +
                std::to_string(static_cast<unsigned char>(before[at])) + ", now " +
                std::to_string(static_cast<unsigned char>(after[at]));
    return said;
}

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

    // The well's files laid down afresh: the demo copied in, or the tool's well made.
    void LayDown(const std::string& folder, int32_t end) const
    {
        if (end == 0)
            CopyTheDemoWellIn();
        else
            MakeWithTheTool(folder, end);
    }

    // The program started on the well and left by File > Exit.
    void OpenAndExit(const std::string& folder)
    {
        ASSERT_TRUE(sys::ReplaceFile(DataFile("startup.ini"),
                                     folder + "DEMO.dvw" +
                                         "\nLeft=10\nTop=10\nWidth=1000\nHeight=800\nEnd=0\n"));
        ASSERT_TRUE(sys::ReplaceFile(DataFile("DV_Exit.txt"), std::string("Drevano Exit\n\r")));
        LogWindow& window = Start();
        ASSERT_TRUE(window.wellFileOpen);
        ASSERT_EQ(window.dvwPath, folder + "DEMO.dvw");
        Choose(kCmExit);
        program_ = RunningProgram();
    }

    static WELLSETTINGS SettingsOf(const std::string& path)
    {
        WELLSETTINGS settings{};
        const std::optional<std::string> bytes = sys::ReadWholeFile(path);
        if (bytes && bytes->size() == sizeof settings)
            std::memcpy(&settings, bytes->data(), sizeof settings);
        return settings;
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
        // Where a logger leaves the view, the close keeps: the window's place, the log's top and
        // the quick-view bar are what the first run of the well stores, with the installation's
        // profile. The well then starts afresh with them.
        LayDown(folder, c.end);
        const std::map<std::string, std::string> laid = WellFiles(folder);
        ASSERT_GE(laid.size(), 6u);
        OpenAndExit(folder);
        const WELLSETTINGS left = SettingsOf(folder + "DEMO.cfg");
        LayDown(folder, c.end);
        WELLSETTINGS settings = SettingsOf(folder + "DEMO.cfg");
        std::memcpy(settings.windowRect, left.windowRect, sizeof settings.windowRect);
        std::memcpy(settings.quickViewBarPosition, left.quickViewBarPosition,
                    sizeof settings.quickViewBarPosition);
        settings.viewTopDepth = left.viewTopDepth;
        // A record of no site profile takes the installation's at its first opening.
        settings.siteProfile = left.siteProfile;
        ASSERT_TRUE(sys::ReplaceFile(
            folder + "DEMO.cfg",
            std::string_view(reinterpret_cast<const char*>(&settings), sizeof settings)));
        // The files the well came with; the layouts the first opening made for it are its own.
        std::map<std::string, std::string> before = WellFiles(folder);
        std::erase_if(before, [&laid](const auto& file) { return laid.count(file.first) == 0; });
        boxes_.Clear();

        OpenAndExit(folder);

        EXPECT_TRUE(boxes_.Boxes().empty()) << boxes_.Boxes().front().text;
        const std::map<std::string, std::string> after = WellFiles(folder);
        for (const auto& [name, bytes] : before) {
            SCOPED_TRACE(name);
            ASSERT_EQ(after.count(name), 1u) << "the file is gone";
            EXPECT_TRUE(after.at(name) == bytes) << FirstDifference(bytes, after.at(name));
        }
    }
}

} // namespace

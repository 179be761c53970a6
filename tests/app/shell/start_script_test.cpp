// `make run`'s start script: the demo well goes to the program's data folder once and is opened
// from there on every start, so what a logger changed in it is there the next time.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/sys/FileOps.h"
#include "support/files/TempWellFolder.h"
#include "support/programs/StartScriptRun.h"

namespace {

class StartScript : public ::testing::Test {
protected:
    // Runs the script with the temporary folder as the user's home.
    int Run() const
    {
        const std::string home = temp_.File("home");
        return script_.Run(home + "/.config", home + "/.local/share");
    }

    std::string Opened() const { return script_.Named(); }

    TempWellFolder temp_;
    StartScriptRun script_{temp_};
};

TEST_F(StartScript, TheDemoWellIsOpenedFromTheDataFolderAndKeepsItsEditsAcrossStarts)
{
    ASSERT_EQ(Run(), 0);
    const std::string well = Opened();
    EXPECT_EQ(well, temp_.File("home/.local/share/drevano/C/Drevano/DEMO.dvw"));
    std::ifstream original(DREVANO_SOURCE_DIR "/samples/demo/DEMO.dvw", std::ios::binary);
    const std::string sampleBytes((std::istreambuf_iterator<char>(original)), {});
    ASSERT_FALSE(sampleBytes.empty());

    // As drilling appends a record to the well it opened.
    {
        std::ofstream edit(well, std::ios::binary | std::ios::app);
        edit << std::string(416, '\0');
    }
    ASSERT_EQ(Run(), 0);

    EXPECT_EQ(Opened(), well) << "the same copy, not a fresh one";
    std::ifstream reopened(well, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(reopened)), {});
    EXPECT_EQ(bytes.size(), sampleBytes.size() + 416) << "the edit is there";
}

// Once the program has written its start-up file, a start names no well: the program reopens the
// well it was left with, as the start-up file says, and in the mode it was left in.
TEST_F(StartScript, ALaterStartLeavesTheWellToTheStartupFile)
{
    ASSERT_EQ(Run(), 0);
    ASSERT_FALSE(Opened().empty());
    temp_.WriteBytes("home/.local/share/drevano/C/Drevano/startup.ini", "OTHER.dvw\n");

    ASSERT_EQ(Run(), 0);

    EXPECT_EQ(Opened(), "");
}

TEST_F(StartScript, ACopyOfAnEarlierStartMovesInWithItsEdits)
{
    (void)sys::CreateFolders(temp_.File("home/.local/share/drevano/demo"));
    temp_.WriteBytes("home/.local/share/drevano/demo/DEMO.dvw", "edited well");
    temp_.WriteBytes("home/.local/share/drevano/demo/DEMO.hdr", "edited header");

    ASSERT_EQ(Run(), 0);

    EXPECT_EQ(temp_.ReadBytes("home/.local/share/drevano/C/Drevano/DEMO.dvw"), "edited well");
    EXPECT_EQ(temp_.ReadBytes("home/.local/share/drevano/C/Drevano/DEMO.hdr"), "edited header");
    EXPECT_FALSE(temp_.Exists("home/.local/share/drevano/demo/DEMO.dvw")) << "one copy only";
}

} // namespace

// A partial record file waiting beside the well when the program starts on it: applied after
// the command-line opening, or refused into quarantine when no well could hold its depths.
#include <cstring>

#include "support/window/WellOpeningFixture.h"

namespace {

using StartupPartialUpdate = WellOpeningFixture;

// A part of one record whose depth asked the patch before it for 805 million records: the
// program ended with std::bad_alloc at every start until the file was removed by hand.
TEST_F(StartupPartialUpdate, APartBeyondTheDeepestDepthIsQuarantinedAndTheWellOpens)
{
    MakeWell("DEMO", 1000, 3000);
    ASSERT_TRUE(sys::MoveFile(WellPath("DEMO.dvw"), DataFile("DEMO.dvw")));
    RECORD part{};
    part.depth = 1610612736;
    const std::string partBytes(reinterpret_cast<const char*>(&part), sizeof part);
    temp_.WriteBytes("program/DEMO.501", partBytes);
    temp_.WriteBytes("program/DV_Exit.txt", "Drevano Exit\n\r"); // the last run closed normally
    ProcessCommandLine().path = DataFile("DEMO.dvw");
    auto window = OpenWindow();

    EXPECT_EQ(window->Initialize(), 1);

    EXPECT_EQ(window->dvwPath, DataFile("DEMO.dvw"));
    EXPECT_TRUE(window->wellFileOpen);
    EXPECT_EQ(window->currentDepth, 3000);
    EXPECT_EQ(temp_.ReadRecords<RECORD>("program/DEMO.dvw").size(), 1001u);
    EXPECT_FALSE(temp_.Exists("program/DEMO.501"));
    EXPECT_EQ(temp_.ReadBytes("program/quarantine/DEMO.501"), partBytes);
    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    EXPECT_EQ(boxes_.Boxes()[0].text, "DEMO.501 has invalid start depth 1610612736");
    EXPECT_NE(temp_.ReadBytes("program/download.txt")
                  .find("DEMO.501    DEMO.501 has invalid start depth 1610612736"),
              std::string::npos)
        << temp_.ReadBytes("program/download.txt");
}

} // namespace

// What the window gives its painters and does for them: the lag marks its driller shows, the
// printed custom tracks' state a printed layout asks for, and the accessory folder it makes.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "drilling/Driller.h"
#include "platform/sys/Paths.h"
#include "support/painting/PaintFixture.h"
#include "support/painting/DisplayOptionsChange.h"

namespace {

TEST_F(PaintTest, LagMarksShowWhileDrillingWithTheDrillersSwitchOn)
{
    OpenWell(6000);
    EXPECT_FALSE(window.View().LagMarksShown()) << "no driller";
    window.acquisition.driller = std::make_unique<Driller>();
    window.acquisition.driller->lagMarkSwitch = 1;
    EXPECT_FALSE(window.View().LagMarksShown()) << "not drilling";
    window.drillingMode = true;
    EXPECT_TRUE(window.View().LagMarksShown());
    window.acquisition.driller->lagMarkSwitch = 0;
    EXPECT_FALSE(window.View().LagMarksShown()) << "switch off";
}

TEST_F(PaintTest, APrintedLayoutWithCustomTracksMakesTheirPrintedState)
{
    OpenWell(3000);
    window.SetPrintLayout(0, 10, 0);
    EXPECT_EQ(window.printCustomData, nullptr) << "the standard profile prints no custom tracks";
    ChangeDisplayOptions(window, [&](paint::DisplayOptions& o) { o.customTracksOn = true; });
    window.customTracksWidth = 200;
    window.SetPrintLayout(0, 10, 0);
    EXPECT_NE(window.printCustomData, nullptr);
}

TEST_F(PaintTest, AMissingAccessoryFolderIsMadeForTheUserToFill)
{
    OpenWell(3000);
    const std::string folder = sys::JoinPath(window.dataFolder, "bitmaps/lithacc");
    ASSERT_FALSE(std::filesystem::exists(folder));
    EXPECT_EQ(window.LoadAccessoryBitmaps(), 0);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

} // namespace

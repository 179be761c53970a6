// The WITS day files in the folder the window's start-up makes: the day file is written into it
// and the window's notice of a damaged one names the folder that is there.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "platform/sys/Clock.h"
#include "platform/sys/FileOps.h"
#include "support/window/WindowFoldersFixture.h"
#include "wellfile/dayfiles/WitsDayFile.h"

namespace {

// Saves one WITS sample over a day file that is too short, in a folder whose name differs from the
// configured one only in case. The test removes the fixture's data/wits, lets CreateWorkingFolders
// make data/WITS and plants the short file there. The save must then set that file aside, write a
// full-size one and name the real path in both the notice and the journal.
constexpr std::size_t kWitsDayFileBytes = 2995200;

class WitsDayFileFolder : public WindowFoldersFixture {
protected:
    WitsDayFileFolder()
    {
        (void)sys::CreateFolders(temp.File("data/wits"));
        window.witsFolder = temp.File("data/wits/");
    }

    sys::FakeClock clock{{2024, 3, 2, 5, 13, 45, 27, 0}};
};

TEST_F(WitsDayFileFolder, TheDayFilesGoIntoTheFolderTheStartUpMakes)
{
    window.wellFileOpen = true;
    // rmdir removes only an empty folder, so this also shows that nothing was written there
    // before.
    ASSERT_EQ(::rmdir(temp.File("data/wits").c_str()), 0);
    window.CreateWorkingFolders();
    ASSERT_TRUE(sys::IsFolder(temp.File("data/WITS")));
    temp.WriteBytes("data/WITS/test@3-05-24.wit", "short");

    WITSSAMPLE sample;
    sample.day = 5;
    sample.month = 3;
    sample.yearSince2000 = 24;
    sample.hour = 13;
    sample.minute = 45;
    sample.second = 24;
    sample.slot = static_cast<uint16_t>(wits_day::SlotOf(13, 45, 27));
    sample.holeDepth = 5000;
    EXPECT_EQ(window.acquisition.SaveWitsSamples({&sample, 1}, {}, false), 1);
    // Delivers the window's waiting messages before the boxes are counted.
    window.messages->Drain();

    EXPECT_EQ(temp.ReadBytes("data/WITS/test@3-05-24.wit").size(), kWitsDayFileBytes);
    EXPECT_EQ(temp.ReadBytes("data/WITS/test@3-05-24-wit.damaged"), "short");
    EXPECT_FALSE(std::filesystem::exists(temp.File("data/wits"))) << "a second WITS folder";
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    // rfind from position 0 matches only at the start, so the notice must begin with the path on a
    // line of its own.
    EXPECT_EQ(boxes.Boxes()[0].text.rfind(temp.File("data/WITS/test@3-05-24.wit") + "\n", 0), 0u)
        << boxes.Boxes()[0].text;
    const std::string journal = temp.ReadBytes("data/dvdata.txt");
    EXPECT_NE(journal.find(temp.File("data/WITS/test@3-05-24.wit")), std::string::npos) << journal;
}

} // namespace

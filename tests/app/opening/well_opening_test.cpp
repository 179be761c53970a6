// Opening a well: the settings refresh, the per-field rules, the scroll bar and the menu choice.
#include <QWidget>
#include <sys/stat.h>
#include <unistd.h>

#include "support/window/WellOpeningFixture.h"
#include "common/CommandIds.h"
#include "common/MainMenuIds.h"
#include "platform/ui/ScrollBar.h"
#include "settings/HeaderFields.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/settings/WELLHEADER.h"
#include "support/PackedValue.h"

namespace {

using WellOpeningTest = WellOpeningFixture;

TEST_F(WellOpeningTest, ShortSettingsFileIsRefreshedWithDefaultsAndJournaled)
{
    const std::string path = MakeWell("short", 1000, 3000);
    temp_.WriteBytes("wells/short.cfg", std::string(5268, '\x01'));
    auto window = OpenWindow();

    EXPECT_EQ(window->OpenWell(path), 1);

    EXPECT_EQ(sys::FileSize(WellPath("short.cfg")).value_or(0), sizeof(WELLSETTINGS));
    EXPECT_NE(Journal().find("Refresh CFG file at  3000  "), std::string::npos) << Journal();
    EXPECT_EQ(window->scaleMode, 1);
    EXPECT_EQ(window->startDepth, 1000);
    EXPECT_EQ(window->currentDepth, 3000);
    EXPECT_NE(Journal().find("Open " + path), std::string::npos);
    EXPECT_EQ(window->recentFiles[0], path);
}

// Opening writes the schemes and the recent list back; when they hold what they held, the files
// are left as they are, with no disk flush to wait for.
TEST_F(WellOpeningTest, OpeningAgainLeavesTheSchemesAndTheRecentListAsTheyWere)
{
    const std::string path = MakeWell("again", 1000, 3000);
    auto window = OpenWindow();
    ASSERT_EQ(window->OpenWell(path), 1);
    // A second name keeps each file's inode alive, so a replaced file cannot come back on it.
    const std::string schemes = WellPath("again.sch");
    const std::string recent = DataFile("recent.lst");
    for (const std::string& file : {schemes, recent})
        ASSERT_EQ(::link(file.c_str(), (file + ".kept").c_str()), 0) << file;
    const std::optional<std::string> schemeBytes = sys::ReadWholeFile(schemes);

    ASSERT_EQ(window->OpenWell(path), 1);
    const auto inode = [](const std::string& file) {
        struct stat info {};
        ::stat(file.c_str(), &info);
        return info.st_ino;
    };
    for (const std::string& file : {schemes, recent})
        EXPECT_EQ(inode(file), inode(file + ".kept")) << file;
    EXPECT_EQ(sys::ReadWholeFile(schemes), schemeBytes);
    EXPECT_EQ(sys::ReadWholeFile(recent), path + "\n");
}

class StoredScaleMode : public WellOpeningFixture, public ::testing::WithParamInterface<int> {};

TEST_P(StoredScaleMode, OutsideOneToFourOpensAtModeOne)
{
    const std::string path = MakeWell("mode", 1000, 3000);
    WELLSETTINGS settings{};
    settings.scaleMode = GetParam();
    WriteSettings("mode", settings);
    auto window = OpenWindow();
    window->OpenWell(path);
    const int expected = GetParam() >= 1 && GetParam() <= 4 ? GetParam() : 1;
    EXPECT_EQ(window->scaleMode, expected);
    // Records of older versions hold no mode (0); a mode beyond 4 is no record the program
    // wrote, and is told as damage before the defaults take its place.
    const bool damaged = GetParam() > 4;
    EXPECT_EQ(Journal().find("Refresh CFG") != std::string::npos, damaged);
    EXPECT_EQ(boxes_.Boxes().size(), damaged ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Modes, StoredScaleMode, ::testing::Values(0, 7, 2, 4));

struct TopCase {
    int32_t storedTop;
    bool taken;
};

class StoredWindowTop : public WellOpeningFixture, public ::testing::WithParamInterface<TopCase> {};

TEST_P(StoredWindowTop, IsTakenStrictlyInsideTheWellAndPlacesTheScrollBar)
{
    const std::string path = MakeWell("top", 1000, 3000);
    WELLSETTINGS settings{};
    settings.scaleMode = 2;
    settings.viewTopDepth = GetParam().storedTop;
    WriteSettings("top", settings);
    QWidget parent; // outlives the window's scroll bar
    auto window = OpenWindow();
    window->verticalScrollBar = std::make_unique<ui::ScrollBar>(
        parent, ui::ScrollBar::Orientation::Vertical, gfx::Rect{0, 0, 16, 200},
        [](uint32_t, int) {});
    window->verticalScrollBar->SetRange(0, 101);

    window->OpenWell(path);

    if (GetParam().taken)
        EXPECT_EQ(window->windowTopDepth, GetParam().storedTop);
    else
        EXPECT_NE(window->windowTopDepth, GetParam().storedTop);
    EXPECT_EQ(window->verticalScrollBar->Position(),
              LogWindow::ScrollPositionForTop(window->windowTopDepth, 1000, 3000));
}

INSTANTIATE_TEST_SUITE_P(Tops, StoredWindowTop,
                         ::testing::Values(TopCase{2000, true}, TopCase{1000, false},
                                           TopCase{3000, false}));

TEST(ScrollPosition, TopAtTheMiddleOfA1000To3000WellIs51)
{
    EXPECT_EQ(LogWindow::ScrollPositionForTop(2000, 1000, 3000), 51);
    EXPECT_EQ(LogWindow::ScrollPositionForTop(1000, 1000, 1000), 1);
}

// The TVD log's well (as the TVD command's second copy opens it from a drilling well): viewed
// only, with none of the logging commands and the depth edits, Drilling, Send File and the
// remote monitor grayed: it is derived from a well that is sent and monitored itself.
TEST_F(WellOpeningTest, DerivedWellInAWellSiteOpensReadOnlyForLogging)
{
    const std::string path = MakeWell("~tvd", 1000, 3000);
    WELLSETTINGS settings{};
    settings.scaleMode = 1;
    settings.drillingModeOn = 1;
    WriteSettings("~tvd", settings);
    auto window = OpenWindow();

    window->OpenWell(path);
    window->RefreshMenu();

    EXPECT_EQ(window->menuResource, kOfficeMenuId);
    for (const int absent : {kCmPlugBack, kCmRestore, kCmFileNew, kCmEnterLithology,
                             kCmEnterRates, kCmAddNote})
        EXPECT_FALSE(menu_->Contains(absent)) << absent;
    for (const int grayed : {kCmCorrectFileDepth, kCmAdjustFileDepth, kCmDrilling, kCmSendFile,
                             kCmRemoteMonitor}) {
        ASSERT_TRUE(menu_->Contains(grayed)) << grayed;
        EXPECT_FALSE(menu_->IsEnabled(grayed)) << grayed;
    }
    EXPECT_FALSE(window->drillingMode);
    EXPECT_TRUE(window->derivedWellAsOffice);
    EXPECT_EQ(Journal().find("Open "), std::string::npos); // derived wells are not journaled
}

TEST_F(WellOpeningTest, SiteProfileComesFromTheInstallation)
{
    SetInstallation("SITE PROFILE", 23);
    const std::string path = MakeWell("site", 1000, 3000);
    WriteSettings("site", WELLSETTINGS{});
    auto window = OpenWindow();
    window->OpenWell(path);
    EXPECT_EQ(window->siteProfile, 23);
    EXPECT_TRUE(window->liveWellSharing);
    EXPECT_TRUE(window->features.massSpectrometer);
    // The record written under no profile is stamped with this one.
    const auto stored = temp_.ReadRecords<WELLSETTINGS>("wells/site.cfg");
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(Value(stored[0].siteProfile), 23);
}

TEST_F(WellOpeningTest, TheAnalysersChannelFilesAreReadOnlyInWellsOpenedUnderProfile23)
{
    for (const int64_t profile : {23, 110, 23}) {
        SCOPED_TRACE(profile);
        SetInstallation("SITE PROFILE", profile);
        const std::string path = MakeWell("site", 1000, 3000);
        WriteSettings("site", WELLSETTINGS{});
        auto window = OpenWindow();
        window->acquisition.extraChannels = profile != 23;
        window->OpenWell(path);
        EXPECT_EQ(window->acquisition.extraChannels, profile == 23);
    }
}

TEST_F(WellOpeningTest, OfficeInstallationGetsTheOfficeMenuAndNoDrilling)
{
    SetInstallation("OFFICE INSTALLATION", 1);
    const std::string path = MakeWell("office", 1000, 3000);
    WELLSETTINGS settings{};
    settings.drillingModeOn = 1;
    WriteSettings("office", settings);
    auto window = OpenWindow();
    window->OpenWell(path);
    EXPECT_EQ(window->menuResource, 2);
    EXPECT_FALSE(window->drillingMode);
}

TEST_F(WellOpeningTest, UnreadableFileOpensTheSampleWell)
{
    MakeWell("DV_DEMO", 0, 500);
    (void)sys::MoveFile(WellPath("DV_DEMO.dvw"), DataFile("DV_DEMO.dvw"));
    const std::string bad = WellPath("bad.dvw");
    {
        std::vector<RECORD> broken(2);
        broken[0].drillRateTwoFoot = 300; // not a record size of this program
        temp_.WriteRecords<RECORD>("wells/bad.dvw", broken);
    }
    auto window = OpenWindow();
    window->OpenWell(bad);
    EXPECT_EQ(window->siteProfile, 10);
    EXPECT_EQ(window->dvwPath, DataFile("DV_DEMO.dvw"));
    EXPECT_EQ(window->currentDepth, 500);
    EXPECT_NE(Journal().find("File corrupted, will not open " + bad), std::string::npos);
}

} // namespace

namespace {

TEST_F(WellOpeningTest, MemosStartInTheDefaultFont)
{
    const std::string path = MakeWell("memo", 1000, 2000);
    auto window = OpenWindow();
    window->memoFont = gfx::Font{"Arial", -30, 0, 0, 700};

    ASSERT_EQ(window->OpenWell(path), 1);

    EXPECT_EQ(window->memoFont, (gfx::Font{"Verdana", -12, 0, 0, 400}));
}

} // namespace

namespace {

TEST_F(WellOpeningTest, SharedLiveWellViewTakesTheTimeZoneFromTheHeader)
{
    SetInstallation("SITE PROFILE", 23);
    SetInstallation("OFFICE INSTALLATION", 1);
    ASSERT_TRUE(sys::CreateFolders(temp_.File("wells/DROPBOX")));
    const std::string path = MakeWell("DROPBOX/shared", 1000, 2000);
    WELLHEADER header;
    SetFixedText(header.state, "NEW MEXICO");
    temp_.WriteRecords<WELLHEADER>("wells/DROPBOX/shared.hdr",
                                   std::span<const WELLHEADER>(&header, 1));

    auto first = OpenWindow();
    ASSERT_EQ(first->OpenWell(path), 1);
    ASSERT_TRUE(first->sharedLiveWellView);
    EXPECT_EQ(first->sharedWellTimeZone, -1) << "a new shared state starts with no time zone";

    auto second = OpenWindow();
    ASSERT_EQ(second->OpenWell(path), 1);
    EXPECT_EQ(second->sharedWellTimeZone, -2) << "a known state takes the header's time zone";
}

// The opening's K.B. correction writes the header as the header dialog does: a K.B. typed as the
// height above the ground keeps its tenths and hundredths once added to the G.L.
// The opening reads a K.B. under its G.L. as the rig's height above the ground, whatever the
// header dialog would say of it, and writes nothing into the header.
TEST_F(WellOpeningTest, TheOpeningReadsTheKellyBushingAndLeavesTheHeaderAsItIs)
{
    struct Case {
        const char* groundLevel;
        const char* kellyBushing;
        float elevation;
    };
    constexpr Case kCases[] = {
        {"1000", "20.5", 1020.5f},
        {"3,500 ft", "18'", 3518.0f},
        {"3500", "49.99", 3549.99f},
        {"3500", "60", 3560.0f},
        {"3500", "3520.5", 3520.5f},
        {"", "12.5", 12.5f},
        {"3500", "-25", -25.0f},
    };
    const std::string path = MakeWell("kb", 1000, 3000);
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.groundLevel) + " / " + c.kellyBushing);
        WELLHEADER typed;
        SetFixedText(typed.groundLevel, c.groundLevel);
        SetFixedText(typed.kellyBushing, c.kellyBushing);
        temp_.WriteRecords<WELLHEADER>("wells/kb.hdr", std::span<const WELLHEADER>(&typed, 1));
        const std::string before = temp_.ReadBytes("wells/kb.hdr");
        auto window = OpenWindow();

        ASSERT_EQ(window->OpenWell(path), 1);

        EXPECT_TRUE(temp_.ReadBytes("wells/kb.hdr") == before) << "the header is as it was";
        EXPECT_FLOAT_EQ(window->kbElevation, c.elevation);
    }
}

} // namespace

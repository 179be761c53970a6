// What the window does after a store operation, through the real window: caption, window top,
// drilling mode, repaint flags, the held well and the journal's drilling figures.
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "app/WindowWellFixtures.h"
#include "drilling/Driller.h"
#include "support/wells/PerFootRecords.h"
#include "wellfile/datafolder/COMPANYINFO.h"
#include "wellfile/records/FITRECORD.h"
#include "wellfile/settings/OperatorKeywords.h"
#include "wellfile/records/extRecord.h"

namespace {

using StoreEventsTest = WellFileTest;
using StoreEventsRepairTest = RepairTest;
using StoreEventsDataFolderTest = DataFolderTest;

TEST_F(StoreEventsTest, ReadsBeforeTheFirstPaintOfASharedWellShowItsPathInTheCaption)
{
    WriteWell(MakeRecords(100, 110));
    std::vector<RECORD> buffer(3);
    // With neither office flag set here, the read leaves the caption alone.
    window.ReadDepthRecords(buffer, window.dvwPath, 0, 2);
    EXPECT_EQ(window.windowTitle, "");

    window.officeInstallation = true;
    window.liveWellSharing = true;
    window.ReadDepthRecords(buffer, window.dvwPath, 0, 2);
    EXPECT_EQ(window.windowTitle, "Drevano    " + window.dvwPath);

    // The caption is emptied first, so that a read that still set it would show. Both flags stay
    // on, which leaves firstPaintPending as the only condition changed.
    window.windowTitle.clear();
    window.firstPaintPending = false;
    window.ReadDepthRecords(buffer, window.dvwPath, 0, 2);
    EXPECT_EQ(window.windowTitle, "");
}

TEST_F(StoreEventsTest, TildeWellIsDerivedAndStopsDrillingMode)
{
    window.drillingMode = true;
    EXPECT_EQ(window.BeginWellFileName(folder.File("~abc.dvw")), 1);
    EXPECT_TRUE(window.derivedWell);
    EXPECT_FALSE(window.drillingMode);

    // derivedWell is worked out anew for each name, so a plain name clears what the tilde name
    // set.
    window.BeginWellFileName(folder.File("abc.dvw"));
    EXPECT_FALSE(window.derivedWell);
}

TEST_F(StoreEventsTest, FileDepthRangeMovesAWindowTopOutsideTheWellAndKeepsOneInside)
{
    folder.WriteRecords<RECORD>("well.dvw", MakeRecords(100, 300));
    int32_t start = 0;
    int32_t end = 0;
    // 20 lies above the well's first depth of 100. The top then moves to the end of the well, 300
    // less windowTopOffset, and not to its start.
    window.windowTopDepth = 20;
    ASSERT_EQ(window.ReadFileDepthRange(start, end, false), 1);
    EXPECT_EQ(window.windowTopDepth, 300 - window.windowTopOffset);

    // 110 lies between 100 and 300, so the same call must leave it untouched.
    window.windowTopDepth = 110;
    window.ReadFileDepthRange(start, end, false);
    EXPECT_EQ(window.windowTopDepth, 110);
}

TEST_F(StoreEventsRepairTest, AnEndDepthNearTheLowestIntegerLeavesTheWindowTopInRange)
{
    std::vector<RECORD> records = CleanRecords(0, 10);
    records[0].depth = INT_MIN + 4;
    WriteWell(records);
    // INT_MIN + 4 less 60 doesn't fit in an int. The expected top is held at INT_MIN instead of
    // wrapping round to a large positive depth.
    window.windowTopOffset = 60;
    // Validation fails for this well, yet the window top has been set by then, so it must be in
    // range on this path too.
    EXPECT_FALSE(window.ValidateWellFile(window.dvwPath));
    EXPECT_EQ(window.windowTopDepth, INT_MIN);
}

TEST_F(StoreEventsTest, PrependedRecordsFreeTheWellAndRedrawTheLog)
{
    WriteWell(MakeRecords(100, 200));
    folder.WriteRecords<extRecord>("well.dvx", Feet<extRecord>(100, 100));
    folder.WriteRecords<FITRECORD>("well.fit", Feet<FITRECORD>(100, 100));
    // Set by hand so that the check below proves PrependRecords clears it.
    window.busyEditing = true;
    ASSERT_EQ(window.PrependRecords(7), 1);
    EXPECT_FALSE(window.busyEditing);
    EXPECT_TRUE(window.fullRedrawPending);
}

TEST_F(StoreEventsTest, APrependThatCannotReadTheWellFreesTheWellToo)
{
    // No well file is written in this test, so the prepend returns 0; busyEditing must be released
    // on that early way out as well.
    window.startDepth = 100;
    ASSERT_EQ(window.PrependRecords(7), 0);
    EXPECT_FALSE(window.busyEditing);
}

TEST_F(StoreEventsDataFolderTest, ACompanyInfoSavedNamesTheWellInTheCaption)
{
    window.siteProfile = 7;
    COMPANYINFO info;
    SetFixedText(info.wellName, "Pad 4");
    ASSERT_EQ(window.SaveCompanyInfo(info), 1);
    EXPECT_EQ(window.windowTitle, "Drevano    Pad 4");
}

TEST_F(StoreEventsDataFolderTest, TheOperatorOfTheHeaderChoosesThePaintersPresets)
{
    // The keyword is lower case and only part of the company name below, so a match has to ignore
    // case and accept a substring.
    ASSERT_TRUE(Registry().SetString(std::string(kOperatorKeywordsKey), "PRESET B", "acme md"));
    WELLHEADER header;
    SetFixedText(header.company, "Acme MD Operating");
    folder.WriteBytes("well.hdr", Bytes(header));
    // Reads the company back from well.hdr and compares it with the keywords; only the preset
    // whose keyword matches is switched on.
    window.LoadHeaderSummary();
    EXPECT_TRUE(window.operatorPresetB);
    EXPECT_FALSE(window.operatorPresetA);
}

TEST_F(StoreEventsDataFolderTest, UserProfileIsWrittenToTheDocumentsFolder)
{
    window.documentsFolder = documents.Path();
    window.userName = "mlogger";
    USERPROFILE profile;
    SetFixedText(profile.lastWell, "/w/North 7.dvw");
    profile.recentCount = 3;
    // The file is named after userName with the extension .usr and holds the record's raw bytes,
    // so a change to the layout of USERPROFILE changes the file.
    EXPECT_EQ(window.SaveUserProfile(profile), 1);
    EXPECT_EQ(documents.ReadBytes("mlogger.usr"), Bytes(profile));
}

TEST_F(StoreEventsDataFolderTest, StartupFileHoldsTheWellAndThePlacement)
{
    window.windowLeft = 30;
    window.windowTop = 40;
    window.windowWidth = 1200;
    window.windowHeight = 900;
    window.logWidth = 988;
    ASSERT_EQ(window.SaveStartupIni("/w/North 7.dvw", window.StartupIniPlacement()), 1);
    EXPECT_EQ(data.ReadBytes("startup.ini"),
              "/w/North 7.dvw\nLeft=30\nTop=40\nWidth=1200\nHeight=900\nEnd=988\n");

    // A maximized window is stored inset by its borders: Left is 30 + 2 * 4 = 38, Top 40 + 2 * 3 =
    // 46, Width 1200 - 4 * 4 = 1184 and Height 900 - 4 * 3 = 888.
    window.windowMaximized = true;
    window.frameBorderWidth = 4;
    window.frameBorderHeight = 3;
    ASSERT_EQ(window.SaveStartupIni("a.dvw", window.StartupIniPlacement()), 1);
    EXPECT_EQ(data.ReadBytes("startup.ini"),
              "a.dvw\nLeft=38\nTop=46\nWidth=1184\nHeight=888\nEnd=988\n");

    // windowMaximized is still set, so minimized takes precedence. The placement then comes from
    // the screen: 1920 - 200 = 1720 wide and 1080 - 100 = 980 high, at 10, 10.
    window.windowMinimized = true;
    window.screenWidth = 1920;
    window.screenHeight = 1080;
    ASSERT_EQ(window.SaveStartupIni("a.dvw", window.StartupIniPlacement()), 1);
    EXPECT_EQ(data.ReadBytes("startup.ini"),
              "a.dvw\nLeft=10\nTop=10\nWidth=1720\nHeight=980\nEnd=988\n");

    // An empty name and a derived well, marked by its tilde, are both refused with 0, and the file
    // keeps its previous contents.
    EXPECT_EQ(window.SaveStartupIni("", window.StartupIniPlacement()), 0);
    EXPECT_EQ(window.SaveStartupIni("/w/~tvd.dvw", window.StartupIniPlacement()), 0);
    EXPECT_EQ(data.ReadBytes("startup.ini"),
              "a.dvw\nLeft=10\nTop=10\nWidth=1720\nHeight=980\nEnd=988\n");
}

TEST_F(StoreEventsTest, DrillingLinesAreUpperCasedWithTheDrillingStatus)
{
    window.wellFileOpen = true;
    window.scaleMode = 1;
    window.drillingMode = true;
    window.acquisition.driller = std::make_unique<Driller>();
    // Printed as 90: the fraction is cut off, not rounded.
    window.acquisition.driller->rateFeetPerHour = 90.7f;
    // The journal gives the time in hours: 150 / 60 = 2.50.
    window.acquisition.driller->minutesCounter = 150;
    window.averagePumpRate = 110;
    window.gasSystem = 10;
    window.maxGasDepth = 4500;

    window.AppendJournal("Open Report", 0);
    window.AppendJournal("Well opened", 0);

    // Both texts are upper-cased, but "Open Report" carries the drilling figures on its own line
    // while the other entry puts them on the next. Entries end in a line feed followed by a
    // carriage return, in that order.
    EXPECT_EQ(folder.ReadBytes("dvdata.txt"),
              "OPEN REPORT 90 FPH  110 SPM WITS 2.50 MGD=4500 1 Ft\n\r"
              "WELL OPENED\n90 FPH  110 SPM WITS 2.50 MGD=4500 1 Ft\n\r");
}

} // namespace

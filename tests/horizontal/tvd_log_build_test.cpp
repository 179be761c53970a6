// The TVD well built from a deviated well: its records on the 2-ft TVD grid with the dropped
// measured-depth records, the bookmark, the per-foot and layout files, the memos and short
// reports, and the command's questions and the second program copy that shows the result.
#include <chrono>
#include <cstring>
#include <fstream>
#include <thread>

#include <sys/stat.h>

#include "support/PackedValue.h"
#include "SurveyFixture.h"
#include "curves/custom/CUSTOMDATA.h"
#include "wellfile/records/CURVERECORD.h"
#include "wellfile/records/XRFRECORD.h"
#include "wellfile/companions/DVMEMO.h"
#include "horizontal/tvd/TvdLogBuild.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileSearch.h"
#include "platform/ui/StandardIds.h"
#include "reports/QREPORT.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/extRecord.h"

namespace {

class TvdLogTest : public SurveyTest {
protected:
    TvdLogTest()
    {
        // The TVD well opens in a program that writes down how it was started.
        viewer = folder.File("viewer.sh");
        folder.WriteBytes("viewer.sh", "#!/bin/sh\necho \"$0\" > \"$0.args\"\nfor a in \"$@\"; "
                                       "do echo \"$a\" >> \"$0.args\"; done\n");
        chmod(viewer.c_str(), 0755);
        window.tvdViewerProgram = viewer;
    }

    // Deep1: file start 1000, stations 1100 ft at TVD 1100 and 1200 ft at TVD 1160; every
    // record's total gas names its own depth, so a TVD record shows which source it came from.
    static WellBuilder Deep1(int32_t currentDepth = 1400)
    {
        WellBuilder well(1000, currentDepth);
        for (int32_t depth = 1000; depth <= currentDepth; depth += 2)
            well.At(depth).totalGas = static_cast<float>(depth);
        well.Station(1100, 1100, 2).Station(1200, 1160, 20);
        RECORD& first = well.At(1000);
        SetFixedText(first.description, "Deep1 ident 3.1");
        first.drillRateTwoFoot = 416;
        first.porosityCode = 12;
        first.fluorPercent = 15;
        first.cutCode = 2026;
        return well;
    }

    void OpenAs(const WellBuilder& well, const std::string& name)
    {
        Open(well);
        for (const char* ext : {".dvw"})
            std::rename(folder.File(std::string("well") + ext).c_str(),
                        folder.File(name + ext).c_str());
        window.wellBaseName = name;
        window.dvwPath = folder.File(name + ".dvw");
        window.dvxPath = folder.File(name + ".dvx");
        window.xrfPath = folder.File(name + ".xrf");
    }

    void Build()
    {
        messages.Answer(ui::IDOK);
        window.CmViewTvdLog();
    }

    // The arguments the viewer was started with, its own path first; waits for it a while.
    std::vector<std::string> ViewerArguments() const
    {
        const std::string path = viewer + ".args";
        for (int tries = 0; tries < 200 && !folder.Exists("viewer.sh.args"); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::vector<std::string> lines;
        std::ifstream in(path);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    std::vector<RECORD> TvdRecords(const std::string& name = "~eep1") const
    {
        return folder.ReadRecords<RECORD>(name + ".dvw");
    }

    TVDINTERVAL Bookmark(const std::string& name = "~eep1") const
    {
        TVDINTERVAL bookmark;
        EXPECT_EQ(tvd_build::ReadBookmark(folder.File(name + ".dvw"), bookmark), 1);
        return bookmark;
    }

    std::string viewer;
};

TEST_F(TvdLogTest, FirstIntervalDropsEveryOtherExtraRecordOnThe2FtGrid)
{
    OpenAs(Deep1(), "Deep1");
    Build();

    const std::vector<RECORD> tvd = TvdRecords();
    ASSERT_EQ(tvd.size(), 31u);
    for (std::size_t n = 0; n < tvd.size(); ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(tvd[n].depth, 1100 + 2 * static_cast<int32_t>(n));
        // b = 50, d = 30, s = 19, k = 2: one more source record goes after every second step.
        const auto skipped = n == 0 ? 0 : static_cast<int32_t>((n - 1) / 2);
        EXPECT_EQ(tvd[n].totalGas, static_cast<float>(1100 + 2 * (static_cast<int32_t>(n) + skipped)));
    }
    // The first TVD record is the new file's record 0.
    EXPECT_EQ(FixedText(tvd[0].description), "Deep1 ident 3.1");
    EXPECT_EQ(Value(tvd[0].drillRateTwoFoot), 416.0F);
    EXPECT_EQ(Value(tvd[0].porosityCode), 12);
    EXPECT_EQ(Value(tvd[0].fluorPercent), 15);
    EXPECT_EQ(Value(tvd[0].cutCode), 2026);
    EXPECT_EQ(FixedText(tvd[1].description), "");

    const TVDINTERVAL bookmark = Bookmark();
    EXPECT_EQ(Value(bookmark.mdStart), 1200);
    EXPECT_EQ(Value(bookmark.mdEnd), 1200);
    EXPECT_EQ(Value(bookmark.tvdEnd), 1160.0F);
    EXPECT_EQ(Value(bookmark.inclination), 20.0F);
    EXPECT_EQ(folder.ReadBytes("~eep1.tvd").size(), 277u);

    // The TVD well opens in a second copy of the program, its path a separate argument.
    const std::vector<std::string> args = ViewerArguments();
    ASSERT_EQ(args.size(), 2u);
    EXPECT_EQ(args[0], viewer);
    EXPECT_EQ(args[1], folder.File("~eep1.dvw"));
    ASSERT_FALSE(messages.Boxes().empty());
    EXPECT_EQ(messages.Boxes().front().caption, "Create TVD File");
}

TEST_F(TvdLogTest, RowAtTheFileStartNamesTheSourceWellForItsPictures)
{
    WellBuilder well(1000, 1400);
    well.Station(1100, 1000.5F, 2).Station(1300, 1150, 20);
    OpenAs(well, "Deep1");
    Build();

    const std::vector<RECORD> tvd = TvdRecords();
    ASSERT_FALSE(tvd.empty());
    EXPECT_EQ(Value(tvd[0].depth), 1000);
    EXPECT_EQ(FixedText(tvd[0].description2), "Deep1");

    window.wellBaseName = "~eep1";
    window.SetPictureFolder();
    EXPECT_TRUE(window.pictureFolder.ends_with("/Deep1/")) << window.pictureFolder;
}

TEST_F(TvdLogTest, ShortIntervalIsMergedIntoTheNext)
{
    WellBuilder well = Deep1();
    well.Station(1210, 1161, 21).Station(1300, 1171, 22);
    OpenAs(well, "Deep1");
    Build();

    // One appended interval from the short one's start to the station 10 ft lower.
    const TVDINTERVAL bookmark = Bookmark();
    EXPECT_EQ(Value(bookmark.mdEnd), 1300);
    EXPECT_EQ(Value(bookmark.tvdEnd), 1171.0F);
    EXPECT_EQ(Value(bookmark.inclination), 22.0F);
    const std::vector<RECORD> tvd = TvdRecords();
    ASSERT_EQ(tvd.size(), 35u);
    EXPECT_EQ(Value(tvd[31].depth), 1162);
    // The appended interval starts at the short interval's first record.
    EXPECT_EQ(Value(tvd[31].totalGas), 1200.0F);
    EXPECT_EQ(Value(tvd.back().depth), 1168);
}

TEST_F(TvdLogTest, StationsSteeperThan90DegreesEndTheBuild)
{
    WellBuilder well = Deep1();
    well.Station(1300, 1200, 95).Station(1350, 1240, 60);
    OpenAs(well, "Deep1");
    Build();

    EXPECT_EQ(Value(TvdRecords().back().depth), 1160);
    EXPECT_EQ(folder.ReadBytes("~eep1.tvd").size(), 277u);
    EXPECT_EQ(Value(Bookmark().mdEnd), 1200);
}

TEST_F(TvdLogTest, EqualSpansDropOneRecordAfterTheFirstAndClearLaterSurveys)
{
    WellBuilder well = Deep1();
    for (int32_t depth = 1202; depth < 1300; depth += 2)
        well.At(depth).surveyAzimuth = 7;
    well.Station(1300, 1260, 30);
    OpenAs(well, "Deep1");
    Build();

    const std::vector<RECORD> tvd = TvdRecords();
    ASSERT_EQ(tvd.size(), 31u + 49u);
    // No seam repeats a depth or steps by an odd foot.
    for (std::size_t n = 1; n < tvd.size(); ++n)
        ASSERT_EQ(tvd[n].depth, tvd[n - 1].depth + 2) << n;
    const RECORD& first = tvd[31];
    EXPECT_EQ(Value(first.depth), 1162);
    EXPECT_EQ(Value(first.totalGas), 1200.0F);
    EXPECT_EQ(Value(first.surveyTvd), 1160.0F);
    EXPECT_EQ(Value(tvd[32].totalGas), 1204.0F);
    for (std::size_t n = 32; n < tvd.size(); ++n) {
        EXPECT_EQ(Value(tvd[n].surveyAzimuth), 0.0F) << n;
        EXPECT_EQ(Value(tvd[n].surveyTvd), 0.0F) << n;
    }
}

TEST(TvdBookmark, OlderFortyByteFormIsConvertedAndRewritten)
{
    TempWellFolder folder;
    OLDTVDINTERVAL old;
    old.mdStart = 5000;
    old.mdEnd = 5400;
    old.tvdStart = 4900;
    old.tvdEnd = 5200;
    old.olderFormValue = 3;
    folder.WriteRecords<OLDTVDINTERVAL>("~ell.tvd", std::span<const OLDTVDINTERVAL>(&old, 1));

    TVDINTERVAL bookmark;
    ASSERT_EQ(tvd_build::ReadBookmark(folder.File("~ell.dvw"), bookmark), 1);
    EXPECT_EQ(Value(bookmark.mdStart), 5000);
    EXPECT_EQ(Value(bookmark.mdEnd), 5400);
    EXPECT_EQ(Value(bookmark.tvdStart), 4900.0F);
    EXPECT_EQ(Value(bookmark.tvdEnd), 5200.0F);
    EXPECT_EQ(Value(bookmark.olderFormValue), 3);
    EXPECT_EQ(folder.ReadBytes("~ell.tvd").size(), 277u);

    EXPECT_EQ(tvd_build::ReadBookmark(folder.File("~none.dvw"), bookmark), 0);
    // A dot in a folder name stays: only the file's extension is replaced.
    EXPECT_EQ(tvd_build::BookmarkPath("/wells/v1.2/~eep1.dvw"), "/wells/v1.2/~eep1.tvd");
}

TEST_F(TvdLogTest, CompanionsFollowTheTvdWell)
{
    WellBuilder well = Deep1();
    OpenAs(well, "Deep1");
    std::vector<extRecord> ext(401);
    for (std::size_t i = 0; i < ext.size(); ++i)
        ext[i].depth = static_cast<float>(1000 + i);
    folder.WriteRecords<extRecord>("Deep1.dvx", ext);
    for (const char* ext : {".hdr", ".cfg", ".clr", ".sch"})
        folder.WriteBytes(std::string("Deep1") + ext, std::string("layout ") + ext);
    Build();

    const std::vector<extRecord> tvdExt = folder.ReadRecords<extRecord>("~eep1.dvx");
    ASSERT_GT(tvdExt.size(), 2u);
    EXPECT_EQ(Value(tvdExt.front().depth), 1100.0F);
    for (std::size_t i = 1; i < tvdExt.size(); ++i)
        ASSERT_EQ(Value(tvdExt[i].depth), tvdExt[i - 1].depth + 1) << i;
    // Without a curve store or XRF data there is nothing to carry.
    EXPECT_FALSE(folder.Exists("~eep1.dvc"));
    EXPECT_FALSE(folder.Exists("~eep1.xrf"));
    for (const char* ext : {".hdr", ".cfg", ".clr", ".sch"})
        EXPECT_EQ(folder.ReadBytes(std::string("~eep1") + ext), std::string("layout ") + ext);
}

TEST_F(TvdLogTest, CurveStoreIsCarriedWithEachFootAtItsOwnIndex)
{
    WellBuilder well = Deep1();
    well.Station(1300, 1250, 30);
    OpenAs(well, "Deep1");
    std::vector<CURVERECORD> curves(1401);
    for (std::size_t d = 0; d < curves.size(); ++d) {
        curves[d].values[curve_value::kDepth] = static_cast<float>(d);
        curves[d].values[curve_value::kGamma] = static_cast<float>(d);
    }
    folder.WriteRecords<CURVERECORD>("Deep1.dvc", curves);
    // As an opening loads the well's own curve file.
    window.curvePath = folder.File("Deep1.dvc");
    ASSERT_EQ(window.LoadCurveFile(window.curvePath), 1);
    ASSERT_TRUE(window.curves);
    Build();

    const std::vector<CURVERECORD> tvd = folder.ReadRecords<CURVERECORD>("~eep1.dvc");
    ASSERT_GT(tvd.size(), 1161u);
    for (std::size_t n = 0; n < tvd.size(); ++n)
        ASSERT_EQ(tvd[n].values[curve_value::kDepth], static_cast<float>(n)) << n;
    // 1200 ft of MD become 1160 of TVD: a foot is dropped after every 30th (1200 / 39).
    EXPECT_EQ(tvd[30].values[curve_value::kGamma], 30.0F);
    EXPECT_EQ(tvd[31].values[curve_value::kGamma], 32.0F);
    EXPECT_EQ(tvd[61].values[curve_value::kGamma], 63.0F);
    // The appended interval goes on below the first one's last foot.
    EXPECT_EQ(tvd.back().values[curve_value::kDepth], 1249.0F);
}

TEST_F(TvdLogTest, XrfDataFollowsTheTvdWellFootByFoot)
{
    WellBuilder well = Deep1();
    well.Station(1300, 1250, 30);
    OpenAs(well, "Deep1");
    std::vector<XRFRECORD> xrf(401);
    for (std::size_t i = 0; i < xrf.size(); ++i) {
        xrf[i].depth = static_cast<float>(1000 + i);
        xrf[i].quartz = static_cast<float>(1000 + i);
    }
    folder.WriteRecords<XRFRECORD>("Deep1.xrf", xrf);
    // The custom tracks hold XRF data.
    window.screenCustomData = std::make_unique<CUSTOMDATA>(window, window.PageGeometry(), 0);
    window.screenCustomData->xrfCount = 401;
    Build();

    const std::vector<XRFRECORD> tvd = folder.ReadRecords<XRFRECORD>("~eep1.xrf");
    ASSERT_GT(tvd.size(), 100u);
    EXPECT_EQ(Value(tvd.front().depth), 1100.0F);
    EXPECT_EQ(Value(tvd.front().quartz), 1100.0F);
    for (std::size_t i = 1; i < tvd.size(); ++i)
        ASSERT_EQ(Value(tvd[i].depth), tvd[i - 1].depth + 1) << i;
    // Down to the second station's TVD, from the source's feet in order.
    EXPECT_EQ(Value(tvd.back().depth), 1251.0F);
    for (std::size_t i = 1; i < tvd.size(); ++i)
        ASSERT_GT(Value(tvd[i].quartz), Value(tvd[i - 1].quartz)) << i;
}

DVMEMO Memo(int32_t depth, const char* text, bool description)
{
    DVMEMO memo;
    memo.depth = depth;
    SetFixedText(memo.text, text);
    memo.isDescription = description ? 1 : 0;
    memo.onHorizontal = 1;
    return memo;
}

TEST_F(TvdLogTest, MemosMoveToTheirTvdAndShortReportsStopWhereTheWellIsSteep)
{
    WellBuilder well = Deep1(1800);
    well.Station(1600, 1400, 30).Station(1700, 1450, 88);
    OpenAs(well, "Deep1");
    window.memos = {Memo(1150, "Sandstone, fine grained", true), Memo(1180, "Trip gas", false),
                    DVMEMO{}};
    window.memoCount = 2;

    std::vector<QREPORT> reports(5);
    const int32_t depths[] = {1050, 1120, 1190, 1290, 1650};
    for (std::size_t i = 0; i < reports.size(); ++i)
        reports[i].depth = depths[i];
    folder.WriteRecords<QREPORT>("Deep1.qpt", reports);
    Build();

    const std::vector<DVMEMO> memos = folder.ReadRecords<DVMEMO>("~eep1.mem");
    ASSERT_EQ(memos.size(), 2u);
    EXPECT_EQ(memos[0].depth, static_cast<int32_t>(window.TvdAtDepth(1150)));
    EXPECT_EQ(Value(memos[0].onHorizontal), 0);
    EXPECT_EQ(FixedText(memos[0].text), "Sandstone, fine grained");
    EXPECT_EQ(memos[1].depth, static_cast<int32_t>(window.TvdAtDepth(1180)));

    // Slot 0 stays blank; a report within 50 ft of TVD below the last one kept is left out; the
    // report below the 88-degree station ends the file.
    const std::vector<QREPORT> tvdReports = folder.ReadRecords<QREPORT>("~eep1.qpt");
    ASSERT_EQ(tvdReports.size(), 4u);
    const QREPORT blank{};
    EXPECT_EQ(std::memcmp(&tvdReports[0], &blank, sizeof blank), 0);
    float inclination = 0;
    EXPECT_EQ(tvdReports[1].depth, window.TvdAndInclAtDepth(1120, inclination));
    EXPECT_EQ(std::memcmp(&tvdReports[2], &blank, sizeof blank), 0);
    EXPECT_EQ(tvdReports[3].depth, window.TvdAndInclAtDepth(1290, inclination));
}

TEST_F(TvdLogTest, MemoWithoutATvdIsSkippedAndSteepIntervalsCarryNone)
{
    // The second interval starts at a 75-degree station.
    WellBuilder well(1000, 1400);
    well.Station(1100, 1100, 2).Station(1200, 1160, 75).Station(1300, 1200, 80);
    OpenAs(well, "Deep1");
    // The second memo lies below the deepest survey depth the window knows: no TVD.
    window.depthFacts.maxSurveyDepth = 1160;
    window.memos = {Memo(1150, "Shale", true), Memo(1170, "Below the survey", true),
                    Memo(1250, "In the steep interval", true), DVMEMO{}};
    window.memoCount = 3;
    Build();

    const std::vector<DVMEMO> memos = folder.ReadRecords<DVMEMO>("~eep1.mem");
    ASSERT_EQ(memos.size(), 1u);
    EXPECT_EQ(FixedText(memos[0].text), "Shale");
}

TEST_F(TvdLogTest, ExistingTvdWellOpensWithoutRebuildOutsideDrilling)
{
    OpenAs(Deep1(), "Deep1");
    folder.WriteBytes("~eep1.dvw", "kept");
    window.CmViewTvdLog();

    EXPECT_TRUE(messages.Boxes().empty());
    EXPECT_EQ(folder.ReadBytes("~eep1.dvw"), "kept");
    const std::vector<std::string> args = ViewerArguments();
    ASSERT_EQ(args.size(), 2u);
    EXPECT_EQ(args[1], folder.File("~eep1.dvw"));
}

// An office that only views the well from a synchronised folder builds its TVD well in its data
// folder, so the folder carries none to the rig; until it has one, the rig's opens.
TEST_F(TvdLogTest, AViewingOfficeBuildsItsTvdWellInItsDataFolderAndOpensTheRigsUntilThen)
{
    OpenAs(Deep1(), "Deep1");
    window.sharedLiveWellView = true;
    folder.WriteBytes("~eep1.dvw", "the rig's");
    window.CmViewTvdLog();
    EXPECT_TRUE(messages.Boxes().empty()) << "an existing TVD well opens without a rebuild";
    std::vector<std::string> args = ViewerArguments();
    ASSERT_EQ(args.size(), 2u);
    EXPECT_EQ(args[1], folder.File("~eep1.dvw"));

    ASSERT_TRUE(sys::DeleteFile(folder.File("~eep1.dvw")));
    ASSERT_TRUE(sys::DeleteFile(viewer + ".args"));
    Build();
    EXPECT_EQ(data.ReadRecords<RECORD>("~eep1.dvw").size(), 31u) << "built in the data folder";
    EXPECT_TRUE(sys::ListMatchingNames(folder.File("~eep1.*")).empty())
        << "nothing of it in the well's folder";
    args = ViewerArguments();
    ASSERT_EQ(args.size(), 2u);
    EXPECT_EQ(args[1], data.File("~eep1.dvw"));

    // The office's own opens from now on, even beside a new one of the rig's.
    folder.WriteBytes("~eep1.dvw", "the rig's");
    ASSERT_TRUE(sys::DeleteFile(viewer + ".args"));
    window.CmViewTvdLog();
    args = ViewerArguments();
    ASSERT_EQ(args.size(), 2u);
    EXPECT_EQ(args[1], data.File("~eep1.dvw"));
}

TEST_F(TvdLogTest, TvdWellClaimedByAnotherWellIsReplacedOnlyWhenConfirmed)
{
    OpenAs(Deep1(), "A1");
    folder.WriteBytes("B1.dvw", std::string(416, '\0'));
    folder.WriteBytes("~1.dvw", "kept");
    window.drillingMode = true;
    messages.Answer(ui::IDOK);
    messages.Answer(ui::IDCANCEL);
    window.CmViewTvdLog();

    ASSERT_EQ(messages.Boxes().size(), 2u);
    EXPECT_NE(messages.Boxes()[1].text.find("B1"), std::string::npos);
    EXPECT_NE(messages.Boxes()[1].text.find("A1"), std::string::npos);
    EXPECT_EQ(folder.ReadBytes("~1.dvw"), "kept");

    messages.Answer(ui::IDOK);
    messages.Answer(ui::IDOK);
    window.CmViewTvdLog();
    EXPECT_EQ(TvdRecords("~1").size(), 31u);
}

} // namespace

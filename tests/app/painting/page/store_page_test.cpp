#include <array>
#include <filesystem>
#include <optional>
#include <vector>

#include "app/painting/StorePageFixture.h"
#include "wellfile/companions/CUSTCHARTCFGEX.h"
#include "curves/elog/Curves.h"
#include "wellfile/companions/DVMEMO.h"
#include "paint/page/PictureNames.h"
#include "platform/sys/Paths.h"
#include "reports/QREPORT.h"
#include "support/painting/CustomTrackLayouts.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/RecordFile.h"
#include "wellfile/records/extRecord.h"

namespace paint {

void PrintTo(const PaintNotice& notice, std::ostream* out)
{
    *out << '"' << notice.text << "\" / \"" << notice.caption << '"';
}

} // namespace paint

namespace {

struct PageCase {
    int profile;
    int scaleMode;
    int32_t top;
};

constexpr gfx::Color kMemoFill = gfx::Rgb(255, 200, 255);
constexpr gfx::Color kReportFill = gfx::Rgb(255, 255, 128);
// The tops of the pages the cases draw; a memo and a short report stand a little below each.
constexpr std::array<int32_t, 4> kPageTops{1000, 1200, 1500, 2000};
// The custom tracks: the weight on bit, total gas and the drilling rate, 580 px together, wide
// enough to narrow the gas unit of the layouts that narrow it beside tracks wider than 400 px; the
// standard tracks stay.
constexpr uint16_t kTotalGasId = 1;
constexpr uint16_t kRateId = 10; // min/ft
// The first, on every profile's screen, draws the weight on bit of each foot on 0 to 200 klb: 20
// everywhere but 180 on two single feet below each page's top, one odd and one even.
constexpr uint16_t kWobId = 11;
constexpr float kWobBase = 20;
constexpr float kWobPeak = 180;
constexpr std::array<int32_t, 2> kWobPeakFeet{37, 64};
constexpr gfx::Color kWobCurve = gfx::Rgb(0, 90, 255);
constexpr std::array kTracksBesideCustom = {
    mudlog_switch::kGas,      mudlog_switch::kLithology, mudlog_switch::kDescriptions,
    mudlog_switch::kShows,    mudlog_switch::kOutlines,  mudlog_switch::kNotes,
    mudlog_switch::kWob,      mudlog_switch::kMemoDescriptions};

CUSTOMTRACKENTRY CustomCurveTrack(int32_t blocks, int32_t width, uint16_t id, float max)
{
    CUSTOMTRACKENTRY track = CustomTrack(blocks, width, {id});
    track.Max[0] = max;
    return track;
}

bool WobPeakFoot(int32_t depth)
{
    for (const int32_t top : kPageTops)
        for (const int32_t below : kWobPeakFeet)
            if (depth == top + below)
                return true;
    return false;
}

// The demo well opened under one site profile, each with its own layout class, depth column and
// tracks, with its own e-log curves, its custom tracks on, boxed memos shown on every scale and
// framed short reports below each page's top, and its page drawn at one scale by a window that
// has drawn nothing yet: the lithology column's first row compares with whatever row was drawn
// last.
class StorePageTest : public StorePageFixture, public ::testing::WithParamInterface<PageCase> {
protected:
    void SetUp() override
    {
        SetInstallation("SITE PROFILE", GetParam().profile);
        StorePageFixture::SetUp();
        ASSERT_NE(window->curves.get(), nullptr);
        std::vector<DVMEMO> memos;
        std::vector<QREPORT> reports;
        for (const int32_t top : kPageTops) {
            DVMEMO memo;
            memo.depth = top + 10;
            SetFixedText(memo.text, "Top of salt\r\nhard streak");
            memo.slot = 10;
            memo.visible = 1;
            memo.oneInch = 1;
            memo.rectangle = 1;
            memo.backColor = kMemoFill;
            memo.fontSize = 2;
            memos.push_back(memo);
            QREPORT report;
            report.depth = top + 30;
            report.mechanicalSlot = 2;
            report.mudSlot = 12;
            report.mechanicalFramed = 1;
            report.mudFramed = 1;
            report.mechanicalOnCoarseLogs = 1;
            report.mudOnCoarseLogs = 1;
            report.mechanicalBackground = kReportFill;
            report.mudBackground = kReportFill;
            SetFixedText(report.weightOnBit, "25");
            SetFixedText(report.rotarySpeed, "120");
            SetFixedText(report.mudWeightOut, "10.2 ppg");
            SetFixedText(report.viscosity, "48");
            reports.push_back(report);
        }
        ASSERT_TRUE(ReplaceRecordFile(WellPath("DEMO.mem"), std::span<const DVMEMO>(memos)));
        ASSERT_TRUE(ReplaceRecordFile(WellPath("DEMO.qpt"), std::span<const QREPORT>(reports)));
        window->LoadMemos();
        window->reports.LoadShortReports();
        ASSERT_EQ(window->memoCount, 4);
        ASSERT_EQ(window->reports.shortReportCount, 4);
    }

    // The well's own curve file: a gamma ray that swings every 50 ft down to 3000 ft; the custom
    // tracks switched on in its settings, with their layout file.
    void AddToWell() override
    {
        std::vector<CURVERECORD> records(3000);
        for (std::size_t depth = 0; depth < records.size(); ++depth) {
            records[depth].values[0] = static_cast<float>(depth);
            records[depth].values[curve_value::kGamma] = static_cast<float>(20 + depth % 50 * 2);
        }
        ASSERT_TRUE(ReplaceRecordFile(WellPath("DEMO.dvc"), std::span<const CURVERECORD>(records)));
        const std::optional<std::vector<WELLSETTINGS>> settings =
            ReadAllRecords<WELLSETTINGS>(WellPath("DEMO.cfg"));
        ASSERT_TRUE(settings && settings->size() == 1);
        WELLSETTINGS enabled = settings->front();
        enabled.customTracksEnabled = 1;
        ASSERT_TRUE(
            ReplaceRecordFile(WellPath("DEMO.cfg"), std::span<const WELLSETTINGS>(&enabled, 1)));
        std::optional<std::vector<extRecord>> feet = ReadAllRecords<extRecord>(WellPath("DEMO.dvx"));
        ASSERT_TRUE(feet && !feet->empty());
        for (extRecord& foot : *feet)
            foot.wob = WobPeakFoot(static_cast<int32_t>(foot.depth)) ? kWobPeak : kWobBase;
        ASSERT_TRUE(ReplaceRecordFile(WellPath("DEMO.dvx"), std::span<const extRecord>(*feet)));
        CUSTOMTRACKENTRY wob = CustomCurveTrack(10, 10, kWobId, 200);
        wob.color[0] = kWobCurve;
        CUSTCHARTCFGEX layout =
            CustomLayout({wob, CustomCurveTrack(10, 25, kTotalGasId, 200),
                          CustomCurveTrack(10, 23, kRateId, 10)});
        for (const int shown : kTracksBesideCustom)
            layout.mudlogTrack[shown] = 1;
        ASSERT_TRUE(
            ReplaceRecordFile(WellPath("DEMO.grdx"), std::span<const CUSTCHARTCFGEX>(&layout, 1)));
    }
};

// The seam between painting and the window: a page drawn from the store, through its well view, a
// request and the layers the window's subsystems draw, is the window's own page of the same
// request, pixel for pixel.
TEST_P(StorePageTest, TheStoresPageIsTheWindowsOwn)
{
    const PageCase& c = GetParam();
    ASSERT_EQ(window->siteProfile, c.profile);
    window->scaleMode = c.scaleMode;
    window->windowTopDepth = c.top;
    const paint::PageRequest request = window->CurrentRequest();
    const gfx::Bitmap windowPage = WindowPage();
    // A page of the grid, the tracks and the heading: no blank page passes for an equal one.
    ASSERT_GT(InkedPixels(windowPage), kWidth * kHeight / 10);
    // The memos and the short reports are on the page: a page without its layers differs.
    ASSERT_GT(PixelsOf(windowPage, kMemoFill), 100);
    ASSERT_GT(PixelsOf(windowPage, kReportFill), 100);
    // So are the custom tracks: the page found the extended records they are drawn from, and
    // the WOB curve reaches its single-foot peaks.
    ASSERT_TRUE(window->Options().customTracksOn);
    ASSERT_NE(window->screenCustomData, nullptr);
    const CUSTOMTRACKENTRY& wob = window->screenCustomData->screenTrack[0];
    const CUSTOMTRACKENTRY& last = window->screenCustomData->screenTrack[2];
    const gfx::Rect customTracks{wob.xLeft, window->logTopY, last.xRight + 1,
                                 window->logRect.bottom};
    const int32_t peakX = wob.xLeft + (wob.xRight - wob.xLeft) * 8 / 10;
    ASSERT_GT(PixelsOf(Crop(windowPage, {peakX, customTracks.top, wob.xRight, customTracks.bottom}),
                       kWobCurve),
              0);
    const gfx::Bitmap storePage = StorePage(request, nullptr, window->CurrentLayers());
    EXPECT_EQ(DifferingPixels(Crop(storePage, customTracks), Crop(windowPage, customTracks)), 0);
    EXPECT_EQ(DifferingPixels(storePage, windowPage), 0);
}

// Profile 1 is the standard layout; 8 and 16 have depth columns of their own, 25 the e-log gas
// grid and 37 the wide gas track; 17 and 88 show the gas in percent on logarithmic scales in the
// alternate format, whatever the well's settings file says. Each is drawn at every scale.
std::vector<PageCase> EveryScaleOf(std::initializer_list<int> profiles)
{
    std::vector<PageCase> cases;
    for (const int profile : profiles)
        for (const PageCase scale : {PageCase{0, 1, 2000}, PageCase{0, 2, 1500},
                                     PageCase{0, 3, 1000}, PageCase{0, 4, 1200}})
            cases.push_back({profile, scale.scaleMode, scale.top});
    return cases;
}

// Painting opens no message box and writes nothing: a page of a well whose record file is gone
// hands "NO Data File" back to its caller, and a data folder without accessories keeps none.
using StorePageAloneTest = StorePageFixture;

TEST_F(StorePageAloneTest, APageHandsBackWhatItCouldNotDrawAndWritesNothing)
{
    const std::string accessories = sys::JoinPath(store.dataFolder, kAccessoryFolderName);
    std::filesystem::remove_all(accessories);
    store.dvwPath.clear();
    paint::PaintResult result;
    (void)StorePage(window->CurrentRequest(), &result);
    EXPECT_FALSE(result.drawn);
    EXPECT_EQ(result.notices, (std::vector<paint::PaintNotice>{{"NO Data File", "ERROR"}}));
    EXPECT_TRUE(boxes_.Boxes().empty());
    EXPECT_FALSE(std::filesystem::exists(accessories));
}

INSTANTIATE_TEST_SUITE_P(Pages, StorePageTest, ::testing::ValuesIn(EveryScaleOf({1, 8, 16, 17, 25, 37, 88})),
                         [](const auto& info) {
                             return "profile" + std::to_string(info.param.profile) + "mode" +
                                    std::to_string(info.param.scaleMode);
                         });

} // namespace

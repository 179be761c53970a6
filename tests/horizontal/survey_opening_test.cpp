// The survey summary of a real opening: the TVD log's menu item, and nothing carried over from
// the well opened before; Delete All's clearing of the record file and the summary.
#include "support/PackedValue.h"
#include "support/wells/WellBuilder.h"
#include "support/window/WellOpeningFixture.h"
#include "common/CommandIds.h"
#include "app/dialogs/QBTNDLG.h"

namespace {

// Opens wells from disk through a LogWindow and checks what the survey scan leaves in the window,
// its menu and its quick-view bar. Write stores a built well under the temporary folder and
// returns the path OpenWell takes, while Deviated supplies the stations the tests start from. The
// fixture owns the window through a pointer, so a test can replace it with one opened under other
// installation settings. Several tests open a second well in the same window, which shows whether
// the first one's summary is dropped.
class SurveyOpeningTest : public WellOpeningFixture {
protected:
    // A screen wide enough for the survey features.
    SurveyOpeningTest() : window(OpenWindow()) { window->screenWidth = 1920; }

    // The name goes in without its extension; the returned path adds .dvw.
    std::string Write(const WellBuilder& well, const std::string& name) const
    {
        well.Write(temp_, "wells/" + name);
        return WellPath(name + ".dvw");
    }

    // Deviated because the first station lies 100 ft above its depth, more than the 6 ft allowed.
    // Horizontal because the last 3000 ft start at 6000 and hold four stations of 10 degrees or
    // more, 6200 to 8000; the one at 5000 does not count. The gamma value at 3000 sets the
    // real-time gamma flag.
    static WellBuilder Deviated()
    {
        WellBuilder well(1000, 9000);
        well.Station(5000, 4900, 10).Station(6200, 5700, 30).Station(6400, 5800, 40);
        well.Station(7000, 6100, 50).Station(8000, 6500, 60);
        well.At(3000).gammaFirst = 40;
        return well;
    }

    std::unique_ptr<LogWindow> window;
};

TEST_F(SurveyOpeningTest, OnlyADeviatedWellIsOfferedItsTvdLog)
{
    ASSERT_EQ(window->OpenWell(Write(Deviated(), "deviated")), 1);
    ASSERT_TRUE(menu_->Contains(kCmViewTvdLog));
    EXPECT_EQ(menu_->Text(kCmViewTvdLog), "View/Create TVD Log ");

    WellBuilder vertical(1000, 9000);
    // The stations lie 2 and 4 ft above their depths, within the 6 ft allowed, so the well has
    // surveys but is not deviated.
    vertical.Station(5000, 4998).Station(6000, 5996);
    window->OpenWell(Write(vertical, "vertical"));
    EXPECT_TRUE(window->wellHasSurveys);
    EXPECT_FALSE(menu_->Contains(kCmViewTvdLog));

    // A TVD well is never offered a TVD log of its own.
    window->OpenWell(Write(Deviated(), "~eviated"));
    EXPECT_TRUE(window->surveys.deviatedWell);
    EXPECT_FALSE(menu_->Contains(kCmViewTvdLog));
}

// One installation and whether it gets the survey features; machine is the label printed when a
// check fails.
struct FeatureCase {
    const char* machine;
    uint16_t siteProfile;
    int32_t screenWidth;
    bool surveyFeatures;
};

class SurveyFeatures : public SurveyOpeningTest, public ::testing::WithParamInterface<FeatureCase> {};

// Narrow site profiles and screens go without the survey features: the stations are not scanned,
// so the quick-view bar has no horizontal mode and the menu no TVD log.
TEST_P(SurveyFeatures, FollowTheSiteProfileAndTheScreen)
{
    const FeatureCase c = GetParam();
    SetInstallation("SITE PROFILE", c.siteProfile);
    // Replaces the window the fixture opened before the profile was set. The new one needs its own
    // screen width, and needs it before OpenWell, where the stations are scanned.
    window = OpenWindow();
    window->screenWidth = c.screenWidth;
    ASSERT_EQ(window->OpenWell(Write(Deviated(), "deviated")), 1);

    EXPECT_EQ(window->wellHasSurveys, c.surveyFeatures) << c.machine;
    EXPECT_EQ(window->horizontalSectionFound, c.surveyFeatures) << c.machine;
    EXPECT_EQ(window->surveys.deepestSurveyTvd > 0, c.surveyFeatures) << c.machine;
    EXPECT_EQ(menu_->Contains(kCmViewTvdLog), c.surveyFeatures) << c.machine;
    // The bar is not there until the after-paint work has run with this flag set, so its pointer
    // is checked before use.
    window->afterPaint.makeQuickViewBar = true;
    window->RunAfterPaint();
    ASSERT_NE(window->quickViewBar, nullptr);
    EXPECT_EQ(window->quickViewBar->IsEnabled(QBTNDLG::kHorizontal), c.surveyFeatures)
        << c.machine;
}

INSTANTIATE_TEST_SUITE_P(Machines, SurveyFeatures,
                         ::testing::Values(FeatureCase{"wide screen", 1, 1920, true},
                                           FeatureCase{"profile 4", 4, 1920, false},
                                           FeatureCase{"profile 8", 8, 1920, false},
                                           FeatureCase{"profile 31", 31, 1920, false},
                                           FeatureCase{"1000 px screen", 1, 1000, false}));

TEST_F(SurveyOpeningTest, AnotherWellStartsFromAnEmptySummary)
{
    window->OpenWell(Write(Deviated(), "first"));
    // These checks make sure there is something to carry over; without them the expectations on
    // the second well could pass for nothing.
    ASSERT_EQ(Value(window->depthFacts.maxSurveyDepth), 8000);
    ASSERT_TRUE(window->horizontalSectionFound);
    ASSERT_TRUE(window->depthFacts.realTimeGamma);

    WellBuilder second(1000, 9000);
    // Shallower than the first well's stations, so a maximum left at 8000 would show. At 4 and 5
    // ft above their depths they are not deviated either.
    second.Station(3000, 2996).Station(3200, 3195);
    window->OpenWell(Write(second, "second"));

    EXPECT_EQ(Value(window->depthFacts.maxSurveyDepth), 3200);
    EXPECT_FALSE(window->horizontalSectionFound);
    EXPECT_FALSE(window->surveys.deviatedWell);
    EXPECT_FALSE(window->depthFacts.realTimeGamma);
    EXPECT_EQ(Value(window->surveys.firstStationDepth), 3000);
    // Below its own deepest survey the second well has no TVD.
    EXPECT_EQ(window->TvdAtDepth(5000), 0);
}

TEST_F(SurveyOpeningTest, DeletingAllStationsClearsTheFileTheSummaryAndTheMenuItem)
{
    WellBuilder well = Deviated();
    // Gives the remaining survey fields nonzero values, so that finding zeros afterwards proves
    // they were cleared.
    well.At(5000).verticalSection = 120;
    well.At(5000).dogLegSeverity = 3;
    well.At(5000).surveyAzimuth = 270;
    well.Gas(5000, 77);
    const std::string path = Write(well, "cleared");
    window->OpenWell(path);
    ASSERT_TRUE(menu_->Contains(kCmViewTvdLog));

    ASSERT_TRUE(window->DeleteAllSurveyStations());

    const std::vector<RECORD> records = temp_.ReadRecords<RECORD>("wells/cleared.dvw");
    // Stations are cleared in place: the file keeps its number of records.
    ASSERT_EQ(records.size(), well.Records().size());
    for (const RECORD& r : records) {
        EXPECT_EQ(Value(r.surveyMd), 0) << r.depth;
        EXPECT_EQ(Value(r.surveyTvd), 0) << r.depth;
        EXPECT_EQ(Value(r.surveyAzimuth), 0) << r.depth;
        EXPECT_EQ(Value(r.surveyInclination), 0) << r.depth;
        EXPECT_EQ(Value(r.verticalSection), 0) << r.depth;
        EXPECT_EQ(Value(r.dogLegSeverity), 0) << r.depth;
    }
    // Record 2000 is depth 5000, from (5000 - 1000) / 2. Its gas reading must outlive the survey
    // fields of the same record.
    EXPECT_EQ(Value(records[2000].totalGas), 77);
    EXPECT_EQ(Value(window->depthFacts.maxSurveyDepth), 0);
    EXPECT_EQ(Value(window->surveys.firstStationDepth), 0);
    EXPECT_EQ(Value(window->surveys.firstStationTvd), 0);
    EXPECT_EQ(Value(window->surveys.deepestSurveyTvd), 0);
    EXPECT_FALSE(window->surveys.deviatedWell);
    EXPECT_FALSE(menu_->Contains(kCmViewTvdLog));
}

} // namespace

TEST_F(SurveyOpeningTest, AnExistingTvdWellIsViewedOutsideDrillingOnly)
{
    // Written before the other well is opened, because a TVD file already there changes the menu
    // text from View/Create to View.
    Write(Deviated(), "~eviated");
    ASSERT_EQ(window->OpenWell(Write(Deviated(), "deviated")), 1);
    EXPECT_EQ(menu_->Text(kCmViewTvdLog), "View TVD Log");

    window->drillingMode = true;
    // The menu has to be rebuilt after the change of mode for its text to be chosen again.
    window->RebuildMenu(-1);
    EXPECT_EQ(menu_->Text(kCmViewTvdLog), "View/Create TVD Log ");
}

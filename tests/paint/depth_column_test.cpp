// The depth column: numbers every 50 ft, boxes every 100 ft, the wider box past 9999 ft, and
// the survey station texts.
#include "PaintFixture.h"
#include "paint/SurveyText.h"

namespace {

class DepthColumnTest : public PaintTest {
protected:
    void SetUp() override
    {
        OpenWell(3000);
        window.trackSwitches.fill(0);
        window.trackSwitches[LogPainter::kSwitchRop] = 1;
    }
    int32_t BoxLeft(double units) const
    {
        return window.depthTrackX - static_cast<int32_t>(units * window.charWidth);
    }
    // Ink of the depth number right-aligned at the column edge.
    bool NumberAt(int32_t depth) const
    {
        const int32_t y = RowY(depth);
        return Inked(window.depthTrackX - 4 * window.charWidth, y - 5,
                     window.depthTrackX - window.charWidth / 4, y - 5 + window.rowHeight);
    }
};

TEST_F(DepthColumnTest, NumbersEveryFiftyFeetBoxesEveryHundred)
{
    PaintAt(1000);
    const int32_t h = window.rowHeight;
    // The page holds the rows of 1002 to 1100.
    for (const int32_t depth : {1050, 1100})
        EXPECT_TRUE(NumberAt(depth)) << depth;
    for (const int32_t depth : {1020, 1030, 1040, 1070})
        EXPECT_FALSE(NumberAt(depth)) << depth;

    // The box's left edge runs from a row above to a row below the number at 100 ft only.
    EXPECT_NE(page.Pixel(BoxLeft(4.5), RowY(1100)), gfx::kWhite);
    EXPECT_NE(page.Pixel(BoxLeft(4.5), RowY(1100) - h + 1), gfx::kWhite);
    EXPECT_EQ(page.Pixel(BoxLeft(4.5), RowY(1050)), gfx::kWhite);
    EXPECT_EQ(page.Pixel(BoxLeft(5.5), RowY(1100)), gfx::kWhite);
}

TEST_F(DepthColumnTest, LinesEveryTenFeetHeavyEveryFifty)
{
    PaintAt(1000);
    const int32_t h = window.rowHeight;
    const int32_t x = window.rateTrackX + 3;
    // A line at the row's bottom every 10 ft; at 50 ft two pixels wide, one pixel lower.
    EXPECT_NE(page.Pixel(x, RowY(1020) + h), gfx::kWhite);
    EXPECT_EQ(page.Pixel(x, RowY(1022) + h), gfx::kWhite);
    EXPECT_NE(page.Pixel(x, RowY(1050) + h + 1), gfx::kWhite);
    EXPECT_NE(page.Pixel(x, RowY(1050) + h), gfx::kWhite);
    EXPECT_EQ(page.Pixel(x, RowY(1020) + h + 1), gfx::kWhite);
}

TEST_F(DepthColumnTest, NothingWithTheRopSwitchOff)
{
    window.trackSwitches[LogPainter::kSwitchRop] = 0;
    PaintAt(1000);
    EXPECT_FALSE(NumberAt(1100));
}

TEST_F(PaintTest, PastNineThousandNineHundredNinetyNineTheBoxWidens)
{
    OpenWell(10400);
    window.trackSwitches.fill(0);
    window.trackSwitches[LogPainter::kSwitchRop] = 1;
    PaintAt(10000);
    const int32_t u = window.charWidth;
    const int32_t y = RowY(10100) - window.rowHeight + 2;
    EXPECT_NE(page.Pixel(window.depthTrackX - static_cast<int32_t>(5.5 * u), y), gfx::kWhite);
    EXPECT_EQ(page.Pixel(window.depthTrackX - static_cast<int32_t>(4.5 * u), y), gfx::kWhite);
}

RECORD Station()
{
    RECORD r{};
    r.depth = 1620;
    r.surveyTvd = 1600.5f;
    r.surveyAzimuth = 137.25f;
    r.surveyInclination = 12.5f;
    r.verticalSection = 40.75f;
    r.dogLegSeverity = 1.5f;
    return r;
}

TEST(SurveyTextTest, OneLineAndStackedForms)
{
    const RECORD r = Station();
    EXPECT_EQ(SurveyTexts(r, {SurveyForm::OneLine, false, 1}),
              std::vector<std::string>{"1600.50' 137.25\xB0 12.50\xB0 40.75' "});
    EXPECT_EQ(SurveyTexts(r, {SurveyForm::OneLine, true, 1}),
              std::vector<std::string>{"12.50\xB0 137.25\xB0 1600.50' 40.75' "});
    // A missing measured depth is the record's depth.
    EXPECT_EQ(SurveyTexts(r, {SurveyForm::Stacked, false, 1}),
              (std::vector<std::string>{"MD 1620.00'", "TVD 1600.50'", "INC 12.50\xB0",
                                        "AZM 137.25\xB0", "VS 40.75'", "DLS 1.50\xB0"}));
    RECORD vertical = r;
    vertical.surveyInclination = 0;
    EXPECT_EQ(SurveyTexts(vertical, {SurveyForm::Stacked, false, 1}),
              (std::vector<std::string>{"MD 1620.00'", "TVD 1600.50'"}));
    EXPECT_EQ(SurveyHeaderText({SurveyForm::OneLine, false, 1}), "TVD      AZM      INCL      VS");
}

TEST_F(DepthColumnTest, SurveyTextGoesAboveTheRowOrDownFromIt)
{
    EditRecords((1620 - 2) / 2, 1, [](RECORD& r) {
        r.surveyTvd = 1600.5f;
        r.surveyInclination = 12.5f;
        r.surveyAzimuth = 137.25f;
    });
    const int32_t h = window.rowHeight;
    const int32_t x = window.surveyTextX + 2;
    PaintAt(1560);
    const int32_t y = RowY(1620);
    // One-line form: a row and a half above the station's row, nothing below it.
    EXPECT_TRUE(Inked(x, y - 3 * h / 2, x + 60, y - h / 2));
    EXPECT_FALSE(Inked(x, y + 2 * h, x + 60, y + 4 * h));

    window.altSurveyPosition = true;
    PaintAt(1560);
    EXPECT_TRUE(Inked(x, y + 2 * h, x + 60, y + 4 * h));
    EXPECT_FALSE(Inked(x, y - 3 * h / 2, x + 60, y - h / 2));
}

} // namespace

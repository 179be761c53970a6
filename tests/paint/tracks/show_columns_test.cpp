// The show columns drawn into an image: porosity cells against the lithology column, the
// fluorescence step and fill, HD/CA tenths and the cut letters and numbers.
#include <vector>

#include "paint/ValuePlotFixture.h"
#include "support/readback/PlainColours.h"

namespace {

constexpr gfx::Color kOlive = gfx::Rgb(120, 120, 0);

// Show cells of 10 px; POR ends at the lithology column at 330, FLU from 400, HD/CA from 500 and
// CUT from 600, each ten cells of 10 px (one pixel per percent).
class ShowColumnTest : public ValuePlotTest {
protected:
    static constexpr int32_t kLithologyX = 330;
    static constexpr int32_t kH = 20;
    static constexpr int32_t kY0 = 100;

    void SetUp() override
    {
        ValuePlotTest::SetUp();
        renderer.porTrackX = 300;
        renderer.lithologyTrackX = kLithologyX;
        renderer.showCellWidth = 10;
        renderer.fluTrackX = 400;
        renderer.hdcaTrackX = 500;
        renderer.cutTrackX = 600;
        renderer.fluColumnCount = 10;
        renderer.hdcaColumnCount = 10;
        renderer.cutColumnCount = 10;
        renderer.visibleBottomY = 768;
        renderer.numericCutCodes = false;
    }

    gfx::Color Mid(int32_t x) const { return page.Pixel(x, kY0 + kH / 2); }
};

} // namespace

TEST_F(ShowColumnTest, FairPorosityIsTwoBlackCellsEndingAtTheLithologyColumn)
{
    std::vector<RECORD> records = Run(100, 1);
    records[1].porosityCode = 'f';
    gfx::Canvas dc(page);
    renderer.DrawPorosityTrack(dc, &records[1], kH, 0, kY0);
    // Cells of 10 - 2 px: 314 .. 329.
    EXPECT_EQ(Mid(kLithologyX - 16), gfx::kBlack);
    EXPECT_EQ(Mid(kLithologyX - 1), gfx::kBlack);
    EXPECT_EQ(Mid(kLithologyX - 17), gfx::kWhite);
    EXPECT_EQ(Mid(kLithologyX), gfx::kWhite);
}

TEST_F(ShowColumnTest, TwoInchGroupOfPoorAndGoodIsDrawnFair)
{
    request.scaleMode = 4;
    // The record before the group lies at 10 ft: a group of two.
    std::vector<RECORD> records = Run(12, 2);
    records[1].porosityCode = 'p';
    records[2].porosityCode = 'g';
    gfx::Canvas dc(page);
    renderer.DrawPorosityTrack(dc, &records[1], kH, 0, kY0);
    EXPECT_EQ(Mid(kLithologyX - 16), gfx::kBlack);
    EXPECT_EQ(Mid(kLithologyX - 17), gfx::kWhite);
}

TEST_F(ShowColumnTest, GoodFluorescenceStepsFromTheRowAboveAndFills)
{
    std::vector<RECORD> records = Run(100, 1);
    records[0].fluorPercent = 20;
    records[0].fluorQuality = 'g';
    records[1].fluorPercent = 40;
    records[1].fluorQuality = 'g';
    records[1].fluorColour = kBlue;
    gfx::Canvas dc(page);
    renderer.DrawFluorescenceTrack(dc, &records[1], kH, 0, kY0, 0, 0);
    EXPECT_EQ(Mid(401), kBlue);
    EXPECT_EQ(Mid(439), kBlue);
    EXPECT_EQ(page.Pixel(440, kY0 + kH / 2), kBlue);  // the right edge
    EXPECT_EQ(page.Pixel(430, kY0), kBlue);           // the step from 20 % to 40 %
    EXPECT_EQ(Mid(445), gfx::kWhite);
}

struct BarCase {
    const char* name;
    uint16_t hdca;
    uint16_t cut;
    bool numericCut;
    int32_t hdcaEnd;                       // first white x right of the HD/CA bar, 0 none
    int32_t cutEnd;                        // first white x right of the cut bar, 0 none
};

class ShowBarTest : public ShowColumnTest, public ::testing::WithParamInterface<BarCase> {};

TEST_P(ShowBarTest, BarsHaveTheWidthOfTheirCode)
{
    const BarCase& c = GetParam();
    renderer.numericCutCodes = c.numericCut;
    std::vector<RECORD> records = Run(100, 1);
    records[1].hdcaPercent = c.hdca;
    records[1].hdcaColour = kOlive;
    records[1].cutCode = c.cut;
    records[1].cutColour = kBlue;
    gfx::Canvas dc(page);
    renderer.DrawCutTrack(dc, &records[1], kH, 0, kY0, 0, 0);
    if (!c.numericCut)
        renderer.DrawHdCaTrack(dc, &records[1], kH, 0, kY0);
    if (c.hdcaEnd != 0) {
        EXPECT_EQ(Mid(c.hdcaEnd - 2), kOlive);
        EXPECT_EQ(Mid(c.hdcaEnd + 1), gfx::kWhite);
    }
    if (c.cutEnd != 0) {
        EXPECT_EQ(Mid(c.cutEnd - 2), kBlue);
        EXPECT_EQ(Mid(c.cutEnd + 1), gfx::kWhite);
    } else {
        EXPECT_FALSE(Inked(600, kY0, 720, kY0 + kH));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Codes, ShowBarTest,
    ::testing::Values(BarCase{"TenthsOfHdcaAndGoodCut", 250, 'G', false, 525, 630},
                      BarCase{"HdcaPercentAndFairCut", 25, 'f', false, 525, 620},
                      BarCase{"HdcaCappedAtThreeCells", 90, 0, false, 530, 0},
                      // The numeric option reads the letter 'G' as 71 %.
                      BarCase{"NumericCutLetterCode", 0, 'G', true, 0, 671},
                      BarCase{"NumericCutOutOfRange", 0, 101, true, 0, 0}),
    [](const ::testing::TestParamInfo<BarCase>& info) { return info.param.name; });

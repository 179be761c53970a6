// The curve and show layers of the horizontal view drawn by a real view into a white image and
// read back: off-scale fills, the show, HD/CA and slide tracks.
#include <vector>

#include "horizontal/HorizontalViewFixture.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/PixelProbe.h"
#include "support/readback/ColourGroups.h"

namespace {

constexpr int32_t kShowsBase = 300;
constexpr int32_t kBlock = 5;
constexpr int32_t kColumn = 10; // two feet at 5 pixels a foot
constexpr gfx::Color kGrey = gfx::Rgb(192, 192, 192);
constexpr gfx::Color kShowColour = gfx::Rgb(0, 128, 0);
constexpr gfx::Color kOtherColour = gfx::Rgb(128, 0, 128);

using gfx::test::ColourBox;

class HorizontalCurveLayers : public HorizontalViewTest {
protected:
    void SetUp() override
    {
        view = OpenView(kOneInchScaleMode);
        ASSERT_NE(view, nullptr);
    }

    // Makes rows the view's records from its first station, on a white image with the tracks
    // at known places: columns 10 px wide from x = 50.
    void Take(std::vector<RECORD> rows)
    {
        const auto n = static_cast<int32_t>(rows.size());
        view->depthRecords = std::move(rows);
        view->firstRow = 0;
        view->firstMd = 6000;
        view->curveRecordSpan = 2 * n - 1;
        view->leftMargin = 50;
        view->scale = 5;
        HorizontalTrackLayout& l = view->layout;
        l.showsTop = kShowsBase;
        l.showsBlockHeight = kBlock;
        l.lithologyStripTop = 400;
        l.bottomLine = 798;
        l.rateTop = 638;
        l.blockHeight = 8;
        l.gasBottom = 160;
        l.customTracksHeight = 0;
        l.rightEnd = 50 + n * kColumn;
        view->CloseImageDc();
        view->workingImage = gfx::Bitmap(1000, 820);
        view->imageLeft = 0;
    }
    const gfx::Bitmap& Drawn()
    {
        view->CloseImageDc();
        return view->workingImage;
    }
    static int32_t ColumnX(int k) { return 50 + (k - 1) * kColumn; }

    static std::vector<RECORD> Rows(int n)
    {
        std::vector<RECORD> rows(static_cast<std::size_t>(n));
        for (int k = 0; k < n; ++k)
            rows[static_cast<std::size_t>(k)].depth = 6000 + 2 * k;
        return rows;
    }

    HorzDlg* view = nullptr;
};

TEST_F(HorizontalCurveLayers, WrappedGammaIsFilledInTheOffScaleColourUnderTheMaskPen)
{
    constexpr gfx::Color kFill = gfx::Rgb(255, 200, 0);
    window->colourTable[colour_item::kOffScaleGammaFill].colour = kFill;
    Take(Rows(3));
    std::vector<CURVERECORD> curve(7000);
    for (int32_t md = 6001; md <= 6004; ++md)
        curve[static_cast<std::size_t>(md)].values[curve_value::kGamma] = 260;
    view->curvePoints.Allocate(100);
    const horizontal_curves::Options o{.gammaFullScale = 200};
    horizontal_curves::BuildGamma(view->depthRecords, view->CurveFrame(), o,
                                  {curve, 6990}, {}, view->curvePoints);
    ASSERT_TRUE(view->curvePoints.gammaWrapped);
    view->DrawGammaCurve();
    const gfx::Bitmap& image = Drawn();
    EXPECT_EQ(image.Pixel(60, 760), kFill);
    EXPECT_EQ(image.Pixel(60, 745), gfx::kWhite); // above the 60 API backup line
}

TEST_F(HorizontalCurveLayers, FillBehindGasDrawsTheTotalGasAsAFilledOutline)
{
    constexpr gfx::Color kFill = gfx::Rgb(120, 220, 255);
    window->colourTable[colour_item::kHorzGasFill].colour = kFill;
    std::vector<RECORD> rows = Rows(4);
    for (RECORD& r : rows)
        r.totalGas = 50;
    Take(rows);
    view->settings.fillBehindGas = 1;
    view->settings.numberOfGases = 0;
    view->curvePoints.Allocate(100);
    horizontal_curves::BuildGas(
        view->depthRecords, view->CurveFrame(),
        {.gasScale = 2, .gasScales = HorzDlg::kGasScales}, view->curvePoints);
    view->DrawGasCurves();
    const gfx::Bitmap& image = Drawn();
    EXPECT_EQ(image.Pixel(65, 150), kFill);
    EXPECT_EQ(image.Pixel(65, 120), gfx::kWhite);
    EXPECT_NE(image.Pixel(65, 128), gfx::kWhite);
}

TEST_F(HorizontalCurveLayers, PorosityTickIsAGreyDiagonalAndGoodABlackBarOfThreeBlocks)
{
    std::vector<RECORD> rows = Rows(6);
    rows[2].porosityCode = 't';
    rows[4].porosityCode = 'g';
    Take(rows);
    view->DrawPorosityTrack();
    const gfx::Bitmap& image = Drawn();
    const gfx::Rect tick = ColourBox(image, kGrey);
    EXPECT_EQ(tick.left, ColumnX(2));
    EXPECT_EQ(tick.top, kShowsBase - kBlock);
    EXPECT_LE(tick.bottom, kShowsBase + 1);
    const gfx::Rect bar = ColourBox(image, gfx::kBlack);
    EXPECT_EQ(bar.left, ColumnX(4));
    EXPECT_EQ(bar.top, kShowsBase - 3 * kBlock);
    // Without an outline the fill stops a pixel short on the right, as every shape's does.
    EXPECT_EQ(bar.right, ColumnX(4) + kColumn);
}

TEST_F(HorizontalCurveLayers, FluorescenceBarsStepsAndDrops)
{
    const int32_t r = kShowsBase - 3 * kBlock;
    struct Case {
        uint16_t prevPercent, percent, code;
        int32_t left, top;
    };
    // 40 percent is 8 px of the four-block track; only the letters other than "g" step.
    for (const Case c : {Case{0, 40, 'g', ColumnX(1), r - 8}, Case{0, 40, 'f', ColumnX(1) - 1, r - 8}}) {
        std::vector<RECORD> rows = Rows(2);
        rows[0].fluorPercent = c.prevPercent;
        rows[1].fluorPercent = c.percent;
        rows[1].fluorQuality = c.code;
        rows[1].fluorColour = kShowColour;
        Take(rows);
        view->DrawFluorescenceTrack();
        const gfx::Rect box = ColourBox(Drawn(), kShowColour);
        EXPECT_EQ(box.left, c.left) << char(c.code);
        EXPECT_EQ(box.top, c.top) << char(c.code);
        // The diagonal of "f" starts at the base line.
        if (c.code == 'f')
            EXPECT_EQ(Drawn().Pixel(ColumnX(1), r), kShowColour);
    }

    // Falling from 60 to 20: a drop at the column's left edge - 1 from 4 px up towards 12 px
    // (a line's last pixel is left to the next, as every line's is).
    std::vector<RECORD> rows = Rows(2);
    rows[0].fluorPercent = 60;
    rows[0].fluorQuality = 'f';
    rows[0].fluorColour = kOtherColour;
    rows[1].fluorPercent = 20;
    rows[1].fluorQuality = 'f';
    rows[1].fluorColour = kShowColour;
    Take(rows);
    view->DrawFluorescenceTrack();
    std::string column;
    for (int32_t y = r - 14; y <= r; ++y)
        column += Drawn().Pixel(ColumnX(1) - 1, y) == kShowColour ? '#' : '.';
    EXPECT_EQ(column, "...########....");
}

TEST_F(HorizontalCurveLayers, FluorescenceTraceTickIsLeftOutUnderProfileTwo)
{
    const int32_t r = kShowsBase - 3 * kBlock;
    for (const uint16_t profile : {0, 2}) {
        window->siteProfile = profile;
        std::vector<RECORD> rows = Rows(2);
        rows[1].fluorQuality = 't';
        rows[1].fluorColour = kShowColour;
        Take(rows);
        view->DrawFluorescenceTrack();
        EXPECT_EQ(ColourBox(Drawn(), kShowColour).top, profile == 2 ? r : r - kBlock + 1) << profile;
    }
}

TEST_F(HorizontalCurveLayers, CutLetterCaseDecidesAndHdcaZerosDrawNothing)
{
    std::vector<RECORD> rows = Rows(4);
    rows[1].cutCode = 'T';
    rows[1].cutColour = kOtherColour;
    rows[2].cutCode = 't';
    rows[2].cutColour = kShowColour;
    rows[3].cutCode = 'F';
    rows[3].cutColour = gfx::Rgb(0, 0, 200);
    for (RECORD& row : rows)
        row.hdcaColour = gfx::Rgb(10, 200, 10);
    Take(rows);
    view->DrawCutTrack();
    view->DrawHdcaTrack();
    const gfx::Bitmap& image = Drawn();
    const int32_t r = kShowsBase - 7 * kBlock;
    EXPECT_EQ(gfx::test::CountPixels(image, kOtherColour), 0);
    const gfx::Rect tick = ColourBox(image, kShowColour);
    EXPECT_EQ(tick.left, ColumnX(2));
    EXPECT_EQ(tick.top, r - kBlock);
    EXPECT_EQ(ColourBox(image, gfx::Rgb(0, 0, 200)).top, r - 2 * kBlock);
    EXPECT_EQ(gfx::test::CountPixels(image, gfx::Rgb(10, 200, 10)), 0);

    rows[3].hdcaPercent = 50;
    Take(rows);
    view->DrawHdcaTrack();
    EXPECT_EQ(ColourBox(Drawn(), gfx::Rgb(10, 200, 10)).top, 400 - 10);
}

TEST_F(HorizontalCurveLayers, SlideIntervalIsOneThickLineBetweenItsSAndR)
{
    constexpr gfx::Color kSlide = gfx::Rgb(255, 0, 255);
    window->colourTable[colour_item::kSlide].colour = kSlide;
    for (const bool blocked : {false, true}) {
        std::vector<RECORD> rows = Rows(20);
        for (int k = 10; k <= 14; ++k)
            rows[static_cast<std::size_t>(k)].slideFlag = 1;
        Take(rows);
        view->settings.blockedRop = blocked ? 1 : 0;
        view->DrawSlideMarks();
        const gfx::Bitmap& image = Drawn();
        const int32_t y = 798 - (blocked ? 2 : 4);
        const int32_t start = 50 + 10 * kColumn;
        const int32_t end = 50 + 15 * kColumn;
        const gfx::Rect line = ColourBox(image, kSlide, y + 10);
        EXPECT_LE(line.bottom - ColourBox(image, kSlide, y - 3).bottom, 6) << blocked;
        EXPECT_EQ(image.Pixel(start + 1, y), kSlide);
        EXPECT_EQ(image.Pixel(end - 1, y), kSlide);
        EXPECT_NE(image.Pixel(end + 2, y), kSlide);
        // "S" sits left of the start, "R" right of the end, both 10 px up.
        const gfx::Rect letters = ColourBox(image, kSlide, y - 3);
        EXPECT_GE(letters.left, start - 10);
        EXPECT_LT(letters.left, start);
        EXPECT_GT(letters.right, end + 5);
        EXPECT_GE(letters.top, y - 10);
    }
}

// The render builds the curves from the records it loaded and draws the slide marks along the
// bottom line at each record's own MD.
TEST_F(HorizontalViewTest, TheRenderDrawsSlideMarksWhereTheWellSlid)
{
    WellBuilder well = HorizontalWell();
    for (int32_t md = 7000; md < 7020; md += 2)
        well.At(md).slideFlag = 1;
    Open(well, "slid");
    HorzDlg* view = OpenView(3);
    ASSERT_NE(view, nullptr);
    const gfx::Color slide = window->colourTable[colour_item::kSlide].colour;
    const int32_t y = view->layout.bottomLine - (view->settings.blockedRop != 0 ? 2 : 4);
    const gfx::Bitmap image = WholeView(*view);
    EXPECT_EQ(image.Pixel(view->MdX(7010), y), slide);
    EXPECT_NE(image.Pixel(view->MdX(6960), y), slide);
}

// The HD/CA track is drawn by the render while the scheme's "Calcimeter/Hardness" switch is on,
// as the bars rising from the lithology strip, and not at all while it is off.
TEST_F(HorizontalViewTest, TheRenderDrawsTheHdcaTrackWhileTheCalcimeterSwitchIsOn)
{
    constexpr gfx::Color kHdca = gfx::Rgb(13, 177, 91);
    WellBuilder well = HorizontalWell();
    for (int32_t md = 7000; md < 7020; md += 2) {
        well.At(md).hdcaPercent = 60;
        well.At(md).hdcaColour = kHdca;
    }
    Open(well, "calcimeter");
    for (const bool on : {false, true}) {
        window->TakeOptions(
            window->Options().WithSwitch(LogPainter::kSwitchCalcimeterHardness, on ? 1 : 0));
        HorzDlg* view = OpenView(3);
        ASSERT_NE(view, nullptr);
        const gfx::Bitmap image = WholeView(*view);
        const gfx::Rect bars = gfx::test::ColourBox(image, kHdca);
        if (!on) {
            EXPECT_TRUE(bars.IsEmpty());
        } else {
            ASSERT_FALSE(bars.IsEmpty());
            // 60 % of four show blocks above the strip, down to the strip's top row.
            const int32_t base = view->layout.lithologyStripTop;
            EXPECT_EQ(bars.top, base - 60 * 4 * view->layout.showsBlockHeight / 100);
            EXPECT_EQ(bars.bottom, base + 1);
            EXPECT_LE(bars.left, view->MdX(7010));
            EXPECT_GE(bars.right, view->MdX(7010));
        }
        window->CmViewHorizontal(); // the command again closes the view
        ASSERT_EQ(window->horizontalView, nullptr);
    }
}

// A well drilled fast and slow in turn: its rate curve runs up to the top of the rate track,
// where the depth labels stand, and passes under them.
TEST_F(HorizontalViewTest, TheRateCurvePassesUnderTheDepthLabelsOfItsTrack)
{
    constexpr gfx::Color kRateCurve = gfx::Rgb(0, 170, 60);
    constexpr float kRates[] = {0.2f, 2.45f, 1.2f, 4.9f};
    WellBuilder well = HorizontalWell();
    for (int32_t md = 6002; md <= 9000; md += 2) {
        RECORD& r = well.At(md);
        r.drillRateShallowFoot = r.drillRateDeepFoot = r.drillRateTwoFoot = kRates[(md / 2) % 4];
    }
    Open(well, "swinging");
    window->colourPens[colour_item::kRates] = gfx::Pen{gfx::PenStyle::Solid, 1, kRateCurve};
    HorzDlg* view = OpenView(3);
    ASSERT_NE(view, nullptr);
    const gfx::Bitmap image = WholeView(*view);
    const HorizontalTrackLayout& l = view->layout;

    // The labels along the track's top are written in black, the curve in its own colour.
    const gfx::Rect band{view->leftMargin, l.rateTop + 1, image.Width(), l.rateTop + 25};
    const std::vector<gfx::Rect> labels = ColourGroups(image, gfx::kBlack, band, 2);
    ASSERT_GE(labels.size(), 3u);
    EXPECT_GT(ColourPixelsIn(image, kRateCurve, band), 0) << "the curve reaches the labels";
    for (const gfx::Rect& label : labels)
        EXPECT_EQ(ColourPixelsIn(image, kRateCurve, label), 0) << label.left;
}

} // namespace

// Event marks and slide bars of one compressed row, on screen and on paper.
#include "paint/ColumnFixture.h"

namespace {

// Draws the event marks and slide bars of a single compressed row straight through the renderer
// and checks the ink they leave on the sheet. SetUp opens a well and builds the records; a test
// then puts events or flags on some of them, calls Marks or Bars, and probes pixels. Both helpers
// blank the sheet first, so a probe sees ink of the latest call alone. Tests of the paper form
// call StartPrinting before they draw.
class CoarseRowTest : public ColumnTest {
protected:
    void SetUp() override
    {
        OpenForColumn();
        request.scaleMode = 3;
        records = Records(1002, 10);
    }
    // The row starts at records[1], so records[n] stands n - 1 steps into the row and element 0
    // stays outside it.
    int Marks(int32_t h = kH)
    {
        TakeScreenState();
        sheet.Fill(gfx::kWhite);
        gfx::Canvas dc(sheet);
        return renderer.DrawConnectionMarksCoarse(dc, &records[1], LogPainter::MarkLayer::Letters, h,
                                                  kUnit, kRowY, kRowY + 4 * h);
    }
    int Bars(int32_t rowCount)
    {
        TakeScreenState();
        sheet.Fill(gfx::kWhite);
        gfx::Canvas dc(sheet);
        return renderer.DrawSlideBarsCoarse(dc, &records[1], rowCount, kH, kUnit, kRowY);
    }
    // Ink of a label whose top left corner is at (x, y).
    bool LabelAt(int32_t x, int32_t y) const { return SheetInked(x, y, x + 2 * kUnit, y + kH / 2); }

    static constexpr int32_t kRowY = 400;
    std::vector<RECORD> records;
};

TEST_F(CoarseRowTest, CompactFormLabelsEveryEventOfTheRow)
{
    records[1].rigEvent = 1;
    records[3].rigEvent = 4;
    EXPECT_EQ(Marks(), 1);
    EXPECT_TRUE(LabelAt(renderer.depthTrackX + 3, kRowY + 2));
    EXPECT_TRUE(LabelAt(renderer.gasTrackX - 8 + kUnit, kRowY + 2));
    // The boxed form writes its label in the row above, so blank paper there shows that the
    // compact form was taken.
    EXPECT_FALSE(SheetInked(renderer.gasTrackX - 12, kRowY - kH, renderer.gasTrackX + 3 * kH, kRowY));
}

TEST_F(CoarseRowTest, CompactLabelsStepDownPerRecordOnPaper)
{
    StartPrinting();
    records[4].rigEvent = 1;
    EXPECT_EQ(Marks(), 1);
    // records[4] comes three records after the row's first, so its label drops by 3 x 0.4 rows:
    // with a row height of 10 that is 12 pixels, plus the margin of 2.
    const int32_t labelY = kRowY + 2 + static_cast<int32_t>(0.4 * kH * 3);
    const int32_t x = renderer.printDepthTrackX + 3;
    EXPECT_TRUE(LabelAt(x, labelY));
    EXPECT_FALSE(SheetInked(x, kRowY, x + 2 * kUnit, labelY - 1));
}

struct BoxedCase {
    uint16_t profile;
    bool shortLabels;
    uint16_t event;
    int expected;
};

class BoxedMarksTest : public CoarseRowTest, public ::testing::WithParamInterface<BoxedCase> {};

TEST_P(BoxedMarksTest, TheFirstEventOfTheRowDecides)
{
    const BoxedCase c = GetParam();
    store.siteProfile = c.profile;
    renderer.headerShortLabels = c.shortLabels;
    records[2].rigEvent = c.event;
    // A later event must not change the answer: with profile 1 and event 4 on records[2] the
    // result stays 0 in spite of this one. Where records[2] has event 0, this is the first event
    // and gives 1.
    records[4].rigEvent = 1;
    EXPECT_EQ(Marks(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, BoxedMarksTest,
                         ::testing::Values(BoxedCase{47, false, 4, 1}, BoxedCase{1, true, 4, 0},
                                           BoxedCase{1, true, 3, 1}, BoxedCase{12, false, 0, 1}));

TEST_F(CoarseRowTest, BoxedTripAndNothingWithoutAnEvent)
{
    store.siteProfile = 47;
    EXPECT_EQ(Marks(), 0);
    EXPECT_FALSE(SheetInked(0, kRowY - 3 * kH, 1400, kRowY + 3 * kH));
    records[3].rigEvent = 5;
    EXPECT_EQ(Marks(), 1);
    const int32_t left = renderer.gasTrackX - 9;
    EXPECT_EQ(sheet.Pixel(left, kRowY), gfx::kBlack);
    EXPECT_EQ(sheet.Pixel(left - 1, kRowY), gfx::kWhite);
    EXPECT_TRUE(LabelAt(renderer.gasTrackX - 8, kRowY - kH + 1));
    // No connection label in the boxed form.
    EXPECT_FALSE(LabelAt(renderer.depthTrackX + 3, kRowY + 2));
}

TEST_F(CoarseRowTest, SlideBarsStepDownAFifthRowPerRecord)
{
    const gfx::Color slide = gfx::Rgb(0, 0, 255);
    renderer.colourTable[colour_item::kSlide].colour = slide;
    records[3].slideFlag = 1;
    EXPECT_EQ(Bars(1), 1);
    const int32_t x = renderer.rateTrackX + 2;
    // records[3] is two records into the row, so its bar starts 2 x 0.2 rows below the row's top.
    const auto barTop = static_cast<int32_t>(kRowY + 0.2 * kH * 2);
    EXPECT_EQ(sheet.Pixel(x, barTop + 1), slide);
    // The 6-pixel pen's round ends reach 3 pixels past each end.
    EXPECT_EQ(sheet.Pixel(x, barTop - 4), gfx::kWhite);
    EXPECT_EQ(sheet.Pixel(x, static_cast<int32_t>(barTop + 0.25 * kH) + 4), gfx::kWhite);
    EXPECT_EQ(sheet.Pixel(x, kRowY + 1), gfx::kWhite);
}

TEST_F(CoarseRowTest, PrintedSlideBarsAreFilledAtThePrintedRateEdge)
{
    const gfx::Color slide = gfx::Rgb(0, 0, 255);
    renderer.colourTable[colour_item::kSlide].colour = slide;
    StartPrinting();
    request.scaleMode = 4;
    records[1].slideFlag = 1;
    const int32_t x = renderer.printRateTrackX + kUnit / 2;
    const int32_t y = kRowY + 3 + 2;
    // The row count picks the fill: 1 gives the slide colour and 0 gives black, while the return
    // value is 1 for both.
    const std::vector<std::pair<int32_t, gfx::Color>> cases = {{1, slide}, {0, gfx::kBlack}};
    for (const auto& [rowCount, colour] : cases) {
        EXPECT_EQ(Bars(rowCount), 1);
        EXPECT_EQ(sheet.Pixel(x, y), colour) << rowCount;
        EXPECT_EQ(sheet.Pixel(renderer.printRateTrackX + kUnit + 1, y), gfx::kWhite);
    }
}

} // namespace

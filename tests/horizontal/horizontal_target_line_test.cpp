// The horizontal view's target line: the well's target file read (as the text import writes it),
// and the line or band drawn through its points, read back from the image.
#include <algorithm>
#include <cstring>

#include "support/PackedValue.h"
#include "horizontal/HorizontalTopsFixture.h"
#include "las/text/HORZTARGET.h"

namespace {

const gfx::Color kTargetColour = gfx::Rgb(0, 160, 0);

class TargetLine : public HorizontalTopsTest {
protected:
    void WriteTargets(std::vector<HORZTARGET> targets, std::size_t extraBytes = 0) const
    {
        std::string bytes(targets.size() * sizeof(HORZTARGET) + extraBytes, '\x7f');
        std::memcpy(bytes.data(), targets.data(), targets.size() * sizeof(HORZTARGET));
        temp_.WriteBytes("wells/well.trg", bytes);
    }
    std::string TargetPath() const { return WellPath("well.trg"); }

    // Reads the file and sets the target item's colour, width and style.
    void Load(int32_t style, int32_t width)
    {
        int32_t count = 0;
        ASSERT_TRUE(view->ReadTargets(TargetPath(), count));
        COLORITEM& item = window->colourTable[colour_item::kHorzTarget];
        item.colour = kTargetColour;
        item.width = width;
        item.style = style;
        // The pen as the colour table makes it: styled pens are one pixel wide.
        window->colourPens[colour_item::kHorzTarget] = {
            static_cast<gfx::PenStyle>(style), style != 0 ? 1 : width, kTargetColour};
    }

    // The longest run of target-coloured pixels down the column.
    int32_t RunDown(int32_t x)
    {
        const gfx::Bitmap& image = Drawn();
        int32_t best = 0;
        int32_t run = 0;
        for (int32_t y = 0; y < image.Height(); ++y) {
            run = image.Pixel(x, y) == kTargetColour ? run + 1 : 0;
            best = std::max(best, run);
        }
        return best;
    }
};

TEST_F(TargetLine, TheFileHoldsWhole24ByteRecords)
{
    WriteTargets({{.measuredDepth = 9000.7f, .trueVerticalDepth = 8050.9f},
                  {.measuredDepth = 9500, .trueVerticalDepth = 8060}},
                 2);
    int32_t count = 0;

    ASSERT_TRUE(view->ReadTargets(TargetPath(), count));

    EXPECT_EQ(count, 2) << "the last 2 bytes are no record";
    ASSERT_EQ(view->offsetData.targets.size(), 2u);
    EXPECT_EQ(Value(view->offsetData.targets[0].md), 9000);
    EXPECT_EQ(Value(view->offsetData.targets[0].tvd), 8050);
    EXPECT_TRUE(view->TargetPointsLoaded());
}

TEST_F(TargetLine, TheImportsFileReadsBackUntranslated)
{
    // TVDs whose float bytes hold a line feed and a carriage return.
    const std::string text = "9000 1.0000011920928955\r\n9500 1.0000015497207642\n10000 8100\n";
    temp_.WriteBytes("targets.txt", text);
    ASSERT_EQ(window->las.ImportHorizontalTargets(temp_.File("targets.txt")), 1);
    int32_t count = 0;

    ASSERT_TRUE(view->ReadTargets(TargetPath(), count));

    ASSERT_EQ(count, 3);
    EXPECT_EQ(Value(view->offsetData.targets[1].md), 9500);
    EXPECT_EQ(Value(view->offsetData.targets[1].tvd), 1);
    EXPECT_EQ(Value(view->offsetData.targets[2].md), 10000);
    EXPECT_EQ(Value(view->offsetData.targets[2].tvd), 8100);
}

TEST_F(TargetLine, AFileThatCannotBeOpenedIsToldByItsPath)
{
    int32_t count = 7;
    EXPECT_FALSE(view->ReadTargets(TargetPath(), count));
    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    EXPECT_EQ(boxes_.Boxes()[0].text, TargetPath());
    EXPECT_EQ(boxes_.Boxes()[0].caption, "file error");
    EXPECT_FALSE(view->TargetPointsLoaded());
}

TEST_F(TargetLine, TheLineStartsAtThePlotsCornerAndRunsThroughEveryPoint)
{
    WriteTargets({{.measuredDepth = 8000, .trueVerticalDepth = 8050},  // before the view start
                  {.measuredDepth = 10000, .trueVerticalDepth = 8100},
                  {.measuredDepth = 12000, .trueVerticalDepth = 8150}});
    Load(0, 1);
    ASSERT_EQ(view->DrawTargetLine(4000), 1);
    const gfx::Bitmap& image = Drawn();

    EXPECT_EQ(image.Pixel(50, 150), kTargetColour) << "down the left margin to the first point";
    EXPECT_EQ(image.Pixel(2550, 250), kTargetColour);
    EXPECT_EQ(image.Pixel(10050, 350), kTargetColour) << "on to the last point";
    EXPECT_EQ(image.Pixel(12000, 400), gfx::kWhite);
}

TEST_F(TargetLine, AStyledItemDrawsABandOfItsWidth)
{
    WriteTargets({{.measuredDepth = 9000, .trueVerticalDepth = 8050},
                  {.measuredDepth = 10000, .trueVerticalDepth = 8060},
                  {.measuredDepth = 10001, .trueVerticalDepth = 8100}});
    Load(1, 4);
    ASSERT_EQ(view->DrawTargetLine(4000), 1);

    int32_t thickest = 0;
    for (int32_t x = 2500; x < 2540; ++x)
        thickest = std::max(thickest, RunDown(x));
    EXPECT_EQ(thickest, 4) << "thickened downward on a wide segment";
    // The last segment is 5 pixels wide: thickened to the right instead.
    const gfx::Bitmap& image = Drawn();
    int32_t widest = 0;
    for (int32_t y = 225; y < 295; ++y) {
        int32_t run = 0;
        for (int32_t x = 5040; x < 5070; ++x) {
            run = image.Pixel(x, y) == kTargetColour ? run + 1 : 0;
            widest = std::max(widest, run);
        }
    }
    EXPECT_EQ(widest, 4);
}

} // namespace

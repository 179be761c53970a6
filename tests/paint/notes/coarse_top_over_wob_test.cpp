// A formation top's name on the one-inch log image, written where the WOB scale stands: read back
// from the image's pixels, the scale's texts stay whole and the name covers none of them.
#include <algorithm>
#include <string>
#include <vector>

#include "paint/image/LogImageDrawing.h"
#include "paint/notes/NotesFixture.h"
#include "support/readback/ColourGroups.h"

namespace {

constexpr gfx::Color kWobText = gfx::Rgb(0, 150, 200);
constexpr gfx::Color kWobLine = gfx::Rgb(90, 90, 250);
constexpr int32_t kFrom = 1000;
constexpr int32_t kTo = 1400;

class CoarseTopOverWob : public NotesTest {
protected:
    void SetUp() override
    {
        NotesTest::SetUp();
        request.scaleMode = 3;
        request.trackSwitches.fill(1);
        renderer.topsShown = true;
        renderer.colourTable[colour_item::kWob].colour = kWobText;
        renderer.colourPens[colour_item::kWob] = gfx::Pen{gfx::PenStyle::Solid, 1, kWobLine};
    }

    // The one-inch image of kFrom to kTo, as Save As Image draws it.
    gfx::Bitmap Image()
    {
        paint::PageRequest imageRequest = request;
        imageRequest.target = paint::PageTarget::Image;
        paint::LogImageDrawing drawing(renderer, imageRequest, {}, gasSystem);
        // The records before kFrom that the first row aggregates over, the interval and spare ones.
        std::vector<RECORD> read(static_cast<std::size_t>((kTo - kFrom) / 2 + 120));
        (void)store.ReadDepthRecords(read, store.dvwPath, (kFrom - store.startDepth) / 2 - 5,
                                     static_cast<int32_t>(read.size()) - 11);
        gfx::Bitmap image(drawing.Width(), renderer.logTopY + 42 * drawing.RowHeight(), gfx::kWhite);
        gfx::Canvas dc(image);
        const LogPainter::LogImageRows run{.records = read, .rows = 40, .from = kFrom, .to = kTo};
        (void)drawing.Draw(dc, run, false);
        return image;
    }
};

// The pixels of the image in the colour.
int32_t InkOf(const gfx::Bitmap& image, gfx::Color colour)
{
    int32_t ink = 0;
    for (int32_t y = 0; y < image.Height(); ++y)
        for (int32_t x = 0; x < image.Width(); ++x)
            ink += image.Pixel(x, y) == colour ? 1 : 0;
    return ink;
}

// Wherever a top falls on the image's rows, round its WOB scale too, its name leaves the scale's
// texts whole. The scale may give way to the top's line, texts and line together: wherever it
// stands, its texts keep all their ink.
TEST_F(CoarseTopOverWob, ATopsNameLeavesTheWobScalesTextsWhole)
{
    const gfx::Bitmap bare = Image();
    const gfx::Rect whole{0, 0, bare.Width(), bare.Height()};
    const std::vector<gfx::Rect> wobTexts = ColourGroups(bare, kWobText, whole, 2);
    ASSERT_GE(wobTexts.size(), 3u) << "0, WOB klb, 100";
    const int32_t wobInk = InkOf(bare, kWobText);
    for (int32_t depth = kFrom + 50; depth <= kTo - 50; depth += 5) {
        SCOPED_TRACE("top at " + std::to_string(depth));
        store.tops.clear();
        AddTop(depth, "Dunmore Shale");
        const gfx::Bitmap image = Image();
        EXPECT_EQ(ColourGroups(image, kWobText, whole, 2).size(), wobTexts.size());
        EXPECT_EQ(InkOf(image, kWobText), wobInk);
    }
}

// The rows of the image across the rate track, inside its edges, that a line of this colour fills.
std::vector<int32_t> LineRows(const gfx::Bitmap& image, const LogPainter& p, gfx::Color colour)
{
    const int32_t left = p.rateTrackX + p.charWidth;
    const int32_t right = p.depthTrackX - p.charWidth;
    std::vector<int32_t> rows;
    for (int32_t y = 0; y < image.Height(); ++y) {
        int32_t inked = 0;
        for (int32_t x = left; x < right; ++x)
            inked += image.Pixel(x, y) == colour ? 1 : 0;
        if (inked * 10 >= (right - left) * 9)
            rows.push_back(y);
    }
    return rows;
}

// A top whose line falls on the WOB scale's line, foot by foot across the scale: the scale gives
// way, its line whole on rows of its own, the top's line at the top's depth.
TEST_F(CoarseTopOverWob, TheWobScalesLineKeepsOffATopsLine)
{
    const std::vector<int32_t> bareLine = LineRows(Image(), renderer, kWobLine);
    ASSERT_FALSE(bareLine.empty()) << "the scale's line";
    for (int32_t depth = 1230; depth <= 1290; ++depth) {
        SCOPED_TRACE("top at " + std::to_string(depth));
        store.tops.clear();
        AddTop(depth, "Basal Sand");
        const gfx::Bitmap image = Image();
        const std::vector<int32_t> wob = LineRows(image, renderer, kWobLine);
        const std::vector<int32_t> top = LineRows(image, renderer, kTopTeal);
        ASSERT_EQ(wob.size(), bareLine.size()) << "the scale's line whole";
        ASSERT_FALSE(top.empty()) << "the top's line";
        for (const int32_t row : wob)
            EXPECT_TRUE(std::ranges::find(top, row) == top.end()) << "both lines on row " << row;
    }
}

} // namespace

// A formation top's name on the one-inch log image, written where the WOB scale stands: read back
// from the image's pixels, the scale's texts stay whole and the name covers none of them.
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

// Wherever a top falls on the image's rows, round its WOB scale too, its name leaves the scale's
// texts whole.
TEST_F(CoarseTopOverWob, ATopsNameLeavesTheWobScalesTextsWhole)
{
    const gfx::Bitmap bare = Image();
    const gfx::Rect whole{0, 0, bare.Width(), bare.Height()};
    const std::vector<gfx::Rect> wobTexts = ColourGroups(bare, kWobText, whole, 2);
    ASSERT_GE(wobTexts.size(), 3u) << "0, WOB klb, 100";
    for (int32_t depth = kFrom + 50; depth <= kTo - 50; depth += 5) {
        SCOPED_TRACE("top at " + std::to_string(depth));
        store.tops.clear();
        AddTop(depth, "Dunmore Shale");
        const gfx::Bitmap image = Image();
        int32_t covered = 0;
        for (const gfx::Rect& text : wobTexts)
            for (int32_t y = text.top; y < text.bottom; ++y)
                for (int32_t x = text.left; x < text.right; ++x) {
                    const bool wasText = bare.Pixel(x, y) == kWobText;
                    const gfx::Color now = image.Pixel(x, y);
                    // The top's own line may cross the scale; its name may not.
                    if (now == kRed || (wasText && now == gfx::kWhite))
                        ++covered;
                }
        EXPECT_EQ(covered, 0);
    }
}

} // namespace

// The short reports drawn on the screen's log leave their boxes for the mouse with the frame,
// not in the renderer they read the page from.
#include "ReportsFixture.h"

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"

namespace {

class ShortReportHitsTest : public ReportsFixture {
protected:
    static constexpr int32_t kRowHeight = 12;
    static constexpr int32_t kTopDepth = 900;

    void SetUp() override
    {
        store.startDepth = 0;
        store.currentDepth = 3000;
        renderer.visibleBottomY = 768;
        renderer.rowHeight = kRowHeight;
    }

    void Draw(int32_t topDepth = kTopDepth)
    {
        gfx::Canvas dc(page);
        host.DrawShortReports(dc, topDepth, 0, kRowHeight, 0, 0);
    }

    gfx::Bitmap page{1024, 768, gfx::kWhite};
};

TEST_F(ShortReportHitsTest, TheFrameIsHandedEachDrawnBlockWithItsTwoRowGrabBand)
{
    WriteShortReports({ShortReport(1000, "25"), ShortReport(1040, "30")});
    host.LoadShortReports();
    // What the renderer's last page left for the mouse is not the reports' to change.
    renderer.hits.mechanicalReportCount = 7;
    renderer.hits.mudReportCount = 7;

    Draw();

    ASSERT_EQ(frame.placings, 1);
    const ShortReportHits::Blocks& mechanical = frame.placed.mechanical;
    ASSERT_EQ(mechanical.count, 2);
    EXPECT_LT(mechanical.boxes[0].bottom, mechanical.boxes[1].bottom)
        << "the deeper report's block stands lower";
    for (int i = 0; i < 2; ++i) {
        const gfx::Rect& box = mechanical.boxes[static_cast<std::size_t>(i)];
        EXPECT_FALSE(box.IsEmpty()) << i;
        EXPECT_EQ(mechanical.handles[static_cast<std::size_t>(i)],
                  (gfx::Rect{box.left, box.top, box.right, box.top + 2 * kRowHeight}))
            << i;
    }
    EXPECT_EQ(renderer.hits.mechanicalReportCount, 7);
    EXPECT_EQ(renderer.hits.mudReportCount, 7);
}

TEST_F(ShortReportHitsTest, ADrawingWithoutReportsOnThePageHandsNoBlocks)
{
    WriteShortReports({ShortReport(1000, "25")});
    host.LoadShortReports();
    Draw();
    ASSERT_EQ(frame.placed.mechanical.count, 1);

    // The log scrolled below the report: the next drawing clears what the last one left.
    Draw(1100);
    EXPECT_EQ(frame.placings, 2);
    EXPECT_EQ(frame.placed.mechanical.count, 0);
    EXPECT_EQ(frame.placed.mud.count, 0);
}

TEST_F(ShortReportHitsTest, MeasuringTheBlocksHandsTheFrameNothing)
{
    WriteShortReports({ShortReport(1000, "25"), ShortReport(1040, "30")});
    host.LoadShortReports();
    gfx::Canvas dc(page);

    const std::vector<gfx::Rect> boxes =
        host.ShortReportBoxes(dc, kTopDepth, 0, kRowHeight, 0);

    EXPECT_FALSE(boxes.empty());
    EXPECT_EQ(frame.placings, 0) << "what the mouse finds is the last drawing's";
}

} // namespace

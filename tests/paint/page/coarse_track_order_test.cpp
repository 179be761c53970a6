// The compressed pages draw their tracks in one order: what covers what on the screen's page
// covers it on the log image too.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "paint/RendererFixture.h"
#include "paint/image/LogImageDrawing.h"
#include "support/painting/DisplayOptionsChange.h"

namespace {

constexpr gfx::Color kCustomBlue = gfx::Rgb(0, 0, 230);
constexpr gfx::Color kMemoRed = gfx::Rgb(230, 0, 0);

// A layer that fills the same box of the rows at its slot: rows 2 to 4 of its run, over x 300
// to 340; it keeps where the box stood.
class BoxLayer final : public paint::LogLayer {
public:
    BoxLayer(paint::LayerSlot slot, gfx::Color colour) : slot_(slot), colour_(colour) {}
    paint::LayerSlot Slot() const override { return slot_; }
    void Draw(gfx::Canvas& dc, const paint::LayerRows& rows) override
    {
        box = {300, rows.y + 2 * rows.rowHeight, 340, rows.y + 4 * rows.rowHeight};
        dc.FillRect(box, gfx::Brush::Solid(colour_));
    }

    gfx::Rect box{};

private:
    paint::LayerSlot slot_;
    gfx::Color colour_;
};

// The one-inch (3) and two-inch (4) scales.
class CoarseTrackOrder : public RendererTest, public ::testing::WithParamInterface<int> {
protected:
    CoarseTrackOrder()
    {
        OpenWell(3000);
        ChangeDisplayOptions(renderer, [&](paint::DisplayOptions& o) { o.customTracksOn = true; });
        request.scaleMode = GetParam();
        SetBlockSizes();
    }

    gfx::Color BoxMiddle(const gfx::Bitmap& image) const
    {
        const gfx::Rect& box = memos.box;
        return image.Pixel((box.left + box.right) / 2, (box.top + box.bottom) / 2);
    }

    BoxLayer custom{paint::LayerSlot::CustomTracks, kCustomBlue};
    BoxLayer memos{paint::LayerSlot::Memos, kMemoRed};
    std::array<paint::LogLayer*, 2> layers{&custom, &memos};
};

TEST_P(CoarseTrackOrder, TheMemosCoverTheCustomTracksOnTheScreenAndOnTheLogImage)
{
    (void)PaintAt(1000, layers);
    ASSERT_NE(memos.box, gfx::Rect{}) << "the screen drew no memos";
    ASSERT_NE(custom.box, gfx::Rect{}) << "the screen drew no custom tracks";
    EXPECT_EQ(BoxMiddle(page), kMemoRed) << "screen";

    custom.box = memos.box = {};
    paint::PageRequest imageRequest = request;
    imageRequest.target = paint::PageTarget::Image;
    paint::LogImageDrawing drawing(renderer, imageRequest, layers, gasSystem);
    const int32_t from = 1000;
    const int32_t to = 1400;
    // The records before From that the first row aggregates over (5 at mode 3, 3 at mode 4),
    // the interval and spare ones.
    const int32_t before = GetParam() == 3 ? 5 : 3;
    std::vector<RECORD> records(static_cast<std::size_t>((to - from) / 2 + 120));
    (void)store.ReadDepthRecords(records, store.dvwPath, (from - store.startDepth) / 2 - before,
                                 static_cast<int32_t>(records.size()) - 11);
    gfx::Bitmap image(drawing.Width(), 60 * drawing.RowHeight(), gfx::kWhite);
    {
        gfx::Canvas dc(image);
        const LogPainter::LogImageRows run{.records = records, .rows = 40, .from = from, .to = to};
        (void)drawing.Draw(dc, run, false);
    }
    ASSERT_NE(memos.box, gfx::Rect{}) << "the log image drew no memos";
    ASSERT_NE(custom.box, gfx::Rect{}) << "the log image drew no custom tracks";
    EXPECT_EQ(BoxMiddle(image), kMemoRed) << "log image";
}

INSTANTIATE_TEST_SUITE_P(CompressedScales, CoarseTrackOrder, ::testing::Values(3, 4));

} // namespace

/*
 * Compares the log row that drilling draws at once with the row a full paint draws, and checks
 * that the log scrolls when the new row would lie too low. StartDrilling paints the page once
 * before any foot, then the tests drill feet and read the live image back through ClientScreen.
 * Pixels of the rate colour inside the rate track stand for the curve.
 */
#include <gtest/gtest.h>

#include "DrillingFixture.h"
#include "PanelSurface.h"
#include "app/view/ClientScreen.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "support/ColumnTexts.h"

namespace {

class LiveRow : public DrillingFixture {
protected:
    void StartDrilling()
    {
        Open(MakeWell("well", WELLSETTINGS{}));
        window_->surface = &surface_;
        window_->clientSize = {1024, 768};
        window_->CmDrilling();
        window_->scaleMode = 1;
        window_->windowTopDepth = kEnd - 40;
        // The first paint comes before any foot: the live rows carry its curve on.
        gfx::Bitmap first(1024, 768, gfx::kWhite);
        gfx::Canvas dc(first);
        window_->Paint(dc, true, gfx::Rect{0, 0, 1024, 768});
    }

    // A row covers two feet, and the depth two feet below windowTopDepth lies on the first one.
    // With the top at kEnd - 40, depth kEnd + 2 gives (42 - 2) / 2 = 20 rows below logTopY.
    int32_t RowY(int32_t depth) const
    {
        return window_->logTopY + (depth - window_->windowTopDepth - 2) / 2 * window_->rowHeight;
    }

    PanelSurface surface_;
};

// The curve of the row drawn live lies where the next paint draws it, but under the scale labels
// that paint writes there.
TEST_F(LiveRow, TheNextPaintDrawsTheRateRowAsItWasDrawnLive)
{
    StartDrilling();
    DrillFoot(90);
    DrillFoot(300);

    const gfx::Bitmap& live = ClientScreen::Of(surface_.Widget()).Image();
    ASSERT_FALSE(live.IsNull()) << "the even foot's row was drawn at once";

    gfx::Bitmap page(1024, 768, gfx::kWhite);
    {
        // The canvas ends with this block, before the page's pixels are read.
        gfx::Canvas dc(page);
        window_->Paint(dc, true, gfx::Rect{0, 0, 1024, 768});
    }
    const int32_t y = RowY(kEnd + 2);
    int compared = 0;
    for (int32_t row = y; row < y + window_->rowHeight; ++row) {
        for (int32_t x = window_->rateTrackX; x < window_->depthTrackX; ++x) {
            // Only pixels the live row drew in the rate colour are compared, and those beside the
            // column's texts are left out because the full paint writes its labels there.
            if (live.Pixel(x, row) != window_->colourTable[colour_item::kRates].colour ||
                BesideColumnText(*window_, x, row))
                continue;
            ++compared;
            EXPECT_EQ(page.Pixel(x, row), live.Pixel(x, row)) << x << "," << row;
        }
    }
    // Without this check the test would pass on a live image that holds no curve at all.
    EXPECT_GT(compared, 0) << "the live row drew the rate curve";
}

TEST_F(LiveRow, ARowNearTheBottomScrollsTheLogInstead)
{
    StartDrilling();
    // Puts depth kEnd + 2 on the last whole row above 768. With n rows fitting, the top is kEnd -
    // 2n + 2, and RowY's formula then gives (2n - 2) / 2 = n - 1 rows below the first.
    window_->windowTopDepth = kEnd - 2 * ((768 - window_->logTopY) / window_->rowHeight) + 2;
    const int before = surface_.invalidations;
    DrillFoot();
    DrillFoot();
    EXPECT_EQ(window_->windowTopDepth, kEnd + 2 - window_->windowTopOffset);
    EXPECT_GT(surface_.invalidations, before);
    // Only the status lines above the log were drawn live.
    const gfx::Bitmap& live = ClientScreen::Of(surface_.Widget()).Image();
    const gfx::Color rates = window_->colourTable[colour_item::kRates].colour;
    for (int32_t y = window_->logTopY; y < live.Height(); ++y)
        for (int32_t x = window_->rateTrackX; x < window_->depthTrackX; ++x)
            ASSERT_NE(live.Pixel(x, y), rates) << x << "," << y;
}

} // namespace

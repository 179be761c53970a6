// Showing and hiding the custom tracks from the quick-view bar on a real log view: the log comes
// back with the curves it showed before.
#include <gtest/gtest.h>

#include <QWidget>

#include "app/LogWindow.h"
#include "app/dialogs/QBTNDLG.h"
#include "app/view/LogView.h"
#include "support/painting/CustomTrackLayouts.h"
#include "support/painting/LogViewFixture.h"
#include "support/wells/WellBuilder.h"

namespace {

// A standard-profile well whose records carry a total gas and no components: only the measured
// total (the "HW" curve) puts a line into the gas track.
class CustomTracksToggleTest : public LogViewFixture {
protected:
    CustomTracksToggleTest() : LogViewFixture(900) {}

    struct TotalGasTrace {
        int32_t x = 0;        // where the last row left the total-gas curve
        int blackPixels = 0;  // of the curve's dashed line, over the log rows
    };

    LogWindow& Window()
    {
        WellBuilder well(1000, 2000);
        for (int32_t depth = 1000; depth <= 2000; depth += 2)
            well.Gas(depth, 100);
        WindowOn(well.Write(temp_, "wells/well"), {1600, 900}, 1500);
        window_->quickViewBar = std::make_unique<QBTNDLG>(*window_, 62, 1);
        window_->quickViewBar->Create();
        return *window_;
    }

    TotalGasTrace Trace()
    {
        const gfx::Bitmap page = Render();
        TotalGasTrace trace;
        trace.x = window_->gasCurveEnds[0];
        for (int32_t y = window_->logRect.top; y < window_->logRect.bottom; ++y)
            for (int32_t x = trace.x; x <= trace.x + 2; ++x)
                if (page.Pixel(x, y) == 0u)
                    ++trace.blackPixels;
        return trace;
    }
};

TEST_F(CustomTracksToggleTest, HidingTheCustomTracksKeepsTheTotalGasCurve)
{
    LogWindow& w = Window();
    const TotalGasTrace before = Trace();
    ASSERT_GT(before.x, w.gasTrackX) << "the total gas is drawn before the toggle";
    ASSERT_GT(before.blackPixels, 100);

    w.quickViewBar->Press(QBTNDLG::kCustomTracks);
    EXPECT_TRUE(w.hotWireTotal) << "shown";
    w.quickViewBar->Press(QBTNDLG::kCustomTracks);
    ASSERT_FALSE(w.Options().customTracksOn);

    const TotalGasTrace after = Trace();
    EXPECT_EQ(after.x, before.x);
    // The log keeps five rows free below it now, so a few rows fewer carry the line.
    EXPECT_GT(after.blackPixels, before.blackPixels * 3 / 4);
    // The compressed scales lay the log out again too.
    w.quickViewBar->Press(QBTNDLG::kTwoInch);
    EXPECT_TRUE(w.hotWireTotal) << "2 inch";
}

// The lowest inked pixel of a column of the page, at or above the bottom given.
int32_t LowestInk(const gfx::Bitmap& page, int32_t x, int32_t bottom)
{
    for (int32_t y = bottom; y > 0; --y)
        if (page.Pixel(x, y) != gfx::kWhite)
            return y;
    return 0;
}

// Shown from the bar, the custom tracks end where the log tracks end, in a short window and a
// tall one, as they do after the custom track setup has laid them out.
TEST_F(CustomTracksToggleTest, ShownCustomTracksEndWithTheLogTracks)
{
    for (const int32_t height : {600, 900, 1200}) {
        SCOPED_TRACE(height);
        WellBuilder well(1000, 3000);
        WindowOn(well.Write(temp_, "wells/well"), {1600, height}, 1500);
        LogWindow& w = *window_;
        w.quickViewBar = std::make_unique<QBTNDLG>(w, 62, 1);
        w.quickViewBar->Create();
        CUSTOMDATA layoutWriter(w, w.PageGeometry(), 0);
        ASSERT_EQ(layoutWriter.WriteLayout(CustomLayout({CustomTrack(10, 10)})), 1);

        w.quickViewBar->Press(QBTNDLG::kCustomTracks);
        ASSERT_TRUE(w.Options().customTracksOn);
        const gfx::Bitmap page = Render();
        const CUSTOMTRACKENTRY& track = w.screenCustomData->screenTrack[0];
        ASSERT_GT(track.xRight, track.xLeft);
        const int32_t bottom = page.Height() - 1;
        const int32_t customFoot = LowestInk(page, track.xLeft - w.horizontalOffset, bottom);
        // The lithology column's left edge runs down every log row.
        const int32_t logFoot = LowestInk(page, w.lithologyTrackX - w.horizontalOffset, bottom);
        EXPECT_GT(logFoot, w.logTopY + 10 * w.rowHeight);
        EXPECT_NEAR(customFoot, logFoot, 2);
        w.quickViewBar.reset();
    }
}

} // namespace

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>

#include "app/acquisition/drilling/DrillingFixture.h"
#include "app/acquisition/drilling/PanelSurface.h"
#include "app/view/ClientScreen.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "support/painting/RedrawnRows.h"

namespace {

class LiveRow : public DrillingFixture {
protected:
    void StartDrilling(int32_t end = kEnd)
    {
        Open(MakeWell("well", WELLSETTINGS{}, end));
        window_->surface = &surface_;
        window_->clientSize = {1024, 768};
        window_->CmDrilling();
        window_->scaleMode = 1;
        window_->windowTopDepth = end - 40;
        // The first paint comes before any foot: the live rows carry its curve on.
        gfx::Bitmap first(1024, 768, gfx::kWhite);
        gfx::Canvas dc(first);
        window_->Paint(dc, true, gfx::Rect{0, 0, 1024, 768});
    }

    // The page painted onto what the window shows, as the view paints it: rows drawn live go
    // over it.
    void ShowPage()
    {
        window_->DrawOnClient(
            [this](gfx::Canvas& dc) { window_->Paint(dc, true, gfx::Rect{0, 0, 1024, 768}); });
    }

    int32_t RowY(int32_t depth) const
    {
        return window_->logTopY + (depth - window_->windowTopDepth - 2) / 2 * window_->rowHeight;
    }

    PanelSurface surface_;
};

// Rows logged one after the other over a page, each drawn at once; then the next paint of the
// same window into a bitmap of its own.
struct LoggedRows {
    const char* what;
    int32_t end;                          // the well's depth when drilling starts
    int feet;
    int32_t secondsPerFoot;
};

void PrintTo(const LoggedRows& c, std::ostream* os)
{
    *os << c.what;
}

class LoggedRowsTest : public LiveRow, public ::testing::WithParamInterface<LoggedRows> {};

// The rows drawn live are what the next paint draws there, pixel for pixel across the rate
// track: the labels and numbers the page writes over them stand whole, the curve passes under
// them, and no box of a text holds a pixel of the curve.
TEST_P(LoggedRowsTest, AreDrawnAsTheNextPaintDrawsThem)
{
    const LoggedRows& c = GetParam();
    constexpr gfx::Color kCurve = gfx::Rgb(255, 0, 255);
    StartDrilling(c.end);
    // The curve alone has this colour; the rate labels keep the rate colour of the table.
    window_->colourPens[colour_item::kRates] = gfx::Pen{gfx::PenStyle::Solid, 2, kCurve};
    // Live rows leave the weight on bit to the next paint.
    window_->TakeOptions(window_->Options().WithSwitch(LogPainter::kSwitchWob, 0));
    ShowPage();
    // The step into the first row runs along its top edge.
    const int32_t firstRowY = RowY(c.end + 2) - window_->rowHeight / 2;
    for (int foot = 0; foot < c.feet; ++foot)
        DrillFoot(c.secondsPerFoot);
    const int32_t bottom = RowY(window_->currentDepth) + window_->rowHeight;

    const gfx::Bitmap& live = ClientScreen::Of(surface_.Widget()).Image();
    ASSERT_FALSE(live.IsNull()) << "the rows were drawn at once";
    gfx::Bitmap page(1024, 768, gfx::kWhite);
    {
        gfx::Canvas dc(page);
        window_->Paint(dc, true, gfx::Rect{0, 0, 1024, 768});
    }
    const RedrawnRows rows =
        ReadRedrawnRows(*window_, live, page, kCurve, firstRowY, bottom);
    EXPECT_GT(rows.curve, 0) << "the rows drew the rate curve";
    EXPECT_EQ(rows.differing, 0);
    EXPECT_GT(rows.textsOver, 0) << "the page writes over the rows drawn live";
    EXPECT_EQ(rows.curveInTexts, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Labels, LoggedRowsTest,
    ::testing::Values(
        // 2 min/ft runs down the rate track through the scale label "2" of 5010.
        LoggedRows{"the scale labels of a label row", 5000, 10, 120},
        // Slow feet run along the numbers at the track's right end.
        LoggedRows{"a fifty-foot number", 5040, 10, 396},
        LoggedRows{"a hundred-foot number in its box", 5090, 10, 396}),
    [](const ::testing::TestParamInfo<LoggedRows>& info) {
        std::string name = info.param.what;
        std::replace_if(name.begin(), name.end(), [](char ch) { return !std::isalnum(ch); }, '_');
        return name;
    });

TEST_F(LiveRow, ARowNearTheBottomScrollsTheLogInstead)
{
    StartDrilling();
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

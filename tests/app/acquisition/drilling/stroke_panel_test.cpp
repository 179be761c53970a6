// The stroke counter's panel as the window draws it: the red notice of a pump that runs but is
// not counted, with its click zone, and the panel over the header's colours.
#include <gtest/gtest.h>

#include "app/view/ClientScreen.h"
#include "app/acquisition/drilling/LagFixture.h"
#include "app/acquisition/drilling/PanelSurface.h"

namespace {

// Drilling over 1000..5000 ft shown on a surface, with the counter made by hand; pump 1 on the
// hole with 0.1 bbl a stroke, pump 2 off it.
class StrokePanelPixels : public LagFixture {
protected:
    void SetUp() override
    {
        StartDrillingWell(1000, 5000, 30);
        window_->surface = &surface_;
        LAGTABLE& lag = Drilling().lagData;
        SetLagValue(lag, lag_field::kPump1BarrelsPerStroke, 0.1f);
        SetLagValue(lag, lag_field::kPump2BarrelsPerStroke, 0.2f);
        SetLagValue(lag, lag_field::kPumpEfficiency, 1.0f);
        lag.pumpOnHole[0] = 1;
        Clock().strokes = std::make_unique<STROKES>(window_->acquisition);
        Counter().LoadLagData(true);
    }
    void TearDown() override { window_->surface = nullptr; }

    STROKES& Counter() { return *Clock().strokes; }

    bool RedInside(const gfx::Rect& zone)
    {
        const gfx::Bitmap& shown = ClientScreen::Of(surface_.Widget()).Image();
        for (int32_t y = zone.top; y <= zone.bottom; ++y)
            for (int32_t x = zone.left; x < zone.right; ++x)
                if (shown.Pixel(x, y) == gfx::kRed)
                    return true;
        return false;
    }

    PanelSurface surface_;
};

TEST_F(StrokePanelPixels, ARunningPumpNotOnTheHoleGetsTheRedNoticeAndItsClickZone)
{
    window_->acquisition.strokesFromWits = 1;
    Drilling().witsRecord.pumpSpm[0] = 60;
    Drilling().witsRecord.pumpSpm[1] = 45;
    Counter().ShowPanel();

    const gfx::Rect zone = window_->acquisition.pumpNoticeZone;
    ASSERT_NE(zone.left, 0);
    EXPECT_EQ(zone.right - zone.left, 350);
    EXPECT_EQ(zone.bottom - zone.top, 21);
    EXPECT_TRUE(RedInside(zone));
    EXPECT_FLOAT_EQ(Counter().totalStrokesPerMinute, 60) << "only pumps on the hole add up";

    window_->EvLButtonDown(0, gfx::Point{zone.right, zone.top});
    window_->EvLButtonDown(0, gfx::Point{zone.left + 5, zone.bottom});
    EXPECT_TRUE(boxes_.Boxes().empty());
    window_->EvLButtonDown(0, gfx::Point{zone.left + 5, zone.bottom - 1});
    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    EXPECT_EQ(boxes_.Boxes()[0].caption, "Lag Information");
    EXPECT_EQ(boxes_.Boxes()[0].text.rfind("PUMP 2 IS RUNNING, BUT IS NOT\n", 0), 0u);
}

TEST_F(StrokePanelPixels, ThePanelStandsOnTheHeaderBackgroundWhileTheHeaderTextIsOpaque)
{
    constexpr gfx::Color kBackground = gfx::Rgb(0, 200, 200);
    window_->colourTable[colour_item::kHeaderBackground].colour = kBackground;
    for (const uint8_t transparent : {0, 1}) {
        SCOPED_TRACE(transparent);
        window_->colourTable[colour_item::kHeaderText].textTransparent = transparent;
        Counter().ShowPanel();

        // The first pump line, its text on its bottom edge: each drawing covers the last.
        const gfx::Bitmap& shown = ClientScreen::Of(surface_.Widget()).Image();
        const int32_t bottom = window_->rowHeight * 13 / 2;
        int background = 0;
        for (int32_t y = bottom - window_->rowHeight; y < bottom; ++y)
            for (int32_t x = Counter().panelX; x < Counter().panelX + 200; ++x)
                background += shown.Pixel(x, y) == kBackground;
        EXPECT_EQ(background > 0, transparent == 0);
    }
}

} // namespace

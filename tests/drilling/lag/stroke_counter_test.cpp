#include <gtest/gtest.h>

#include "LagFixture.h"
#include "app/view/ClientScreen.h"
#include "wits/Wits.h"

namespace {


// Drilling over 1000..5000 ft with the counter made by hand; pump 1 on the hole with 0.1 bbl a
// stroke, pump 2 off it.
class StrokeCounter : public LagFixture {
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

    // The clock moves on by ms, then the pump's pulse comes in and the tick counts it.
    void PulseAfter(int64_t ms, int pump = 0)
    {
        clock_.Advance(ms);
        Drilling().pumpStrokePulse[static_cast<std::size_t>(pump)] = 1;
        Counter().CountPumpStrokes();
    }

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

TEST_F(StrokeCounter, SpmAveragesFiveSamplesWithThePreviousValue)
{
    Counter().spmSamples[0].fill(50);

    PulseAfter(1200);
    EXPECT_EQ(Counter().spm[0], 41) << "(0 + 250) / 6";
    PulseAfter(1200);
    EXPECT_EQ(Counter().spm[0], 48) << "(41 + 250) / 6";

    PulseAfter(12000);
    EXPECT_EQ(Counter().spm[0], 0) << "a pump quiet for 10 s has stopped";
    EXPECT_EQ(Counter().pumpStrokes[0], 3) << "the late stroke still counts";
    EXPECT_EQ(Counter().spmSamples[0][2], 50) << "and adds no sample";
    EXPECT_FLOAT_EQ(Counter().cumulativeStrokes, 3);
    EXPECT_NEAR(Counter().cumulativePumpedVolume, 0.3, 1e-5);
}

TEST_F(StrokeCounter, APumpNotOnTheHoleCountsOnlyItsOwnStrokes)
{
    PulseAfter(1000, 1);
    PulseAfter(1000, 1);
    EXPECT_EQ(Counter().pumpStrokes[1], 2);
    EXPECT_FLOAT_EQ(Counter().cumulativeStrokes, 0);
    EXPECT_FLOAT_EQ(Counter().cumulativePumpedVolume, 0);
    EXPECT_FLOAT_EQ(Counter().pumpBarrels[1], 0);
}

TEST_F(StrokeCounter, WitsStrokeFlagsAreTakenOncePerTick)
{
    window_->acquisition.witsLink = std::make_unique<Wits>(*window_);
    window_->acquisition.strokesFromWits = 1;
    window_->acquisition.witsStrokeFlags[0] = 1;
    window_->acquisition.witsStrokeFlags[2] = 1;
    Counter().CountPumpStrokes();
    Counter().CountPumpStrokes();
    EXPECT_EQ(Counter().pumpStrokes[0], 1);
    EXPECT_EQ(Counter().pumpStrokes[1], 0);
    EXPECT_EQ(Counter().pumpStrokes[2], 1);
    EXPECT_EQ(window_->acquisition.witsStrokeFlags[0].load(), 0);
}

TEST_F(StrokeCounter, ARunningPumpNotOnTheHoleGetsTheRedNoticeAndItsClickZone)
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

TEST_F(StrokeCounter, ThePanelStandsOnTheHeaderBackgroundWhileTheHeaderTextIsOpaque)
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

struct FilledSlot {
    std::size_t slot;
    int32_t depth;
    float pumpedWhenDrilled;
};

struct SearchCase {
    const char* what;
    int32_t currentDepth;
    int32_t ringIndex;
    std::vector<FilledSlot> filled; // each with 100 bbl of annulus
    float pumped;
    int32_t maxGasDepth;
    int32_t lagDepth;
};

TEST_F(StrokeCounter, TheLagDepthIsTheDeepestFootWithItsAnnularVolumePumpedBehindIt)
{
    const SearchCase cases[] = {
        {"newest qualifying slot", 5000, 3, {{0, 4990, 10}, {1, 4992, 20}, {2, 4994, 30}}, 125, 0,
         4992},
        {"wrapped past entry 0", 6000, 1, {{0, 5999, 30}, {1999, 5998, 20}}, 125, 0, 5998},
        {"not wrapped: entry 0 ends it", 1500, 1, {{0, 1499, 30}, {1999, 1498, 20}}, 125, 0, 1500},
        {"none: the deepest gas", 5000, 1, {{0, 4990, 30}}, 50, 4200, 4200},
        {"none: the current depth", 5000, 1, {{0, 4990, 30}}, 50, 1020, 5000},
    };
    Driller& d = Drilling();
    for (const SearchCase& c : cases) {
        d.ZeroLagRings();
        d.lagDepth = 0;
        d.ringIndex = c.ringIndex;
        for (const FilledSlot& f : c.filled) {
            d.depthRing[f.slot] = f.depth;
            d.pumpedVolumeRing[f.slot] = f.pumpedWhenDrilled;
            d.annularVolumeRing[f.slot] = 100;
        }
        window_->currentDepth = c.currentDepth;
        window_->maxGasDepth = c.maxGasDepth;
        Counter().cumulativePumpedVolume = c.pumped;

        Counter().UpdateLagDepth(true);
        EXPECT_EQ(d.lagDepth, c.lagDepth) << c.what;
    }
}

TEST_F(StrokeCounter, TheBottomsUpCountEndsWhenTheLagStrokesArePumped)
{
    Counter().lagStrokes = 3;
    Counter().annularVolume = 0.3f;
    Counter().ToggleBottomsUpCount();
    PulseAfter(1000);
    PulseAfter(1000);
    EXPECT_TRUE(Counter().bottomsUpCounting);
    EXPECT_EQ(Counter().bottomsUpStrokes, 2);
    EXPECT_FALSE(Alarms().Condition(LogAlarm::kBottomsUp));

    PulseAfter(1000);
    EXPECT_FALSE(Counter().bottomsUpCounting);
    EXPECT_EQ(Counter().bottomsUpStrokes, 0);
    EXPECT_EQ(Counter().bottomsUpTime, "12:30 PM");
    EXPECT_TRUE(Alarms().Condition(LogAlarm::kBottomsUp)) << "the lag strokes equal the count";

    Counter().ToggleBottomsUpCount();
    Counter().ToggleBottomsUpCount();
    EXPECT_FALSE(Counter().bottomsUpCounting) << "the button stops a running count";
}

TEST_F(StrokeCounter, TheSwitchMakesAndDeletesTheCounterThroughTheClock)
{
    Clock().strokes.reset();
    window_->acquisition.ToggleLagByStrokes();
    ASSERT_TRUE(Clock().strokes);
    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    EXPECT_EQ(boxes_.Boxes()[0].caption, "Error") << "no lag strokes in the lag data yet";
    EXPECT_GT(surface_.invalidations, 0);

    window_->acquisition.ToggleLagByStrokes();
    EXPECT_FALSE(Clock().strokes);

    window_->CmDrilling();
    ASSERT_FALSE(window_->drillingMode);
    const int beeps = boxes_.Beeps();
    window_->acquisition.ToggleLagByStrokes();
    EXPECT_EQ(boxes_.Beeps(), beeps + 1);
}

} // namespace

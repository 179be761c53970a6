// A site profile with no layout of its own shows the standard log on the window: read back from
// a real log view, the rate curve runs in a rate track left of the depth column, the gas curve
// in a gas track right of the lithology, and the depth numbers stand between them.
#include <string>

#include "support/painting/LogViewFixture.h"

namespace {

constexpr gfx::Color kStandardRateCurve = gfx::Rgb(0, 170, 60);
constexpr gfx::Color kStandardTotalGasCurve = gfx::Rgb(200, 0, 200);

class ProfileWithoutLayout : public LogViewFixture {
protected:
    ProfileWithoutLayout() : LogViewFixture(900) {}

    // The demo well under the profile, its rate and total gas curves each in a colour of its own.
    LogWindow& Open(uint16_t profile)
    {
        LogWindow& w = Window();
        EXPECT_EQ(w.MakeSampleWell(WellPath("DEMO.dvw"), 3000), 1);
        w.siteProfile = profile;
        w.OpenWell(WellPath("DEMO.dvw"));
        w.EvSize(LogWindow::kSizeRestored, {1600, 900});
        view_->resize(1600, 900);
        w.windowTopDepth = 2400;
        w.colourPens[colour_item::kRates] = gfx::Pen{gfx::PenStyle::Solid, 1, kStandardRateCurve};
        w.colourPens[colour_item::kTotalGas] = gfx::Pen{gfx::PenStyle::Solid, 1, kStandardTotalGasCurve};
        return w;
    }

    static int Count(const gfx::Bitmap& page, const gfx::Rect& band, gfx::Color colour)
    {
        int n = 0;
        for (int32_t y = band.top; y < band.bottom && y < page.Height(); ++y)
            for (int32_t x = std::max(band.left, 0); x < band.right && x < page.Width(); ++x)
                n += page.Pixel(x, y) == colour ? 1 : 0;
        return n;
    }
};

TEST_F(ProfileWithoutLayout, TheWindowShowsRateDepthsAndGasAsTheStandardProfileDoes)
{
    for (const uint16_t profile : {uint16_t{1}, uint16_t{8}, uint16_t{60}, uint16_t{200}}) {
        SCOPED_TRACE(profile);
        LogWindow& w = Open(profile);
        const gfx::Bitmap page = Render();
        const int32_t top = w.logTopY + 2 * w.rowHeight;
        const int32_t bottom = w.visibleBottomY - w.rowHeight;
        ASSERT_GT(w.depthTrackX, w.rateTrackX);
        ASSERT_GT(w.gasTrackX, w.lithologyTrackX);
        EXPECT_GT(Count(page, {w.rateTrackX, top, w.depthTrackX, bottom}, kStandardRateCurve), 200)
            << "the rate curve in its track";
        EXPECT_GT(Count(page, {w.gasTrackX, top, w.gasTrackRight, bottom}, kStandardTotalGasCurve), 200)
            << "the gas curve in its track";
        // The depth numbers are written in black between the rate track and the lithology.
        EXPECT_GT(Count(page, {w.depthTrackX - 6 * w.charWidth, top, w.lithologyTrackX, bottom},
                        gfx::kBlack),
                  50)
            << "depth numbers";
    }
}

} // namespace

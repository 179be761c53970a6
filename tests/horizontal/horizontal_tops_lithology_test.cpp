// The tops' lithology overlay on the horizontal view: blocks hanging from each traced top line in
// the top's lithology colour, read back from the image under the mask pen.
#include "horizontal/HorizontalTopsFixture.h"
#include "platform/gfx/PixelProbe.h"

namespace {

const gfx::Color kTopRed = gfx::Rgb(200, 0, 0);
const gfx::Color kShale = gfx::Rgb(216, 216, 216);
constexpr uint16_t kShaleLithology = 3;

class TopsLithology : public HorizontalTopsTest {
protected:
    static TOPSEX ShaleTop(int32_t zone, float thickness)
    {
        TOPSEX top = Top("A", 10000, 8050, kTopRed);
        top.patternIndex = kShaleLithology;
        top.targetZoneWidth = zone;
        top.thickness = thickness;
        return top;
    }
    // The top's traced y at an image x.
    int32_t TracedY(int32_t x) const
    {
        return view->topTraces[0].At(static_cast<std::size_t>(x - view->leftMargin)).y;
    }
};

TEST_F(TopsLithology, TheOverlayReplacesTheTargetZonesSecondLine)
{
    for (const int overlay : {0, 1}) {
        SCOPED_TRACE(overlay);
        Arrange();
        view->settings.drawLithologyOverlay = overlay;
        DrawTops({ShaleTop(20, 0)});
        const gfx::Bitmap& image = Drawn();
        bool zoneLine = false;
        for (int32_t y = PlotY(8070) - 1; y <= PlotY(8070) + 1; ++y)
            zoneLine = zoneLine || image.Pixel(6000, y) == kTopRed;
        EXPECT_EQ(zoneLine, overlay == 0);
    }
}

struct BlockCase {
    const char* name;
    int32_t zone;
    float thickness;
    int32_t heightFeet;
};

TEST_F(TopsLithology, BlocksHangFromTheTraceDownTheTopsThickness)
{
    const BlockCase cases[] = {
        {"target zone", 20, 15, 20},
        {"thickness to the next top", 0, 15, 15},
        {"no thickness", 0, 0, 30},
    };
    for (const BlockCase& c : cases) {
        SCOPED_TRACE(c.name);
        Arrange();
        view->settings.drawLithologyOverlay = 1;
        DrawTops({ShaleTop(c.zone, c.thickness)});
        ASSERT_EQ(view->DrawTopsLithology(), 1);
        const gfx::Bitmap& image = Drawn();

        const int32_t x = 5060;                // inside the first block, left of its figure
        const int32_t y = TracedY(x);
        ASSERT_NEAR(y, 200, 1);
        const int32_t bottom = y + c.heightFeet * 2;
        EXPECT_EQ(image.Pixel(x, y + 5), kShale);
        EXPECT_EQ(image.Pixel(x, bottom - 2), kShale);
        EXPECT_EQ(image.Pixel(x, bottom + 2), gfx::kWhite);
        EXPECT_EQ(image.Pixel(5040, y + 5), gfx::kWhite) << "nothing left of the top";
        // The shale figure: a black dash a quarter down each even block.
        const int32_t figureY = y + (bottom - y) / 4 - 2;
        EXPECT_EQ(image.Pixel(5050 + 22 + 5, figureY), gfx::kBlack);
        EXPECT_EQ(image.Pixel(5100 + 22 + 5, figureY), kShale) << "odd blocks have none";
    }
}

TEST_F(TopsLithology, TheCustomLithologiesTakeTheColourTablesItems)
{
    window->colourTable[colour_item::kCustomLithology1 + 1].colour = gfx::Rgb(0, 200, 200);
    view->settings.drawLithologyOverlay = 1;
    TOPSEX top = ShaleTop(20, 0);
    top.patternIndex = 8;                      // "Cust 2"
    DrawTops({top});
    ASSERT_EQ(view->DrawTopsLithology(), 1);
    EXPECT_EQ(Drawn().Pixel(5060, TracedY(5060) + 5), gfx::Rgb(0, 200, 200));
}

TEST_F(TopsLithology, NoChosenTopIsToldAndAnUntracedTopDrawsNothing)
{
    EXPECT_EQ(view->DrawTopsLithology(), 0);
    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    EXPECT_EQ(boxes_.Boxes()[0].text, "No Tops");

    // Chosen, but its line was not drawn in this render (the tops switched off).
    view->tops.chosen = {ShaleTop(20, 0)};
    EXPECT_EQ(view->DrawTopsLithology(), 1);
    EXPECT_TRUE(gfx::test::InkBox(Drawn()).IsEmpty());
}

} // namespace

/*
 * Checks the face, height and width of the fonts the renderer makes for a profile, a screen width
 * and a row height. The parameterised test calls the sizing and font steps directly, while the
 * others go through Layout and read the fonts it leaves in the renderer. Where the exact numbers
 * of a font matter less than its look, InkHeight draws a text and measures the inked rows, so that
 * label fonts can be compared by their visible size.
 */
#include "paint/LayoutFixture.h"

#include <string>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"

namespace {

// One expected main text font. The sign of the height is part of the expectation: profile 25 wants
// 7 at a width of 640 but -12 at 1024.
struct FontCase {
    uint16_t profile;
    int32_t screenWidth;
    std::string face;
    int32_t height;
    int32_t width;
};

class ScreenFontTest : public LayoutTest, public ::testing::WithParamInterface<FontCase> {};

TEST_P(ScreenFontTest, MainTextFontFollowsProfileAndScreenWidth)
{
    const FontCase& c = GetParam();
    request.screenSize.cx = c.screenWidth;
    // Needed between the screen width and the fonts: the block sizes follow the width, and the
    // fonts are sized from them.
    SetBlockSizes();
    renderer.CreateScreenFonts(c.profile);
    // The comparison is exact, so the blanks around " Courier New " in the case of profile 1 at
    // 1280 count as part of the face.
    EXPECT_EQ(renderer.dataFont.face, c.face);
    EXPECT_EQ(renderer.dataFont.height, c.height);
    EXPECT_EQ(renderer.dataFont.width, c.width);
    EXPECT_EQ(renderer.dataFont.weight, 400);
}

// Row height and unit width are 6 below 800 pixels, 7 at 800 and 10 above.
INSTANTIATE_TEST_SUITE_P(
    Profiles, ScreenFontTest,
    ::testing::Values(FontCase{1, 640, "Courier New", -9, -6}, FontCase{1, 800, "Arial", -10, -7},
                      FontCase{1, 1024, "Courier New", -14, -9},
                      FontCase{1, 1280, " Courier New ", -14, -9},
                      FontCase{4, 1280, "Courier New", -15, -9},
                      FontCase{200, 800, "Courier New", -10, -7},
                      FontCase{16, 1024, "Courier New", -12, -9},
                      FontCase{17, 1280, "Courier New", -14, -9},
                      FontCase{25, 640, "Arial", 7, 3}, FontCase{25, 1024, "Arial", -12, -7},
                      FontCase{28, 1024, "CopperPlate Gothic Bold", -8, -8},
                      FontCase{140, 1280, "CopperPlate Gothic Bold", -8, -7},
                      // The profiles without a rule of their own there take the nearest one.
                      FontCase{2, 640, "Courier New", -9, -6},
                      FontCase{92, 900, "Courier New", -14, -9}));

TEST_F(LayoutTest, TitleAndLabelFontsAreSizedFromTheRowHeight)
{
    Layout(1);
    EXPECT_EQ(renderer.largeTitleFont.face, "Arial Bold");
    EXPECT_EQ(renderer.largeTitleFont.height, -16);
    EXPECT_EQ(renderer.labelFont.height, -12);
    EXPECT_EQ(renderer.smallLabelFont.height, 12);
    EXPECT_EQ(renderer.labelFont.weight, 400);

    ImageTarget image(*this);
    image.request.image300Dpi = true;
    // The fonts are made during Layout, so it has to run again after the image switch. The title
    // then doubles from -16 to -32.
    Layout(1);
    EXPECT_EQ(renderer.largeTitleFont.height, -32);
    EXPECT_EQ(renderer.dataFont.height, -30);
    EXPECT_EQ(renderer.dataFont.width, -16);
}

TEST_F(LayoutTest, ARowHeightOf9TakesTheSmallCourierExceptInCopperPlate)
{
    // The screen widths yield row heights of 6, 7 and 10 only, so 9 is handed to Layout directly.
    Layout(1, 9);
    EXPECT_EQ(renderer.dataFont.face, "Courier New");
    EXPECT_EQ(renderer.dataFont.height, -10);
    EXPECT_EQ(renderer.dataFont.width, -9);

    Layout(28, 9);
    EXPECT_EQ(renderer.dataFont.face, "CopperPlate Gothic Bold");
    EXPECT_TRUE(renderer.plateFontDescriptions);
}

// The inked rows of a label written in the font: its height in pixels on the page.
int32_t InkHeight(const gfx::Font& font, const char* text)
{
    gfx::Bitmap page(200, 200, gfx::kWhite);
    gfx::Canvas dc(page);
    dc.SetFont(font);
    dc.SetTextColor(gfx::kBlack);
    // Keeps the cell behind the letters unpainted, so that only the letters themselves can differ
    // from white.
    dc.SetBkMode(gfx::BkMode::Transparent);
    dc.TextOut(10, 10, text);
    // -1 stands for no ink found yet, as 0 is a valid row.
    int32_t top = -1;
    int32_t bottom = -1;
    for (int32_t y = 0; y < page.Height(); ++y)
        for (int32_t x = 0; x < page.Width(); ++x)
            if (page.Pixel(x, y) != gfx::kWhite) {
                // Rows are visited from top to bottom, so the first inked row stays in top and the
                // last one ends up in bottom.
                top = top < 0 ? y : top;
                bottom = y;
            }
    // Both rows are inked, hence the + 1: ink from row 12 to row 20 is 9 high. A text without ink
    // gives 0.
    return top < 0 ? 0 : bottom - top + 1;
}

// The alternate, larger and small label fonts grow with the row height as the label font does.
TEST_F(LayoutTest, EveryLabelFontIsSizedFromTheRowHeight)
{
    struct Heights {
        int32_t label, alternate, large, small;
    };
    // Lays the log out anew at the given row height, which remakes the fonts, then measures the
    // same text in the four label fonts.
    const auto measure = [this](int32_t rowHeight) {
        Layout(35, rowHeight);
        return Heights{InkHeight(renderer.labelFont, "80"), InkHeight(renderer.altLabelFont, "80"),
                       InkHeight(renderer.largeLabelFont, "80"),
                       InkHeight(renderer.smallLabelFont, "80")};
    };
    const Heights tenPixels = measure(10);
    const Heights twentyPixels = measure(20);

    // Asks in whole numbers for growth by at least half when the row height doubles: 8 pixels must
    // become 12 or more. The slack below a full doubling leaves room for rounding to whole pixels.
    EXPECT_GE(twentyPixels.alternate * 10, tenPixels.alternate * 15);
    EXPECT_GE(twentyPixels.large * 10, tenPixels.large * 15);
    EXPECT_GE(twentyPixels.small * 10, tenPixels.small * 15);
    for (const Heights& h : {tenPixels, twentyPixels}) {
        EXPECT_GT(h.large, h.label) << "the larger labels stand taller";
        EXPECT_LT(h.small, h.label) << "the small labels stand lower";
        // Without this, an alternate font that draws nothing would pass the growth check above, as
        // 0 >= 0 holds.
        EXPECT_GT(h.alternate, 0);
    }
}

} // namespace

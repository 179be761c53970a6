#include "paint/LayoutFixture.h"

#include <string>

namespace {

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
    window.screenWidth = c.screenWidth;
    window.SetBlockSizes();
    window.CreateScreenFonts(c.profile);
    EXPECT_EQ(window.dataFont.face, c.face);
    EXPECT_EQ(window.dataFont.height, c.height);
    EXPECT_EQ(window.dataFont.width, c.width);
    EXPECT_EQ(window.dataFont.weight, 400);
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
    EXPECT_EQ(window.largeTitleFont.face, "Arial Bold");
    EXPECT_EQ(window.largeTitleFont.height, -16);
    EXPECT_EQ(window.labelFont.height, -12);
    EXPECT_EQ(window.labelCellFont.height, 12);
    EXPECT_EQ(window.labelFont.weight, 400);

    window.image300Dpi = true;
    Layout(1);
    EXPECT_EQ(window.largeTitleFont.height, -32);
    EXPECT_EQ(window.dataFont.height, -30);
    EXPECT_EQ(window.dataFont.width, -16);
}

TEST_F(LayoutTest, ARowHeightOf9TakesTheSmallCourierExceptInCopperPlate)
{
    Layout(1, 9);
    EXPECT_EQ(window.dataFont.face, "Courier New");
    EXPECT_EQ(window.dataFont.height, -10);
    EXPECT_EQ(window.dataFont.width, -9);

    Layout(28, 9);
    EXPECT_EQ(window.dataFont.face, "CopperPlate Gothic Bold");
    EXPECT_TRUE(window.plateFontDescriptions);
}

} // namespace

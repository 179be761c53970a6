// Boxes moved clear of what stands on the log, and texts kept inside their track.
#include <gtest/gtest.h>

#include <vector>

#include "paint/layout/ClearPlacement.h"

namespace {

// leftLimit is the smallest left edge the moved box may have.
struct ShiftCase {
    const char* name;
    gfx::Rect box;
    std::vector<gfx::Rect> taken;
    int32_t leftLimit;
    gfx::Rect expected;
};

class ShiftedLeft : public ::testing::TestWithParam<ShiftCase> {};

TEST_P(ShiftedLeft, PassesTheBoxesItMeets)
{
    const ShiftCase& c = GetParam();
    EXPECT_EQ(ShiftedLeftClearOf(c.box, c.taken, c.leftLimit), c.expected);
}

// A box that is hit moves until its right edge is one pixel left of the obstacle: with an obstacle
// starting at 90, the right edge goes to 89 and the left to 69. Obstacles one pixel beyond an
// edge, as in the first case, do not count as met. The limit wins over clearance: in the last case
// the shift would end at 9, so the box stops at 20 and still overlaps.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShiftedLeft,
    ::testing::Values(
        ShiftCase{"clear", {100, 10, 120, 30}, {{121, 10, 140, 30}, {100, 31, 120, 40}}, 0,
                  {100, 10, 120, 30}},
        ShiftCase{"one", {100, 10, 120, 30}, {{90, 20, 140, 25}}, 0, {69, 10, 89, 30}},
        // The second box stands where the first shift would land.
        ShiftCase{"two in a row", {100, 10, 120, 30}, {{110, 0, 130, 15}, {85, 25, 109, 35}}, 0,
                  {64, 10, 84, 30}},
        ShiftCase{"stops at the limit", {100, 10, 120, 30}, {{30, 0, 130, 40}}, 20,
                  {20, 10, 40, 30}}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in these names, so spaces have
        // to go.
        std::string name = info.param.name;
        for (char& c : name)
            if (c == ' ')
                c = '_';
        return name;
    });

TEST(ShiftedDown, PassesTheBoxesItMeetsUnlessThatRunsPastTheLimit)
{
    const gfx::Rect box{10, 100, 60, 112};
    const std::vector<gfx::Rect> label{{0, 95, 80, 110}};
    const std::vector<gfx::Rect> stacked{{0, 95, 80, 110}, {50, 115, 90, 125}};
    EXPECT_EQ(ShiftedDownClearOf(box, {}, 400), box);
    EXPECT_EQ(ShiftedDownClearOf(box, std::vector<gfx::Rect>{{61, 90, 80, 130}}, 400), box);
    EXPECT_EQ(ShiftedDownClearOf(box, label, 400), (gfx::Rect{10, 111, 60, 123}));
    EXPECT_EQ(ShiftedDownClearOf(box, stacked, 400), (gfx::Rect{10, 126, 60, 138}));
    // Clearing both boxes would end at 138, past 130. The box then returns to where it began, not
    // to the halfway place at 111 to 123.
    EXPECT_EQ(ShiftedDownClearOf(box, stacked, 130), box);
}

TEST(StartInside, MovesLeftToEndByTheRightEdgeButNotPastTheLeft)
{
    EXPECT_EQ(StartInside(50, 30, 0, 100), 50);
    EXPECT_EQ(StartInside(80, 30, 0, 100), 70);
    // A text wider than its track would start at 100 - 130 = -30, so the left edge decides and the
    // text runs over on the right.
    EXPECT_EQ(StartInside(80, 130, 10, 100), 10);
}

} // namespace

/*
 * Table-driven checks of how a window rectangle is read from the lines of a startup text and how
 * it is limited to a screen size. Each row pairs an input with the expected placement, and a loop
 * compares the four fields singly. Reading can yield nothing, so its rows also say whether a
 * placement comes back.
 */
#include <gtest/gtest.h>

#include "app/view/WindowPlacement.h"

namespace {

struct PlacementCase {
    const char* name;
    const char* text;
    bool taken;
    WindowPlacement expected;
};

// Four different numbers, so a field that falls back to the wrong default shows.
const WindowPlacement kDefaults{1, 2, 3, 4};

// Empty lines are not counted. Without = in the second line nothing is returned; a later line
// lacking it falls back to its default, as Top does to 2.
const PlacementCase kPlacementCases[] = {
    {"all four lines", "C:\\W\\A.dvw\nLeft=20\nTop=30\nWidth=640\nHeight=480\nEnd=988\n", true,
     {20, 30, 640, 480}},
    {"carriage returns and empty lines",
     "A.dvw\r\n\r\nLeft=5\r\nTop=6\r\n\r\nWidth=700\r\nHeight=500\r\n", true, {5, 6, 700, 500}},
    {"a later line without = keeps its value", "A.dvw\nLeft=5\nTop\nWidth=700\nHeight=500\n", true,
     {5, 2, 700, 500}},
    {"second line without =", "A.dvw\nLeft 5\nTop=6\nWidth=7\nHeight=8\n", false, {}},
    {"only the well", "A.dvw\n", false, {}},
    {"missing lines keep their values", "A.dvw\nLeft=9\n", true, {9, 2, 3, 4}},
};

TEST(WindowPlacement, TakesTheSecondToFifthLinesOfTheStartupFile)
{
    for (const PlacementCase& c : kPlacementCases) {
        SCOPED_TRACE(c.name);
        const auto placement = ReadWindowPlacement(c.text, kDefaults);
        // A mismatch must end the test here, because the checks below dereference the optional.
        ASSERT_EQ(placement.has_value(), c.taken);
        if (!c.taken)
            continue;
        EXPECT_EQ(placement->left, c.expected.left);
        EXPECT_EQ(placement->top, c.expected.top);
        EXPECT_EQ(placement->width, c.expected.width);
        EXPECT_EQ(placement->height, c.expected.height);
    }
}

struct ClampCase {
    WindowPlacement given;
    WindowPlacement stored;
};

TEST(WindowPlacement, TheClosingRectangleStaysOnTheScreen)
{
    // Screen 1280 x 1024.
    const ClampCase cases[] = {
        {{50, 60, 800, 600}, {50, 60, 800, 600}},
        {{0, -5, 800, 600}, {10, 10, 800, 600}},
        {{50, 60, 99, 99}, {50, 60, 1270, 1014}},
        {{50, 60, 1271, 1015}, {50, 60, 1270, 1014}},
        {{50, 60, 100, 100}, {50, 60, 100, 100}},
    };
    for (const ClampCase& c : cases) {
        // Widths 99 and 1271 both become 1270, which is 1280 - 10: a side that is too small grows
        // to nearly the whole screen, not to 100.
        const WindowPlacement stored = ClampedPlacement(c.given, 1280, 1024);
        EXPECT_EQ(stored.left, c.stored.left);
        EXPECT_EQ(stored.top, c.stored.top);
        EXPECT_EQ(stored.width, c.stored.width);
        EXPECT_EQ(stored.height, c.stored.height);
    }
}

} // namespace

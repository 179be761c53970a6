// The note ruler: the slot numbers in red across the log heading, where each layout puts them.
#include <functional>
#include <vector>

#include "support/painting/PaintFixture.h"
#include "platform/ui/dialogs/Dialog.h"
#include "wellfile/records/FormatText.h"
#include "platform/gfx/Trunc.h"

namespace {


// Checks the note ruler pixel for pixel. DrawRuler lets the window draw its ruler alone on a white
// page, a test works out the number and x of each slot, Expected writes those numbers on a second
// white bitmap, and SameAsPage compares the two. The last test instead paints the whole page and
// looks only for red near the ruler row. The layout has to be set in window.siteProfile before the
// positions are computed and the ruler is drawn.
class NoteRulerTest : public PaintTest {
protected:
    void DrawRuler()
    {
        // The page starts as white as the bitmap from Expected, since any leftover pixel would
        // count as a difference.
        page.Fill(gfx::kWhite);
        gfx::Canvas dc(page);
        window.DrawNoteRuler(dc);
    }

    // The numbers written as the ruler writes them, at the x given for each.
    gfx::Bitmap Expected(const std::vector<std::pair<int, int32_t>>& numbers) const
    {
        gfx::Bitmap expected(page.Width(), page.Height(), gfx::kWhite);
        gfx::Canvas dc(expected);
        dc.SetTextColor(gfx::kRed);
        dc.SetBkMode(gfx::BkMode::Transparent);
        dc.SetTextAlign({gfx::HAlign::Center, gfx::VAlign::Baseline});
        // The baseline lies two rows below the top of the log, and the page test at the end looks
        // around this same y.
        const int32_t y = window.logTopY + 2 * window.rowHeight;
        for (const auto& [number, x] : numbers)
            dc.TextOut(x, y, FormatText("%d", number));
        return expected;
    }

    // A missing, extra or shifted number fails here, because every pixel of the page has to match,
    // not just those near the ruler.
    bool SameAsPage(const gfx::Bitmap& expected) const
    {
        for (int32_t y = 0; y < page.Height(); ++y)
            for (int32_t x = 0; x < page.Width(); ++x)
                if (page.Pixel(x, y) != expected.Pixel(x, y))
                    return false;
        return true;
    }
};

struct SlotRulerCase {
    const char* name;
    uint16_t profile;
    int first;
    // An exclusive upper bound, not a number of slots: first 1 with count 22 gives the numbers 1
    // to 21.
    int count;
};

class SlotRulerTest : public NoteRulerTest, public ::testing::WithParamInterface<SlotRulerCase> {};

TEST_P(SlotRulerTest, WritesEachSlotAtItsPosition)
{
    const SlotRulerCase& c = GetParam();
    OpenWell(6000);
    window.siteProfile = c.profile;
    std::vector<std::pair<int, int32_t>> numbers;
    for (int k = c.first; k < c.count; ++k)
        numbers.emplace_back(k, window.MemoSlotX(k));
    DrawRuler();
    EXPECT_TRUE(SameAsPage(Expected(numbers)));
}

INSTANTIATE_TEST_SUITE_P(Profiles, SlotRulerTest,
                         ::testing::Values(SlotRulerCase{"standard", 1, 0, 21},
                                           // Their notes print in the standard slots now.
                                           SlotRulerCase{"profile8", 8, 0, 21},
                                           SlotRulerCase{"profile31", 31, 0, 21},
                                           SlotRulerCase{"wide", 52, 1, 22}),
                         [](const ::testing::TestParamInfo<SlotRulerCase>& info) {
                             return info.param.name;
                         });

TEST_F(NoteRulerTest, WalkingLayoutsStepFromTheRateTrackToTheGasTrack)
{
    OpenWell(6000);
    window.siteProfile = 4;
    std::vector<std::pair<int, int32_t>> numbers;
    int32_t x = window.rateTrackX;
    // Number 0 stands at the rate track and each step adds five character widths, so 7 is 35
    // widths along. After 7 the walk jumps: 8 stands at the gas track, and 20 lies 60 gas cell
    // widths to its right.
    for (int v = 0; v < 21; ++v) {
        numbers.emplace_back(v, x);
        x = v == 7 ? window.gasTrackX
                   : x + 5 * (v > 7 ? window.gasCellWidth : window.charWidth);
    }
    DrawRuler();
    EXPECT_TRUE(SameAsPage(Expected(numbers)));
}

TEST_F(NoteRulerTest, ThePageDrawsTheRulerWhileTheNoteDialogIsOpen)
{
    OpenWell(6000);
    PaintAt(1000);
    const int32_t y = window.logTopY + 2 * window.rowHeight;
    auto redNearRuler = [&] {
        for (int32_t j = y - window.rowHeight; j <= y; ++j)
            for (int32_t i = 0; i < page.Width(); ++i)
                if (page.Pixel(i, j) == gfx::kRed)
                    return true;
        return false;
    };
    // Proves that the page has no red in this band of its own, so red found later comes from the
    // open dialog.
    EXPECT_FALSE(redNearRuler());
    ui::Dialog open(nullptr, ui::DialogResource{"Enter Notes", "MS Sans Serif", 8, 10, 10, {}});
    window.noteDialog = &open;
    PaintAt(1000);
    // The dialog is a local of this test while the window belongs to the fixture, so the pointer
    // is cleared before the dialog is destroyed.
    window.noteDialog = nullptr;
    EXPECT_TRUE(redNearRuler());
}

} // namespace

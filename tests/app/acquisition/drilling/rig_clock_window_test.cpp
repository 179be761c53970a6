// The rig clock as the window runs it: its control keys and characters, the boxes it has the
// window draw, and the date memo the window places in its memo column.
#include <gtest/gtest.h>

#include "app/view/ClientScreen.h"
#include "app/acquisition/drilling/LagFixture.h"
#include "app/acquisition/drilling/PanelSurface.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/KeyboardState.h"
#include "support/PackedValue.h"
#include "wellfile/records/FixedText.h"

namespace {

// The tests set a simulated time, start drilling on a well, and then send keys or let seconds
// pass. Results are read from the clock's state and the window's memos, or from the pixels drawn
// on a PanelSurface. That surface is a local of the test while the window belongs to the fixture,
// so a test that attaches one must detach it before it ends.
sys::SystemTime ClockAt(uint16_t year, uint16_t month, uint16_t day, int hour, int minute,
                        int second)
{
    return sys::SystemTime{year, month, 0, day, static_cast<uint16_t>(hour),
                           static_cast<uint16_t>(minute), static_cast<uint16_t>(second), 0};
}

class RigClockOnWindow : public LagFixture {
protected:
    // The time is set before drilling starts, so the start already runs on it. The well goes from
    // 1000 to 5000 ft with a lag time of 30 minutes.
    void StartAt(const sys::SystemTime& time)
    {
        clock_.Set(time);
        StartDrillingWell(1000, 5000, 30);
        SetFixedText(Alarms().settings.soundFile, "siren.wav");
        sounds_.Clear();
    }
};

TEST_F(RigClockOnWindow, ControlKeysSwitchTheBottomAndTheCirculation)
{
    StartAt(ClockAt(2026, 3, 5, 10, 0, 0));
    // This object lives to the end of the test, so each key below arrives with Control held. The
    // codes 0x43, 0x44 and 0x46 are the keys C, D and F.
    const HeldControlKey control;
    window_->EvKeyDown(0x43);
    EXPECT_TRUE(Clock().offBottom);
    EXPECT_TRUE(Clock().circulating);

    // The same key has a second step: once the bit is off bottom, another C stops the circulation.
    window_->EvKeyDown(0x43);
    EXPECT_TRUE(Clock().offBottom);
    EXPECT_FALSE(Clock().circulating);

    window_->EvKeyDown(0x44);
    EXPECT_FALSE(Clock().offBottom);

    // Cleared here so that the single beep counted below can only come from the F key.
    boxes_.Clear();
    const int32_t depth = window_->currentDepth;
    const int32_t footage = window_->acquisition.liveFootage;
    window_->EvKeyDown(0x46);
    EXPECT_EQ(window_->currentDepth, depth + 1);
    EXPECT_EQ(window_->acquisition.liveFootage, footage) << "a foot of the key is no footage drilled";
    EXPECT_EQ(boxes_.Beeps(), 1);
}

TEST_F(RigClockOnWindow, CharactersWithoutControlOnlyBeepForF)
{
    StartAt(ClockAt(2026, 3, 5, 10, 0, 0));
    boxes_.Clear();
    const int32_t depth = window_->currentDepth;
    window_->EvChar('c');
    window_->EvChar('F');
    EXPECT_FALSE(Clock().offBottom);
    EXPECT_EQ(window_->currentDepth, depth);
    // Two characters were sent and one beep is expected; neither may move the depth or take the
    // bit off bottom.
    EXPECT_EQ(boxes_.Beeps(), 1);
}

TEST_F(RigClockOnWindow, TheDownTimeBoxShowsTheTimeOffBottom)
{
    StartAt(ClockAt(2026, 3, 5, 10, 0, 0));
    PanelSurface surface;
    window_->surface = &surface;
    window_->halfLogWidth = 400;
    Clock().SetOffBottom();
    // 125 seconds are 2 minutes and 5 seconds, which the box must write as 00: 02: 05.
    RunSeconds(125);

    const gfx::Bitmap& shown = ClientScreen::Of(surface.Widget()).Image();
    ASSERT_FALSE(shown.IsNull());
    // The box as it must look, drawn over a copy of the screen.
    gfx::Bitmap expected = shown.Clone();
    const int32_t cw = window_->charWidth;
    // The box is centred on halfLogWidth, nine character widths to each side and two high. The
    // text starts one character width inside its left edge.
    const gfx::Rect box{400 - 9 * cw, 4 * cw, 400 + 9 * cw, 6 * cw};
    {
        gfx::Canvas dc(expected);
        dc.FillRect(box, gfx::Brush::Solid(gfx::Rgb(255, 0, 0)));
        dc.SetBkMode(gfx::BkMode::Transparent);
        gfx::Rect text{400 - 8 * cw, 4 * cw, 400 + 9 * cw, 6 * cw};
        dc.DrawText(text, "Down time: 00: 02: 05  ",
                    gfx::kDtLeft | gfx::kDtVCenter | gfx::kDtSingleLine);
    }
    int differing = 0;
    int textPixels = 0;
    for (int32_t y = box.top; y < box.bottom; ++y) {
        for (int32_t x = box.left; x < box.right; ++x) {
            differing += shown.Pixel(x, y) != expected.Pixel(x, y);
            // Without this count the comparison would also pass if the text came out blank in both
            // images.
            textPixels += shown.Pixel(x, y) != gfx::Rgb(255, 0, 0);
        }
    }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(textPixels, 0);
    window_->surface = nullptr;
}

// The valve on a connection of its own runs without a gas monitor: its open state still shows.
TEST_F(RigClockOnWindow, AnOpenValveShowsLagBypassWithoutAGasMonitor)
{
    StartAt(ClockAt(2026, 3, 5, 10, 0, 0));
    PanelSurface surface;
    window_->surface = &surface;
    window_->halfLogWidth = 400;
    Clock().SetOffBottom();
    ASSERT_EQ(window_->acquisition.gasMonitor, nullptr);
    const int32_t cw = window_->charWidth;
    const gfx::Rect line{400 - 8 * cw, 6 * cw, 400 + 20 * cw, 8 * cw};
    // Counts black text pixels in the strip directly under the down time box, which ends at 6 *
    // cw. The image is fetched anew on each call, so the count is of what is shown at that moment.
    const auto blackPixels = [&] {
        const gfx::Bitmap& shown = ClientScreen::Of(surface.Widget()).Image();
        int n = 0;
        for (int32_t y = line.top; y < line.bottom; ++y)
            for (int32_t x = line.left; x < line.right; ++x)
                n += shown.Pixel(x, y) == gfx::Rgb(0, 0, 0);
        return n;
    };

    window_->acquisition.bypassActive = true;
    RunSeconds(2);
    EXPECT_GT(blackPixels(), 0);
    window_->acquisition.bypassActive = false;
    // The seconds must run again after the valve closes, since the text has to be removed by a
    // later redraw.
    RunSeconds(2);
    EXPECT_EQ(blackPixels(), 0);
    window_->surface = nullptr;
}

TEST_F(RigClockOnWindow, TheDateMemoGoesToTheMemoColumnWhenTheLogHasOne)
{
    for (const int32_t lead : {1, 2}) {
        SCOPED_TRACE(lead);
        StartAt(ClockAt(2024, 3, 5, 23, 59, 50));
        window_->rateTrackLead = lead;
        // With a lead above 1 the memo is expected in the column at the left edge, at x 5;
        // otherwise it goes 2 pixels into the rate track.
        const int32_t x = lead > 1 ? 5 : window_->rateTrackX + 2;
        int32_t fine = 0;
        const int32_t slot = window_->PositionSlotFromX(x, fine);
        // From 23:59:50, twelve seconds lead to 00:00:02 on the next day, so the memo must carry
        // the date of March 6.
        RunSeconds(12);

        ASSERT_GE(window_->memoCount, 1);
        const DVMEMO& memo = window_->memos[static_cast<std::size_t>(window_->memoCount - 1)];
        EXPECT_EQ(FixedText(memo.text), "3/6/24");
        EXPECT_EQ(Value(memo.slot), slot);
        EXPECT_EQ(Value(memo.slotOffset), fine);
        // Switches drilling off again, so that the next pass can start its own well from the
        // beginning.
        window_->CmDrilling();
    }
}

} // namespace

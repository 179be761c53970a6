// The pixels under an item about to be dragged, saved and put back.
#include <gtest/gtest.h>

#include <QImage>

#include "app/LogWindow.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "support/hosts/ui/ScriptedMessageHost.h"

namespace {

// Pixels of a page are captured into a bitmap and drawn back through a canvas, and the result
// codes, the page and the scripted message boxes show what happened. A restore that fails reports
// it and leaves the window marked for painting.
constexpr gfx::Color kCaptureGreen = gfx::Rgb(0, 200, 0);

class ScreenCaptureTest : public ::testing::Test {
protected:
    // Declared before the window, so it is built first and outlives it.
    ui::ScriptedMessageHost messages;
    LogWindow window;
    gfx::Bitmap page{1024, 768, gfx::kWhite};
};

TEST_F(ScreenCaptureTest, CapturedPixelsComeBackAtTheRectangle)
{
    page.SetPixel(30, 40, gfx::kRed);
    page.SetPixel(39, 49, kCaptureGreen);
    // Right and bottom are exclusive, so (39, 49) is the last pixel inside and the bitmap is 10 by
    // 10.
    const gfx::Rect item{30, 40, 40, 50};
    gfx::Bitmap saved(10, 10);
    EXPECT_EQ(window.CaptureScreenRect(page, saved, item), 1);
    page.Fill(gfx::kWhite);
    gfx::Canvas dc(page);
    EXPECT_EQ(window.RestoreScreenRect(dc, saved, item), 1);
    EXPECT_EQ(page.Pixel(30, 40), gfx::kRed);
    EXPECT_EQ(page.Pixel(39, 49), kCaptureGreen);
}

TEST_F(ScreenCaptureTest, AFailedRestoreAsksForAFullRepaint)
{
    // Cleared first, so that the flag found set below comes from the failed restore.
    window.renderPending = false;
    QImage closed;                        // a device no painter can open
    gfx::Canvas dc(closed);
    const gfx::Bitmap saved(10, 10);
    EXPECT_EQ(window.RestoreScreenRect(dc, saved, gfx::Rect{30, 40, 40, 50}), 0);
    ASSERT_EQ(messages.Boxes().size(), 1u);
    EXPECT_EQ(messages.Boxes()[0].text, "Copy Image Failed");
    EXPECT_TRUE(window.renderPending);
}

TEST_F(ScreenCaptureTest, RestoringNothingCapturedIsNoFailure)
{
    gfx::Canvas dc(page);
    EXPECT_EQ(window.RestoreScreenRect(dc, gfx::Bitmap(), gfx::Rect{30, 40, 40, 50}), 1);
    EXPECT_TRUE(messages.Boxes().empty());
}

} // namespace

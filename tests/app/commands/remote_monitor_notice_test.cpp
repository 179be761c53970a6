// The remote monitor's notice on the heading, read back from the log view the logger sees.
#include <algorithm>

#include "support/LogViewFixture.h"
#include "app/view/ClientScreen.h"
#include "platform/gfx/Color.h"

namespace {

class RemoteMonitorNotice : public LogViewFixture {
protected:
    RemoteMonitorNotice() : LogViewFixture(800) {}
};

TEST_F(RemoteMonitorNotice, SwitchingOnShowsOneRedNoticeAndNoSecondCopy)
{
    LogWindow& window = Window();
    window.firstCopy = true;
    const gfx::Bitmap before = Render();

    window.CmRemoteMonitor();

    ASSERT_TRUE(window.remoteMonitorOn);
    const gfx::Bitmap& shown = ClientScreen::Of(*view_).Image();
    ASSERT_FALSE(shown.IsNull());
    int reddish = 0;
    int dark = 0;
    int32_t left = shown.Width();
    int32_t right = 0;
    for (int32_t y = 0; y < window.logTopY; ++y) {
        for (int32_t x = 0; x < shown.Width(); ++x) {
            const gfx::Color now = shown.Pixel(x, y);
            if (now == before.Pixel(x, y))
                continue;
            if (gfx::RedOf(now) < 128)
                ++dark;
            else if (gfx::GreenOf(now) < 100)
                ++reddish;
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    EXPECT_GT(reddish, 0) << "the notice is drawn in red";
    EXPECT_EQ(dark, 0) << "no black copy beside or over it";
    EXPECT_LT(left, window.logWidth / 2);
    EXPECT_GT(right, window.logWidth / 2) << "one notice, centred on the log";
    EXPECT_LT(right - left, window.logWidth / 3) << "not two notices far apart";
}

} // namespace

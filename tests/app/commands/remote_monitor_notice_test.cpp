// The remote monitor's notice on the heading, read back from the log view the logger sees.
#include <algorithm>
#include <cstring>

#include "support/CustomTrackLayouts.h"
#include "support/LogViewFixture.h"
#include "app/view/ClientScreen.h"
#include "platform/gfx/Color.h"

namespace {

class RemoteMonitorNotice : public LogViewFixture {
protected:
    RemoteMonitorNotice() : LogViewFixture(800) {}

    // What the view shows now: a drawing made outside the paint while it stands, else the
    // paint the switch asked for.
    gfx::Bitmap Shown()
    {
        const gfx::Bitmap& drawn = ClientScreen::Of(*view_).Image();
        return drawn.IsNull() ? Render() : drawn.Clone();
    }

    // Ink (any pixel but the heading's grey and white) inside the rectangle.
    static int Ink(const gfx::Bitmap& image, const gfx::Rect& r)
    {
        int ink = 0;
        for (int32_t y = r.top; y < r.bottom; ++y)
            for (int32_t x = r.left; x < r.right; ++x) {
                const gfx::Color c = image.Pixel(x, y);
                ink += c != gfx::kWhite && c != gfx::Rgb(220, 220, 220) ? 1 : 0;
            }
        return ink;
    }
};

TEST_F(RemoteMonitorNotice, SwitchingOnShowsOneRedNoticeAndNoSecondCopy)
{
    LogWindow& window = Window();
    window.firstCopy = true;
    const gfx::Bitmap before = Render();

    window.CmRemoteMonitor();

    ASSERT_TRUE(window.remoteMonitorOn);
    const gfx::Bitmap shown = Shown();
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

// The switch leaves the rest of the heading as the paint drew it: a custom track keeps its title.
TEST_F(RemoteMonitorNotice, SwitchingKeepsTheCustomTrackTitle)
{
    LogWindow& window = WindowOn(MakeWell("well", kStart, kEnd), {1200, 800}, 2000, 1600);
    window.firstCopy = true;
    window.trackSwitches.fill(0);
    ASSERT_EQ(window.CreateExtFile(window.startDepth, window.currentDepth), 1);
    CUSTOMTRACKENTRY gamma = CustomTrack(10, 8, {1});
    std::memcpy(gamma.title, "GAMMA", 5);
    window.customTracksOn = true;
    window.ApplyLogLayout(1, 0);
    (void)ShowCustomTracks(window, CustomLayout({gamma}));
    (void)Render();
    // Inside the title's box, clear of its lines and of the heading's own frame.
    const gfx::Rect box = window.hits.customTrackHeaders[0];
    ASSERT_GT(box.right - box.left, 8);
    const gfx::Rect title{box.left + 3, box.top + 3, box.right - 3, box.bottom - 4};
    ASSERT_GT(Ink(Render(), title), 0) << "the title is drawn";

    for (const bool on : {true, false}) {
        window.CmRemoteMonitor();
        ASSERT_EQ(window.remoteMonitorOn, on);
        EXPECT_GT(Ink(Shown(), title), 0) << (on ? "on" : "off");
    }
}

} // namespace

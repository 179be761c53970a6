// The remote monitor's notice on the heading, read back from the log view the logger sees.
#include <algorithm>
#include <cstring>

#include <QAction>
#include <QApplication>

#include "support/painting/CustomTrackLayouts.h"
#include "support/painting/LogViewFixture.h"
#include "common/CommandIds.h"
#include "app/view/ClientScreen.h"
#include "app/view/MainFrame.h"
#include "platform/ui/menus/MenuBar.h"
#include "platform/gfx/Color.h"
#include "support/painting/DisplayOptionsChange.h"

namespace {

class RemoteMonitorNotice : public LogViewFixture {
protected:
    RemoteMonitorNotice() : LogViewFixture(800) {}

    // What the view shows now: a drawing made outside the paint while it stands, else the
    // paint the switch asked for.
    gfx::Bitmap Shown() { return ShownBy(*view_); }

    static gfx::Bitmap ShownBy(QWidget& view)
    {
        const gfx::Bitmap& drawn = ClientScreen::Of(view).Image();
        return drawn.IsNull() ? gfx::Bitmap(view.grab().toImage()) : drawn.Clone();
    }

    // Pixels inside the rectangle that differ between the two images.
    static int Changed(const gfx::Bitmap& before, const gfx::Bitmap& after, const gfx::Rect& r)
    {
        int changed = 0;
        for (int32_t y = r.top; y < r.bottom; ++y)
            for (int32_t x = r.left; x < r.right; ++x)
                changed += before.Pixel(x, y) != after.Pixel(x, y) ? 1 : 0;
        return changed;
    }

    // Dark pixels (the title's letters) inside the rectangle.
    static int Letters(const gfx::Bitmap& image, const gfx::Rect& r)
    {
        int dark = 0;
        for (int32_t y = r.top; y < r.bottom; ++y)
            for (int32_t x = r.left; x < r.right; ++x)
                dark += gfx::RedOf(image.Pixel(x, y)) < 100 ? 1 : 0;
        return dark;
    }
};

TEST_F(RemoteMonitorNotice, SwitchingOnShowsOneRedNoticeAndNoSecondCopy)
{
    LogWindow& window = Window();
    window.firstCopy = true;
    const gfx::Bitmap before = Render();

    window.CmRemoteMonitor();

    ASSERT_TRUE(window.transfer.remoteMonitorOn);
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

// The switch from the frame's own menu leaves the rest of the heading as the paint drew it: a
// custom track keeps its title while the notice stands and after it goes.
TEST_F(RemoteMonitorNotice, TheMenuItemKeepsTheCustomTrackTitle)
{
    auto window = SetUpWindow();
    window->screenWidth = 2000;
    MainFrame frame(*window);
    window->OpenWell(MakeWell("well", kStart, kEnd));
    frame.show();
    for (int i = 0; i < 50 && window->firstPaintPending; ++i)
        QApplication::processEvents();
    ASSERT_FALSE(window->firstPaintPending);
    ASSERT_EQ(window->CreateExtFile(window->startDepth, window->currentDepth), 1);
    CUSTOMTRACKENTRY gamma = CustomTrack(10, 8, {1});
    std::memcpy(gamma.title, "GAMMA", 5);
    ChangeDisplayOptions(*window, [&](paint::DisplayOptions& o) { o.customTracksOn = true; });
    window->ApplyLogLayout(1, 0);
    (void)ShowCustomTracks(*window, CustomLayout({gamma}));
    // Wide enough for the custom track beside the log, once the first paint's work has fitted the
    // frame to the log.
    QApplication::processEvents();
    frame.resize(1900, 900);
    QApplication::processEvents();
    LogView& view = frame.View();
    view.repaint();
    const gfx::Bitmap before = ShownBy(view);
    const gfx::Rect title = window->customTrackHeaders[0];
    ASSERT_GT(title.right - title.left, 8);
    // Inside the title's box, clear of its frame lines.
    ASSERT_GT(Letters(before, {title.left + 3, title.top + 3, title.right - 3, title.bottom - 4}), 0)
        << "the title is drawn";
    QAction* item = window->menu->Find(kCmRemoteMonitor);
    ASSERT_NE(item, nullptr) << "Options > Enable Remote Monitor";

    for (const bool on : {true, false}) {
        item->trigger();
        QApplication::processEvents();
        ASSERT_EQ(window->transfer.remoteMonitorOn, on);
        EXPECT_EQ(Changed(before, ShownBy(view), title), 0) << (on ? "on" : "off");
    }
}

} // namespace

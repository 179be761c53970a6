/*
 * Starts, restarts and stops timers by id and checks that ticks reach the shared callback with the
 * right id. Ticks need a running event loop, so the tests that expect them run one.
 */
#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/ui/TimerHost.h"

namespace {

TEST(TimerHost, StartsRestartsAndStopsTimersById)
{
    ui::TimerHost timers([](int) {});
    timers.SetTimer(2, 200);
    timers.SetTimer(9, 10000);
    EXPECT_TRUE(timers.IsRunning(2));
    EXPECT_TRUE(timers.IsRunning(9));
    timers.SetTimer(2, 500); // a second start only changes the period
    EXPECT_TRUE(timers.IsRunning(2));
    timers.KillTimer(2);
    // Stopping an id that was never started does nothing and leaves timer 9 running.
    timers.KillTimer(4); // never started
    EXPECT_FALSE(timers.IsRunning(2));
    EXPECT_TRUE(timers.IsRunning(9));
    EXPECT_FALSE(timers.IsRunning(4));
}

TEST(TimerHost, ARunningTimerTicksIntoTheCallbackWithItsId)
{
    std::vector<int> ticks;
    QEventLoop loop;
    ui::TimerHost timers([&](int id) {
        ticks.push_back(id);
        loop.quit();
    });
    timers.SetTimer(5, 1);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit); // only a guard against a hang
    loop.exec();
    ASSERT_FALSE(ticks.empty());
    EXPECT_EQ(ticks.front(), 5);
}

TEST(TimerHost, ATimerStoppedInItsOwnTickTicksNoMore)
{
    int ticks = 0;
    ui::TimerHost* self = nullptr;
    ui::TimerHost timers([&](int id) {
        ++ticks;
        // Stops the timer from inside its own tick, through a pointer set before the timer starts.
        self->KillTimer(id);
    });
    self = &timers;
    timers.SetTimer(1, 1);
    QEventLoop loop;
    // At a period of 1 ms, 50 ms leaves room for many more ticks, so a count of 1 shows that the
    // stop took effect.
    QTimer::singleShot(50, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(timers.IsRunning(1));
}

} // namespace

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "SteppedStrokeClock.h"
#include "WitsIntakeFixture.h"
#include "drilling/lag/STROKES.h"
#include "wits/link/WorkerThreads.h"

namespace {

// Drilling mode with the WITS link, the pumps of the list on the hole in the lag data and lag
// by strokes turned on, which starts their stroke threads on a clock the test steps.
class PumpStrokeThreads : public WitsIntakeFixture {
protected:
    void StartStrokesFromWits(const std::vector<int>& pumpsOnHole)
    {
        StartDrilling();
        stepped_ = std::make_shared<SteppedStrokeClock>(static_cast<int>(pumpsOnHole.size()));
        rig_.acquisition.strokeClock = stepped_;
        for (const int pump : pumpsOnHole)
            Drilling().lagData.pumpOnHole[pump] = 1;
        rig_.acquisition.ToggleLagByStrokes();
        ASSERT_TRUE(Strokes());
        stepped_->Settle();
    }

    STROKES* Strokes() { return Drilling().rigClock->strokes.get(); }

    // The strokes pump 0 has counted after each of `ticks` 200-ms ticks.
    std::vector<int32_t> CountPerTick(int ticks)
    {
        std::vector<int32_t> counts;
        for (int i = 0; i < ticks; ++i) {
            stepped_->Step(200);
            Strokes()->CountPumpStrokes();
            counts.push_back(Strokes()->pumpStrokes[0]);
        }
        return counts;
    }

    std::shared_ptr<SteppedStrokeClock> stepped_;
};

// SPM 60 gives a stroke every 5 ticks, SPM 400 (150 ms, faster than the tick) one every tick,
// SPM 0 none.
TEST_F(PumpStrokeThreads, PumpRatesBecomeStrokePulsesAtMostOnePerTick)
{
    struct Case {
        const char* item;
        int32_t period;
        int ticksPerStroke;               // 0: no strokes at all
    };
    const Case cases[] = {{"012360", 1000, 5}, {"0123400", 150, 1}, {"01230", -1, 0}};
    StartStrokesFromWits({0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        Receive({c.item});
        EXPECT_EQ(rig_.acquisition.witsStrokePeriodMs[0].load(), c.period);
        // The first ticks let the thread finish the wait it began before the rate arrived.
        (void)CountPerTick(6);
        const int32_t first = Strokes()->pumpStrokes[0];
        const std::vector<int32_t> counts = CountPerTick(30);
        std::vector<int> strokeTicks;
        for (std::size_t t = 0; t < counts.size(); ++t) {
            const int32_t before = t == 0 ? first : counts[t - 1];
            EXPECT_LE(counts[t] - before, 1) << "tick " << t;
            if (counts[t] > before)
                strokeTicks.push_back(static_cast<int>(t));
        }
        if (c.ticksPerStroke == 0) {
            EXPECT_TRUE(strokeTicks.empty());
            continue;
        }
        ASSERT_GE(strokeTicks.size(), 3u);
        for (std::size_t k = 1; k < strokeTicks.size(); ++k)
            EXPECT_EQ(strokeTicks[k] - strokeTicks[k - 1], c.ticksPerStroke);
    }
}

TEST_F(PumpStrokeThreads, OnlyThePumpsOnTheHoleGetAThread)
{
    StartStrokesFromWits({0, 2});
    EXPECT_TRUE(rig_.acquisition.PumpStrokeThreadRuns(0));
    EXPECT_FALSE(rig_.acquisition.PumpStrokeThreadRuns(1));
    EXPECT_TRUE(rig_.acquisition.PumpStrokeThreadRuns(2));
    EXPECT_TRUE(rig_.acquisition.TogglePumpStrokeThread(3)) << "no such pump: nothing to do";
    EXPECT_EQ(rig_.acquisition.CreatePumpStrokeThread(4), 0);
}

TEST_F(PumpStrokeThreads, AStoppedThreadRaisesNoMorePulses)
{
    StartStrokesFromWits({0});
    Receive({"0123400"});
    (void)CountPerTick(3);
    ASSERT_TRUE(rig_.acquisition.TogglePumpStrokeThread(0));
    EXPECT_FALSE(rig_.acquisition.PumpStrokeThreadRuns(0));
    stepped_->Forget();
    rig_.acquisition.witsStrokeFlags[0] = 0;
    stepped_->Step(5000);
    EXPECT_EQ(rig_.acquisition.witsStrokeFlags[0].load(), 0);

    // Lag by strokes off: the toggle has nothing to start.
    rig_.acquisition.ToggleLagByStrokes();
    ASSERT_FALSE(Strokes());
    EXPECT_TRUE(rig_.acquisition.TogglePumpStrokeThread(0));
    EXPECT_FALSE(rig_.acquisition.PumpStrokeThreadRuns(0));
}

// On the program's own clock: a stop request ends a wait of a whole minute at once, so these
// return as soon as the threads have seen it.
TEST_F(PumpStrokeThreads, ThreadsInALongPeriodStopAtOnce)
{
    StartDrilling();
    for (int pump = 0; pump < 3; ++pump)
        Drilling().lagData.pumpOnHole[pump] = 1;
    for (auto& period : rig_.acquisition.witsStrokePeriodMs)
        period = 60000;
    rig_.acquisition.ToggleLagByStrokes();
    for (int pump = 0; pump < 3; ++pump)
        ASSERT_TRUE(rig_.acquisition.PumpStrokeThreadRuns(pump));

    ASSERT_TRUE(rig_.acquisition.TogglePumpStrokeThread(1));
    EXPECT_FALSE(rig_.acquisition.PumpStrokeThreadRuns(1));
    EXPECT_EQ(rig_.acquisition.witsStrokeFlags[1].load(), 0);

    // The program's exit: the stroke threads are stopped and joined, then drilling mode ends.
    StopAndJoin(rig_.acquisition.pumpStrokeThreads);
    SwitchDrillingOff();
    EXPECT_FALSE(DrillingOn());
    for (const std::jthread& thread : rig_.acquisition.pumpStrokeThreads)
        EXPECT_FALSE(thread.joinable());
    for (const auto& flag : rig_.acquisition.witsStrokeFlags)
        EXPECT_EQ(flag.load(), 0);
}

} // namespace

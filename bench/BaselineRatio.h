#pragma once

// A benchmark's time beside its baseline's, measured in the same benchmark: the baseline runs
// right after the timed loop as many times as the loop did, so both see the same machine. The
// ratio is reported as the counter "x_baseline".
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

using BaselineClock = std::chrono::steady_clock;

// Given the timed loop's own duration, for a benchmark that must release what its loop used
// before the baseline can run.
template <class Baseline>
void ReportBaselineRatio(benchmark::State& state, BaselineClock::duration loopTime,
                         Baseline&& baseline)
{
    const int64_t runs = state.iterations();
    if (runs <= 0)
        return;
    const auto baselineStart = BaselineClock::now();
    for (int64_t i = 0; i < runs; ++i)
        baseline();
    const auto baselineTime = BaselineClock::now() - baselineStart;
    if (baselineTime.count() <= 0)
        return;
    state.counters["x_baseline"] = std::chrono::duration<double>(loopTime).count() /
                                   std::chrono::duration<double>(baselineTime).count();
}

template <class Baseline>
void ReportBaselineRatio(benchmark::State& state, BaselineClock::time_point loopStart,
                         Baseline&& baseline)
{
    ReportBaselineRatio(state, BaselineClock::now() - loopStart, baseline);
}

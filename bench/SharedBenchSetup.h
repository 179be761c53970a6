#pragma once

#include <functional>
#include <memory>
#include <vector>

// How the shared setups end: main runs these after the last benchmark, while the Qt application
// still stands, since the windows, fonts and images of a setup must not outlive it.
inline std::vector<std::function<void()>> sharedBenchSetupEnds;

// The one Setup that every benchmark asking for it shares, made at the first request: a benchmark
// asks before its timed loop, so none of it is timed, and a run that leaves those benchmarks out
// never makes it.
template <class Setup>
Setup& SharedBenchSetup()
{
    static std::unique_ptr<Setup> setup;
    if (!setup) {
        setup = std::make_unique<Setup>();
        sharedBenchSetupEnds.emplace_back([] { setup.reset(); });
    }
    return *setup;
}

// Ends the shared setups made so far, the last made first.
inline void EndSharedBenchSetups()
{
    while (!sharedBenchSetupEnds.empty()) {
        sharedBenchSetupEnds.back()();
        sharedBenchSetupEnds.pop_back();
    }
}

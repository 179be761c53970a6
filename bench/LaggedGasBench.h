#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "BenchWindow.h"
#include "app/LogWindow.h"
#include "drilling/Driller.h"
#include "drilling/clock/LogTime.h"
#include "platform/sys/FileWrite.h"
#include "wellfile/records/RECORD.h"

// What the lagged-gas benchmarks share: a well of 40,000 ft below 5,000 ft and a foot stored per
// iteration.
inline constexpr int32_t kLaggedBenchStart = 5000;
inline constexpr int32_t kLaggedBenchFeet = 40000;
inline constexpr int kLaggedBenchFeetStored = 10000;

// The window's well "bench" in a new temporary folder (also its data folder), with a drilling
// state whose rig clock has a 30-minute lag; the path of that folder.
inline std::string OpenLaggedGasBenchWell(LogWindow& window)
{
    const std::string folder = PlaceBenchWell(window);
    std::vector<RECORD> records(kLaggedBenchFeet / 2 + 1);
    for (std::size_t i = 0; i < records.size(); ++i)
        records[i].depth = kLaggedBenchStart + 2 * static_cast<int32_t>(i);
    window.dvwPath = folder + "bench.dvw";
    if (!sys::ReplaceFile(window.dvwPath, records.data(), records.size() * sizeof(RECORD)))
        std::abort();
    window.startDepth = kLaggedBenchStart;
    window.currentDepth = kLaggedBenchStart + kLaggedBenchFeet;
    window.depthStep = 2;
    window.acquisition.driller = std::make_unique<Driller>(window.acquisition);
    window.acquisition.driller->rigClock = std::make_unique<LogTime>(window.acquisition, 30.0f);
    return folder;
}

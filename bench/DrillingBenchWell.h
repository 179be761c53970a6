/*
 * Builds a ready drilling window for benchmarks: the constructor writes the record file first,
 * then points the window at it and makes the driller last. The window keeps a pointer to the
 * surface beside it.
 */
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BenchFolder.h"
#include "BenchSurface.h"
#include "app/LogWindow.h"
#include "drilling/Driller.h"
#include "platform/sys/Clock.h"
#include "platform/sys/FileWrite.h"

// A window in drilling mode on a well drilled from kStart to kEnd in a temporary folder, its
// drilling state made, at 10:00:02 on 5 March 2026 of a fake clock.
struct DrillingBenchWell {
    static constexpr int32_t kStart = 0;
    static constexpr int32_t kEnd = 6000;

    explicit DrillingBenchWell(const std::string& name)
        : clock(sys::SystemTime{2026, 3, 0, 5, 10, 0, 2, 0})
    {
        folder = MakeBenchFolder();
        window.dataFolder = folder;
        window.BeginWellFileName(folder + name + ".dvw");
        std::vector<RECORD> records;
        // Both ends are included, so 0 to 6000 ft gives 3001 records, and depth d lies at index d
        // / 2.
        for (int32_t depth = kStart; depth <= kEnd; depth += 2) {
            RECORD record{};
            record.depth = depth;
            records.push_back(record);
        }
        if (!sys::ReplaceFile(window.dvwPath, records.data(), records.size() * sizeof(RECORD)))
            std::abort();
        window.startDepth = kStart;
        window.currentDepth = kEnd;
        window.surface = &surface;
        window.clientSize = {1200, 800};
        window.firstPaintPending = false;
        window.drillingMode = true;
        window.acquisition.driller = std::make_unique<Driller>(window.acquisition);
        (void)window.acquisition.driller->Init(WELLSETTINGS{});
    }
    // MakeBenchFolder also listed this folder for removal at program end; remove_all on a path
    // already gone does nothing.
    ~DrillingBenchWell() { std::filesystem::remove_all(folder); }

    sys::FakeClock clock;
    std::string folder;
    // Declared before window so that it is destroyed after it, keeping window.surface valid
    // throughout the window's life.
    BenchSurface surface;
    LogWindow window;
};

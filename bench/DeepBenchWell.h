#pragma once

#include <QApplication>
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/LogWindow.h"
#include "wellfile/records/FITRECORD.h"

inline std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Makes "deep.dvw" in folder the window's well: records every 2 ft down to endDepth, with the
// extended and mass-spectrometer files of the same span.
inline void MakeDeepBenchWell(LogWindow& window, const std::string& folder, int32_t endDepth)
{
    window.dataFolder = folder;
    window.BeginWellFileName(folder + "deep.dvw");
    window.CreateDepthFile(window.dvwPath, endDepth);
    window.startDepth = 2;
    window.currentDepth = endDepth;
    window.CreateExtFile(2, endDepth);
    std::vector<FITRECORD> fit(static_cast<std::size_t>(endDepth - 2));
    for (std::size_t i = 0; i < fit.size(); ++i)
        fit[i].depth = static_cast<float>(2 + i);
    WriteBytes(window.fitPath, std::string(reinterpret_cast<const char*>(fit.data()),
                                           fit.size() * sizeof(FITRECORD)));
}

// The deep well open on a 1920 x 1080 screen at scale mode 1, laid out for the standard profile
// with its grid bitmaps.
inline void OpenDeepBenchWellOnScreen(LogWindow& window, const std::string& folder,
                                      int32_t endDepth)
{
    window.screenWidth = 1920;
    window.screenHeight = 1080;
    window.gasSystem = -1;
    window.siteProfile = 1;
    window.scaleMode = 1;
    MakeDeepBenchWell(window, folder, endDepth);
    window.wellFileOpen = true;
    window.ApplyLogLayout(1, 0);
    window.BuildGridBitmaps();
}

// The main of a benchmark program that shares one well among its benchmarks: the well (of the
// program's own Well type) is made before they run and removed after, `current` pointing at it
// meanwhile.
template <class Well>
int RunWithBenchWell(int argc, char** argv, Well*& current)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    {
        Well well;
        current = &well;
        benchmark::RunSpecifiedBenchmarks();
        current = nullptr;
    }
    benchmark::Shutdown();
    return 0;
}

#pragma once

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/LogWindow.h"
#include "wellfile/records/FITRECORD.h"

// The deep well of the benchmarks: a record every 2 ft from 2 ft down to 30,000 ft.
inline constexpr int32_t kDeepWellTop = 2;
inline constexpr int32_t kDeepWellEnd = 30000;
inline constexpr int32_t kDeepWellRecords = (kDeepWellEnd - kDeepWellTop) / 2 + 1;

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

// Makes "deep.dvw" in folder the window's well: the deep well's records, with the extended and
// mass-spectrometer files of the same span.
inline void MakeDeepBenchWell(LogWindow& window, const std::string& folder)
{
    window.dataFolder = folder;
    window.BeginWellFileName(folder + "deep.dvw");
    window.CreateDepthFile(window.dvwPath, kDeepWellEnd);
    window.startDepth = kDeepWellTop;
    window.currentDepth = kDeepWellEnd;
    window.CreateExtFile(kDeepWellTop, kDeepWellEnd);
    std::vector<FITRECORD> fit(static_cast<std::size_t>(kDeepWellEnd - kDeepWellTop));
    for (std::size_t i = 0; i < fit.size(); ++i)
        fit[i].depth = static_cast<float>(kDeepWellTop + i);
    WriteBytes(window.fitPath, std::string(reinterpret_cast<const char*>(fit.data()),
                                           fit.size() * sizeof(FITRECORD)));
}

// The deep well open on a 1920 x 1080 screen at scale mode 1, laid out for the standard profile
// with its grid bitmaps.
inline void OpenDeepBenchWellOnScreen(LogWindow& window, const std::string& folder)
{
    window.screenWidth = 1920;
    window.screenHeight = 1080;
    window.gasSystem = -1;
    window.siteProfile = 1;
    window.scaleMode = 1;
    MakeDeepBenchWell(window, folder);
    window.wellFileOpen = true;
    window.ApplyLogLayout(1, 0);
    window.BuildGridBitmaps();
}

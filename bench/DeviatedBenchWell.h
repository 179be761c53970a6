#pragma once

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "DeepBenchWell.h"
#include "app/LogWindow.h"

// Writes survey stations into the window's record file, one every stand from 200 ft to end:
// near vertical to 10,000 ft, then building a degree every 100 ft up to maxInclination.
// Answers the records as the file now holds them.
inline std::vector<RECORD> WriteDeviatedStations(LogWindow& window, int32_t end,
                                                 double maxInclination)
{
    constexpr int32_t kStationSpacing = 94; // ft, as surveys are taken every stand
    constexpr int32_t kKickOff = 10000;
    const std::string bytes = ReadBytes(window.dvwPath);
    std::vector<RECORD> records(bytes.size() / sizeof(RECORD));
    std::memcpy(records.data(), bytes.data(), records.size() * sizeof(RECORD));
    double tvd = kDeepWellTop;
    int32_t last = kDeepWellTop;
    for (int32_t md = 200; md < end; md += kStationSpacing) {
        const double inclination =
            md < kKickOff ? 1.0 : std::min(maxInclination, (md - kKickOff) / 100.0);
        tvd += (md - last) * std::cos(inclination * 3.14159265358979 / 180);
        last = md;
        RECORD& station = records[static_cast<std::size_t>((md - kDeepWellTop) / 2)];
        station.surveyMd = static_cast<float>(md);
        station.surveyTvd = static_cast<float>(tvd);
        station.surveyInclination = static_cast<float>(inclination);
    }
    WriteBytes(window.dvwPath, std::string(reinterpret_cast<const char*>(records.data()),
                                           records.size() * sizeof(RECORD)));
    return records;
}

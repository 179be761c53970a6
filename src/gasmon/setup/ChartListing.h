#pragma once

#include <span>
#include <string>
#include <vector>

#include "charts/gas/CHARTSAMPLE.h"

// The chart data listing of the setup dialog and its text file, from today's chart day file.
inline constexpr const char* kChartListingHeading =
    "LagDepth  Depth   HW  Chrom  Day Hour  Min  Sec  Index";

// One line per sample, the newest (last in the file) first, every sample of the day.
std::vector<std::string> ChartListingLines(std::span<const CHARTSAMPLE> samples);
// "chartdata.txt": the heading, then every sample in file order.
std::string ChartDataText(std::span<const CHARTSAMPLE> samples);

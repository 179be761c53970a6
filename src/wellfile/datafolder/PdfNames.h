#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The send-folder names of the PDF files that print runs on a PDF printer write. A log is named
// after the well and a depth (the run's end, no deeper than the well) with its scale: scale
// modes 1 and 2 print 5 inches per 100 ft, 3 one inch and 4 two inches; the horizontal view adds
// its mark. With the prefixed-names preset the depth leads the name.
std::string LogPdfName(const std::string& dataFolder, const std::string& well, int32_t depth,
                       int scaleMode, bool prefixedNames, bool horizontalView);
// A report's page, named by its printout name.
std::string ReportPdfName(const std::string& dataFolder, const std::string& name);
// A chart of the well ("gas-chart", "wits-chart").
std::string ChartPdfName(const std::string& dataFolder, const std::string& well,
                         std::string_view chart);
// The formation tops list of the well.
std::string TopsPdfName(const std::string& dataFolder, const std::string& well);
// The path itself, or while a file of that name exists, the first free "<name>-2.pdf",
// "<name>-3.pdf" ...: a run never replaces an earlier printout.
std::string UnusedPdfName(const std::string& path);

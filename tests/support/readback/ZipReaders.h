#pragma once

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "support/readback/PdfTools.h"

// The independent zip readers (Info-ZIP's unzip and zipinfo) the package tests check archives
// with, run without a shell.

inline bool PassesUnzipTest(const std::string& archive)
{
    return RunPdfTool("unzip", {"-tq", archive}).exitCode == 0;
}

// The entry names zipinfo lists, sorted.
inline std::vector<std::string> ZipEntries(const std::string& archive)
{
    std::istringstream lines(RunPdfTool("zipinfo", {"-1", archive}).output);
    std::vector<std::string> names;
    for (std::string line; std::getline(lines, line);)
        if (!line.empty())
            names.push_back(line);
    std::sort(names.begin(), names.end());
    return names;
}

#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "wellfile/dayfiles/WITSSAMPLE.h"

// The dated day files the WITS link and the gas chart keep, as transfer moves, merges and sends
// them: the link and the chart own their formats, so transfer asks them for paths and samples.
class DayFiles {
public:
    // The open well's day files of today: the WITS link's ".wit" and the gas chart's ".cht".
    virtual std::string WitsDayFilePath() = 0;
    virtual std::string ChartDayFilePath() = 0;
    // A whole WITS day file (today's when path is empty), count set to the records read; empty
    // when it is missing, unreadable or not exactly one day long.
    virtual std::vector<WITSSAMPLE> ReadWitsDayFile(const std::string& path, int32_t& count) = 0;
    // Writes each sample at its slot of the day file at path; create starts a pre-stamped day
    // first. 1 when written.
    virtual int SaveWitsSamples(std::span<const WITSSAMPLE> samples, std::string_view path,
                                bool create) = 0;

protected:
    ~DayFiles() = default;
};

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
    // The day files the gas chart and the WITS chart watch for writes of other computers; ""
    // while none is watched.
    virtual std::string GasChartWatchedFile() = 0;
    virtual std::string WitsChartWatchedFile() = 0;
    // Where the gas chart's day files are kept, ending in a separator.
    virtual std::string ChartFolder() const = 0;
    // Deletes the WITS link's text logs of days gone by.
    virtual void DeleteOldWitsTextFiles() = 0;
    // Closes the gas chart and stops the gas monitor and the WITS link, so that no day file is
    // written while transfer archives it.
    virtual void StopDayFileWriters() = 0;
    // The well's gas comes over the WITS link or from an iBall: the gas monitor writes no chart
    // files of its own.
    virtual bool GasWithoutOwnCharts() const = 0;
    // The gas monitor's settings file belongs with a compressed backup.
    virtual bool GasMonitorSettingsBackedUp() = 0;
    // The WITS chart is open, and shows the latest samples (count of them read).
    virtual bool WitsChartOpen() = 0;
    virtual void ShowInWitsChart(const std::vector<WITSSAMPLE>& samples, int32_t count) = 0;

protected:
    ~DayFiles() = default;
};

#pragma once

#include <array>
#include <string>

struct CHARTSAMPLE;

// Where the gas monitor's samples go: the chart day file of each sample's day, and the gas
// chart window while one is open.
class GasChartSink {
public:
    // The open well's day file of today.
    virtual std::string ChartDayFilePath() = 0;
    // Writes count samples at their slots (see ChartHost::WriteChartSamples); 1 when written.
    virtual int WriteChartSamples(const CHARTSAMPLE* samples, const std::string& path,
                                  int count) = 0;
    // The same write after one that failed, saying nothing more than the first failure said.
    virtual int RetryChartSamples(const CHARTSAMPLE* samples, int count) = 0;
    // The open gas chart draws the samples as they arrive; nothing while none is open.
    virtual void ShowArrivingSamples(const CHARTSAMPLE* samples, int count) = 0;
    // [1..7] the retention times of C1 .. NC5 in seconds, shown by the open gas chart.
    virtual void ShowRetentionTimes(const std::array<float, 8>& peakTimes) = 0;

protected:
    ~GasChartSink() = default;
};

#pragma once

#include <array>
#include <string>
#include <vector>

#include "charts/GasChartSink.h"
#include "charts/gas/CHARTSAMPLE.h"

// The gas chart a part under test writes to: every batch it was handed, in order, with the path
// it named; the day file's path and the writes' answer are what the test sets.
class RecordingGasChart final : public GasChartSink {
public:
    struct Batch {
        std::vector<CHARTSAMPLE> samples;
        std::string path;
        bool retry = false;
    };

    std::string ChartDayFilePath() override { return dayFilePath; }
    int WriteChartSamples(const CHARTSAMPLE* samples, const std::string& path, int count) override
    {
        written.push_back({Copy(samples, count), path, false});
        return writeAnswer;
    }
    int RetryChartSamples(const CHARTSAMPLE* samples, int count) override
    {
        written.push_back({Copy(samples, count), {}, true});
        return writeAnswer;
    }
    void ShowArrivingSamples(const CHARTSAMPLE* samples, int count) override
    {
        shown.push_back(Copy(samples, count));
    }
    void ShowRetentionTimes(const std::array<float, 8>& peakTimes) override
    {
        retentionTimes.push_back(peakTimes);
    }

    std::string dayFilePath;
    int writeAnswer = 1;
    std::vector<Batch> written;
    std::vector<std::vector<CHARTSAMPLE>> shown;
    std::vector<std::array<float, 8>> retentionTimes;

private:
    static std::vector<CHARTSAMPLE> Copy(const CHARTSAMPLE* samples, int count)
    {
        return samples && count > 0 ? std::vector<CHARTSAMPLE>(samples, samples + count)
                                    : std::vector<CHARTSAMPLE>{};
    }
};

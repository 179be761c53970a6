// The gas chart's two-second samples: stamped from the chart period's largest readings, handed to
// the open chart window at once and written to the day file ten at a time.
#include "gasmon/AutoGas.h"

#include <algorithm>

#include "acquisition/Acquisition.h"
#include "wellfile/WellStore.h"
#include "common/OneOf.h"
#include "drilling/Driller.h"
#include "gasmon/GasInstruments.h"
#include "wellfile/records/RecordFileReads.h"
#include "wellfile/records/StoredNumber.h"

namespace {

constexpr int32_t kLargestTc = 10000;

int16_t Short(int32_t value)
{
    return static_cast<int16_t>(value);
}

} // namespace

void AutoGas::AddChartSample()
{
    const bool integrator = sriIntegrator || baselineExport;
    const int32_t type = instrumentType;
    const sys::SystemTime now = sys::LocalTime();
    const int32_t index = std::clamp(chartBatchIndex, 0, chartBatchSize - 1);
    const CHARTSAMPLE& previous =
        chartBatch[static_cast<std::size_t>(index > 0 ? index - 1 : chartBatchSize - 1)];
    const int16_t previousPeak = previous.peakTime;

    CHARTSAMPLE s{};
    s.depth = Short(acq.Store().currentDepth);
    s.lagDepth = Short(acq.driller ? acq.driller->lagDepth : sample.lagDepth);
    s.month = Short(now.month);
    s.day = Short(now.day);
    s.hour = Short(now.hour);
    s.minute = Short(now.minute);
    s.second = Short(now.second);
    s.hotWire = integrator ? hotWire : chartHotWire;

    float chromatograph = chartChromatograph;
    if (OneOf(type, {0, 1, 2, 3, 4, 5, 8, 9, 12, 15})) {
        if (OneOf(SiteProfile(), {19, 23, 110}))
            chromatograph -= chromatographZero;
        if (type != gasinstrument::kUdpFeed)
            chromatograph = chromatograph / fullScale * factors[1];
        chromatograph = std::max(chromatograph, 0.0f);
    }
    if (varianTwoColumns || integrator)
        chromatograph = 0;
    s.chromatograph = chromatograph;

    s.step = static_cast<uint16_t>(std::clamp(step, 0, stepCount + 1));
    s.slot = now.hour * 1800 + now.minute * 30 + now.second / 2;
    s.analysisDone = analysisDone ? 1 : 0;
    // The first sample of a batch looks back at the last one of the batch before.
    if (previousPeak == 0 && step >= 1 && step <= 7)
        s.peakTime = Short(StoredWholeOr(peakTimes[static_cast<std::size_t>(step)], 0));
    if (autoTc) {
        int32_t tc = StoredWholeOr(thermalConductivity, 0);
        if (tc == 0)
            tc = 1;
        s.thermalConductivity = static_cast<uint16_t>(tc > kLargestTc || tc < 0 ? 0 : tc);
    }
    chartHotWire = 0;
    chartChromatograph = 0;

    chartBatch[static_cast<std::size_t>(index)] = s;
    chartSink.ShowArrivingSamples(&s, 1);
    chartBatchIndex = index + 1;
    if (chartBatchIndex < chartBatchSize && !chartBatchRefused)
        return;
    // A refused batch is kept and tried again at the next sample; only once it is full does
    // it give way to the samples that follow.
    chartBatchRefused =
        (chartBatchRefused ? chartSink.RetryChartSamples(chartBatch.data(), chartBatchIndex)
                           : chartSink.WriteChartSamples(chartBatch.data(), "", chartBatchIndex)) == 0;
    if (!chartBatchRefused || chartBatchIndex >= chartBatchSize)
        chartBatchIndex = 0;
}

int AutoGas::ReadChartSamples(CHARTSAMPLE* buffer, int first, int count)
{
    const std::optional<RecordFileRead> found = ReadRecordsInto(
        chartSink.ChartDayFilePath(), "Chart File Read Error ", buffer, first, count);
    if (!found)
        return 0;
    return count == -1 ? found->records : found->read;
}

// The gas monitor's two-second hand-off to an open gas chart on the live day: the sample goes
// into the day and the chart redraws its 900 rows in two passes into an 1100 x 1000 image
// (goal: under 50 ms, a tenth of the monitor's 500-ms tick).
#include <benchmark/benchmark.h>

#include <QWidget>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "ChartBenchWell.h"
#include "app/LogWindow.h"
#include "charts/gas/ChartDlg.h"

namespace {

void BM_AppendSampleAndRedraw(benchmark::State& state)
{
    LogWindow window{ui::MessageQueue::Delivery::Manual};
    PlaceChartBenchWell(window);
    auto chart = std::make_unique<ChartDlg>(window.charts, 49);
    chart->Create();
    chart->Window()->resize(1100, 1000);
    chart->EvSize();
    // A busy day: curves that move every row, depth and lag changes, marks and notes.
    for (int32_t slot = 0; slot < ChartDlg::kDaySlots; ++slot) {
        CHARTSAMPLE& s = chart->day[static_cast<std::size_t>(slot)];
        s.hotWire = 120 + 100 * static_cast<float>(std::sin(slot / 40.0));
        s.chromatograph = 80 + 70 * static_cast<float>(std::cos(slot / 25.0));
        s.step = static_cast<uint16_t>(slot / 60 % 8);
        s.depth = static_cast<int16_t>(5000 + slot / 200);
        s.lagDepth = static_cast<int16_t>(4950 + slot / 200);
        s.analysisDone = static_cast<uint8_t>(slot / 300 % 2);
        if (slot % 97 == 0)
            std::snprintf(s.note, sizeof s.note, "note %d", slot);
    }
    chart->samplesRead = ChartDlg::kDaySlots;
    int32_t slot = 20000;
    for (auto _ : state) {
        CHARTSAMPLE sample = chart->day[static_cast<std::size_t>(slot)];
        sample.slot = slot;
        chart->AppendSamples(&sample, 1);
        slot = slot < 43000 ? slot + 1 : 20000;
    }
}
BENCHMARK(BM_AppendSampleAndRedraw)->Unit(benchmark::kMillisecond);

} // namespace

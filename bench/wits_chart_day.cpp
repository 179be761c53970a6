// The WITS chart's day: reading a whole day file beside a plain read() of the same 2,995,200
// bytes (goal: within 1.5 times), and rebuilding the whole 850 x 14,400 chart image of a busy
// day with the default layout (goal: under 1 s, 5 % of timer 6's 20-s period).
#include <benchmark/benchmark.h>

#include <QWidget>

#include <cmath>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "BenchWindow.h"
#include "app/LogWindow.h"
#include "charts/wits/WitsChartDlg.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileWrite.h"
#include "wellfile/dayfiles/WitsDayFile.h"

namespace {

// A day of drilling: every value moves from slot to slot, with gaps in the WOB feed.
std::vector<WITSSAMPLE> BusyDay()
{
    // The date is 5 March 2024, the same day as in the file name "bench@3-05-24.wit" and in the
    // chart's shown date; keep the three in step.
    std::vector<WITSSAMPLE> day = wits_day::PreStampedDay({2024, 3, 0, 5, 0, 0, 0, 0});
    for (std::size_t i = 0; i < day.size(); ++i) {
        WITSSAMPLE& s = day[i];
        const double t = static_cast<double>(i);
        // One foot is gained every 20 samples, so sample 14,399 lies at 5719.95 ft.
        s.holeDepth = 5000.0f + static_cast<float>(i) / 20.0f;
        // At every 50th sample the bit stands 3 ft above the hole depth; at the others the two are
        // equal.
        s.bitDepth = s.holeDepth - static_cast<float>(i % 50 == 0 ? 3 : 0);
        // Every 17th sample is a zero gap; the others swing between 10 and 70, so the value never
        // goes negative before the unsigned cast.
        s.weightOnBit = static_cast<uint16_t>(i % 17 == 0 ? 0 : 40 + 30 * std::sin(t / 50));
        s.rotarySpeed = static_cast<uint16_t>(120 + 60 * std::cos(t / 70));
        s.blockPosition = static_cast<int16_t>(60 + 50 * std::sin(t / 300));
        s.standpipePressure = static_cast<uint16_t>(2500 + 500 * std::sin(t / 90));
        for (uint16_t& spm : s.pumpSpm)
            spm = static_cast<uint16_t>(50 + 10 * std::cos(t / 40));
        s.flowOut = static_cast<uint16_t>(90 + 40 * std::sin(t / 60));
        s.pitVolume = static_cast<float>(1500 + 400 * std::cos(t / 500));
        s.pitVolumeChange = static_cast<float>(20 * std::sin(t / 80));
        s.torque = static_cast<uint16_t>(5000 + 3000 * std::sin(t / 30));
        s.totalGas = static_cast<float>(300 + 250 * std::sin(t / 45));
        // Integer division moves the lag depth in whole feet, between 100 and 101 ft behind the
        // hole depth.
        s.lagDepth = static_cast<uint32_t>(4900 + i / 20);
        s.lagTimeMinutes = 40;
    }
    return day;
}

// A bench well with one busy day already on disk. Each benchmark builds its own before its timed
// loop, so generating and writing the day is not measured.
struct WitsChartDayWell {
    WitsChartDayWell()
    {
        const std::string folder = PlaceBenchWell(window);
        window.witsFolder = folder + "wits/";
        window.clientSize = {1200, 900};
        if (!sys::CreateFolders(window.witsFolder))
            std::abort();
        path = window.witsFolder + "bench@3-05-24.wit";
        const std::vector<WITSSAMPLE> day = BusyDay();
        if (!sys::ReplaceFile(path, day.data(), day.size() * sizeof(WITSSAMPLE)))
            std::abort();
    }

    LogWindow window{ui::MessageQueue::Delivery::Manual};
    std::string path;
};

void BM_ReadWitsDay(benchmark::State& state)
{
    WitsChartDayWell well;
    for (auto _ : state) {
        int32_t count = 0;
        benchmark::DoNotOptimize(well.window.charts.ReadWitsDayFile(well.path, count));
    }
}
BENCHMARK(BM_ReadWitsDay)->Unit(benchmark::kMillisecond);

// The buffer is allocated and zero-filled inside the loop, so the baseline's time holds that cost
// as well as the open, read and close.
void BM_PlainReadOfADay(benchmark::State& state)
{
    WitsChartDayWell well;
    for (auto _ : state) {
        std::vector<char> bytes(wits_day::kFileBytes);
        const int fd = ::open(well.path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            std::abort();
        benchmark::DoNotOptimize(::read(fd, bytes.data(), bytes.size()));
        ::close(fd);
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_PlainReadOfADay)->Unit(benchmark::kMillisecond);

// Times the drawing alone: the day is read once, before the loop.
void BM_RebuildChartImage(benchmark::State& state)
{
    WitsChartDayWell well;
    auto chart = std::make_unique<WitsChartDlg>(well.window.charts, 52);
    chart->Create();
    chart->Window()->resize(1100, 900);
    chart->EvSize();
    // DrawChartImage takes no arguments, so the path, date, samples and record count are set on
    // the chart before the first call.
    chart->dayFilePath = well.path;
    chart->shown = {2024, 3, 5}; // not today: the whole day is drawn
    int32_t count = 0;
    chart->day = well.window.charts.ReadWitsDayFile(well.path, count);
    chart->recordCount = count;
    for (auto _ : state)
        chart->DrawChartImage();
    // The chart is closed while the well's window, whose charts it was built on, still exists.
    chart->CloseChart();
}
BENCHMARK(BM_RebuildChartImage)->Unit(benchmark::kMillisecond);

} // namespace

// The setup dialog's chart data listing of a full gas chart day (43,200 lines) and the
// "chartdata.txt" it saves, pressed through the dialog, beside a plain read() of the same
// 2,419,200-byte day file and a plain write of the same text (goal: within 5 times).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "ChartBenchWell.h"
#include "PlainWrite.h"
#include "app/LogWindow.h"
#include "charts/gas/CHARTSAMPLE.h"
#include "gasmon/setup/AutoGasDlgResource.h"
#include "gasmon/setup/ChartListing.h"
#include "platform/sys/FileWrite.h"
#include "platform/ui/dialogs/Dialog.h"
#include "support/hosts/ui/ScriptedDialogHost.h"
#include "support/hosts/ui/ScriptedMessageHost.h"

namespace {

// One slot for every two seconds of a day: 24 * 1800 = 43200.
constexpr int32_t kChartDaySlots = 43200;

// A day of gas: every slot stamped, the readings moving, the depth and lag depth creeping down.
std::vector<CHARTSAMPLE> BusyChartDay()
{
    std::vector<CHARTSAMPLE> day(kChartDaySlots);
    for (int32_t k = 0; k < kChartDaySlots; ++k) {
        CHARTSAMPLE& s = day[static_cast<std::size_t>(k)];
        const double t = k;
        // The depth gains a foot every 40 slots and ends at 9000 + 1079 = 10079, well within
        // int16_t; the lag depth stays 50 ft behind.
        s.depth = static_cast<int16_t>(9000 + k / 40);
        s.lagDepth = static_cast<int16_t>(8950 + k / 40);
        s.month = 3;
        s.day = 14;
        // The time follows from the slot at 1800 slots an hour and 30 a minute: slot 20000 is
        // 11:06:40, and the last, 43199, is 23:59:58.
        s.hour = static_cast<int16_t>(k / 1800);
        s.minute = static_cast<int16_t>(k / 30 % 60);
        s.second = static_cast<int16_t>(k % 30 * 2);
        // The swing is smaller than the offset, so readings stay positive, between 10 and 290 here
        // and 5 and 115 below.
        s.hotWire = static_cast<float>(150 + 140 * std::sin(t / 45));
        s.chromatograph = static_cast<float>(60 + 55 * std::cos(t / 20));
        s.step = static_cast<uint16_t>(k % 8);
        s.slot = k;
    }
    return day;
}

struct ChartListingWell {
    ChartListingWell()
    {
        PlaceChartBenchWell(window);
        // Asked for only after the well is placed, as the path belongs to that well's chart
        // folder.
        dayPath = window.charts.ChartDayFilePath();
        const std::vector<CHARTSAMPLE> day = BusyChartDay();
        if (!sys::ReplaceFile(dayPath, day.data(), day.size() * sizeof(CHARTSAMPLE)))
            std::abort();
    }

    LogWindow window{ui::MessageQueue::Delivery::Manual};
    std::string dayPath;
};

void BM_ListAndSaveChartDayInTheSetupDialog(benchmark::State& state)
{
    ChartListingWell well;
    ui::ScriptedDialogHost host;
    ui::ScriptedMessageHost boxes;
    for (auto _ : state) {
        state.PauseTiming();
        // The script runs while CmGasMonitorSetup has the dialog open. The clock runs only for the
        // two presses; opening, checking and closing the dialog are left out. Pauses and resumes
        // must keep alternating, so the script ends paused and the loop resumes after the call.
        host.Script([&](ui::Dialog& d) {
            state.ResumeTiming();
            d.Press(AutoGasId::ViewChartData);
            d.Press(AutoGasId::SaveToFile);
            state.PauseTiming();
            // A listing that came up short would give a flattering time, so the count is checked,
            // off the clock.
            if (d.GetCount(AutoGasId::GasList) != kChartDaySlots)
                std::abort();
            d.Press(AutoGasId::Close);
        });
        well.window.CmGasMonitorSetup();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ListAndSaveChartDayInTheSetupDialog)->Unit(benchmark::kMillisecond);

void BM_PlainReadOfTheDayAndWriteOfItsText(benchmark::State& state)
{
    ChartListingWell well;
    std::vector<CHARTSAMPLE> day(kChartDaySlots);
    // The text is formatted before the loop, so the baseline holds file work alone.
    const std::string text = ChartDataText(BusyChartDay());
    const std::vector<char> bytes(text.begin(), text.end());
    const std::string textPath = well.window.dataFolder + "plain.txt";
    for (auto _ : state) {
        // Open and close stay inside the loop, so each pass pays for them along with the read.
        const int fd = ::open(well.dayPath.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            std::abort();
        benchmark::DoNotOptimize(::read(fd, day.data(), day.size() * sizeof(CHARTSAMPLE)));
        ::close(fd);
        PlainWrite(textPath, bytes);
    }
}
BENCHMARK(BM_PlainReadOfTheDayAndWriteOfItsText)->Unit(benchmark::kMillisecond);

} // namespace

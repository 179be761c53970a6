// The WITS chart's reload of its day file when another computer wrote it: transfer's look hands
// the latest samples to the open chart of the window.
#include "app/charts/WindowWitsChartFixture.h"
#include "support/files/StampWithin.h"

namespace {

class ChartReload : public WindowWitsChartFixture {};

TEST_F(ChartReload, AWrittenDayFileShowsItsLatestSampleInTheOpenChart)
{
    window.sharedWellTimeZone = 0;
    std::vector<WITSSAMPLE> records = StampedDay(kToday);
    WriteDay(kToday, records);
    StampWithin(DayFile(kToday), 10);
    window.charts.witsChart = OpenChart();
    WitsChartDlg* chart = window.charts.witsChart.get();
    ASSERT_EQ(window.charts.witsChartWatchedFile, DayFile(kToday));

    window.transfer.ReloadChartFileIfChanged();
    records[5999].weightOnBit = 44; // 09:59:54, the last slot before the clock's 10:00
    WriteDay(kToday, records);
    StampWithin(DayFile(kToday), 10);
    window.transfer.ReloadChartFileIfChanged();
    EXPECT_NE(chart->GetText(WitsChartDlg::kWob), "44") << "the same version: nothing read";

    StampWithin(DayFile(kToday), 20);
    window.transfer.ReloadChartFileIfChanged();
    EXPECT_EQ(chart->GetText(WitsChartDlg::kWob), "44");
    chart->CloseChart();
}

} // namespace

// The chart commands of the window: the toggles open and close the charts where the window
// places them and tick the menu, and the gas chart's buttons reach the running gas monitor.
#include <gtest/gtest.h>

#include <QMainWindow>
#include <QMenuBar>
#include <QWidget>

#include <cstring>

#include "app/charts/WindowChartFixture.h"
#include "app/charts/WindowWitsChartFixture.h"
#include "common/CommandIds.h"
#include "charts/gas/DVCHARTCFG.h"
#include "charts/wits/WITSCHARTCFG.h"
#include "gasmon/AutoGas.h"
#include "platform/sys/Folders.h"
#include "platform/ui/WindowMetrics.h"
#include "platform/ui/menus/MenuBar.h"
#include "support/PackedValue.h"

namespace {

// Runs the window's two chart toggles, and the gas chart's own buttons, on a window object with
// temporary folders and a stopped clock. A test first writes what the command will read, such as a
// day file or a saved place, then runs the command and checks the chart, the menu tick and the
// files left behind. A test that lends the window a local menu bar takes it back before ending. A
// slot lasts two seconds, so an hour has 1800 and ten o'clock is slot 18000.
constexpr int32_t kNowSlot = 10 * 1800; // 10:00:00

class GasChartCommand : public WindowChartFixture {
protected:
    // The base constructor has already made data/chart/ and named the well, so today's day can be
    // created here.
    GasChartCommand() { MakeDay(kToday); }
};

class WitsChartCommand : public WindowWitsChartFixture {};

TEST_F(GasChartCommand, TheToggleCommandOpensASavedChartOnScreenAndClosesItAgain)
{
    QMainWindow frame;
    ui::MenuBar menuBar{*frame.menuBar(), [](int) {}};
    frame.menuBar()->addMenu("View");
    menuBar.Append(menuBar.Popup(0), kCmGasChart, "Real Time Gas Chart ");
    // The window keeps a plain pointer to this local menu bar and outlives it, so the pointer is
    // cleared at the end of the test.
    window.menu = &menuBar;
    window.screenWidth = 1280;
    window.screenHeight = 800;
    DVCHARTCFG saved;
    saved.scaleIndex = 4;
    // On a screen 800 high this top is out of sight. The expected 100 equals the screen height
    // less the saved height, 800 - 700.
    saved.top = 900;
    saved.left = 30;
    saved.width = 600;
    saved.height = 700;
    temp.WriteRecords<DVCHARTCFG>("data/DVCHART.cfg", std::span<const DVCHARTCFG>(&saved, 1));

    window.CmGasChart();
    ASSERT_NE(window.charts.gasChart, nullptr);
    EXPECT_EQ(window.charts.gasChart->Window()->geometry().top(), 100) << "a top below the screen comes back";
    EXPECT_EQ(window.charts.gasChart->scaleIndex, 4);
    EXPECT_EQ(window.charts.gasChart->Caption(), DayFile(kToday));
    EXPECT_TRUE(menuBar.IsChecked(kCmGasChart));

    window.drillingMode = true;
    window.CmGasChart();
    EXPECT_EQ(window.charts.gasChart, nullptr);
    EXPECT_FALSE(menuBar.IsChecked(kCmGasChart));
    const std::vector<DVCHARTCFG> written = temp.ReadRecords<DVCHARTCFG>("data/DVCHART.cfg");
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].scaleIndex, 4);
    window.menu = nullptr;
}

TEST_F(GasChartCommand, ADayThatCannotBeMadeIsReportedOnceByItsPathAndNoWindowStays)
{
    // A well outside the data folder keeps its days in "<well folder>_chart/", missing here.
    window.wellFolder = temp.File("elsewhere/");
    (void)sys::CreateFolders(window.wellFolder);
    // Only elsewhere/ is created, so today's day cannot be made under this path. The day the
    // fixture made in data/chart/ is no substitute once the well folder has moved.
    const std::string missingDay =
        chart_days::DayFilePath(temp.File("elsewhere_chart/"), "test", kToday);

    window.CmGasChart();

    EXPECT_EQ(window.charts.gasChart, nullptr);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, missingDay);
    EXPECT_EQ(boxes.Boxes()[0].caption, "Chart File Read Error In");
}

TEST_F(GasChartCommand, TheControllersButtonsRaiseItsRequestsAndTheListShowsTheRowsInView)
{
    window.siteProfile = 2;
    window.acquisition.gasMonitor = std::make_unique<AutoGas>(window.acquisition, 8);
    // The whole day is read, one slot changed and the day written back, so the slot's remaining
    // fields stay as the day was made. This has to happen before the chart opens.
    std::vector<CHARTSAMPLE> day = ReadDay(kToday);
    CHARTSAMPLE& top = day[kNowSlot];
    top.lagDepth = 4990;
    top.depth = 5000;
    // The list cuts fractions off instead of rounding: 12.7 appears as 12 in the row below, and
    // the chromatograph's 3.2 as 3.
    top.hotWire = 12.7f;
    top.chromatograph = 3.2f;
    top.step = 2;
    top.thermalConductivity = 40;
    std::strncpy(top.note, "bit", sizeof top.note - 1);
    WriteDay(kToday, day);
    auto chart = OpenChart();
    EXPECT_TRUE(chart->IsVisible(ChartDlg::kSampleNow));
    EXPECT_TRUE(chart->IsVisible(ChartDlg::kCloseBlock));
    EXPECT_TRUE(chart->IsVisible(ChartDlg::kRetentionTimes));
    EXPECT_FALSE(chart->IsVisible(ChartDlg::kGoTo));
    chart->Press(ChartDlg::kSampleNow);
    chart->Press(ChartDlg::kCloseBlock);
    EXPECT_TRUE(window.acquisition.gasMonitor->sampleNowRequested);
    EXPECT_TRUE(window.acquisition.gasMonitor->blockCloseRequested);

    // The first of the eight values is not shown: the labels start at index 1, so C1 gets 31 and
    // NC5 gets 150.
    chart->ShowRetentionTimes({0, 31, 45, 62, 80, 95, 120, 150});
    EXPECT_EQ(chart->GetText(ChartDlg::kRetentionTimes),
              "C1 31 sec   C2 45 sec  C3 62 sec  IC4 80 sec  NC4 95 sec IC5 120 sec  NC5 150 sec ");

    chart->Press(ChartDlg::kViewData);
    ASSERT_EQ(chart->GetCount(ChartDlg::kDataList), 100);
    // Row 0 is the slot of the stopped clock: after the depths and gas values come day 1 and 10 0
    // 0 for the time, then step 2, 40 and the note.
    EXPECT_EQ(chart->GetString(ChartDlg::kDataList, 0),
              "4990      5000  12    3    1     10   0    0     2     40 bit");
    EXPECT_EQ(chart->GetText(ChartDlg::kViewData), "Hide Data");
    chart->Press(ChartDlg::kViewData);
    EXPECT_FALSE(chart->IsVisible(ChartDlg::kDataList));
    EXPECT_EQ(chart->GetText(ChartDlg::kViewData), "View Data");
    chart->CloseChart();
    // The monitor was built with window.acquisition, so it is released after the chart has closed
    // and while the acquisition still exists.
    window.acquisition.gasMonitor.reset();
}

TEST_F(WitsChartCommand, TheToggleCommandPlacesTheWindowOverTheMainWindowAndClosesItAgain)
{
    QMainWindow frame;
    ui::MenuBar menuBar{*frame.menuBar(), [](int) {}};
    frame.menuBar()->addMenu("View");
    menuBar.Append(menuBar.Popup(0), kCmWitsChart, "&Wits Chart");
    window.menu = &menuBar;
    window.windowLeft = 30;
    window.windowTop = 40;
    window.windowHeight = 850;
    WriteDay(kToday, StampedDay(kToday));

    window.EvCommand(kCmWitsChart);
    ASSERT_NE(window.charts.witsChart, nullptr);
    const QRect place = window.charts.witsChart->Window()->geometry();
    // The place follows from the main window: 80 is 50 right of its left edge at 30, the width is
    // the client width 1200 less 100, and the height is 850 less 50.
    EXPECT_EQ(place.left(), 80);
    EXPECT_EQ(place.top(), 40 + ui::CaptionHeight() + 25);
    EXPECT_EQ(place.width(), 1100);
    EXPECT_EQ(place.height(), 800);
    EXPECT_TRUE(menuBar.IsChecked(kCmWitsChart));
    EXPECT_EQ(window.charts.witsChartWatchedFile, DayFile(kToday));
    EXPECT_EQ(window.charts.witsChart->GetText(WitsChartDlg::kPrintTo), "11");
    EXPECT_FALSE(window.charts.witsChart->IsEnabled(WitsChartDlg::kNextDay));

    window.EvCommand(kCmWitsChart);
    EXPECT_EQ(window.charts.witsChart, nullptr);
    EXPECT_FALSE(menuBar.IsChecked(kCmWitsChart));
    // The settings file takes the well's base name, test, and holds one record once the chart has
    // closed.
    const std::vector<WITSCHARTCFG> kept = temp.ReadRecords<WITSCHARTCFG>("data/test.wfg");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(Value(kept[0].left), 80) << "the close kept the window's place";
    EXPECT_EQ(Value(kept[0].width), 1100);
    window.menu = nullptr;
}

} // namespace

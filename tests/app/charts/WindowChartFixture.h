#pragma once

#include <gtest/gtest.h>

#include <QWidget>

#include <memory>
#include <string>
#include <vector>

#include "app/LogWindow.h"
#include "charts/ChartDays.h"
#include "charts/gas/CHARTSAMPLE.h"
#include "charts/gas/ChartDlg.h"
#include "platform/sys/Clock.h"
#include "platform/sys/FileOps.h"
#include "support/files/TempWellFolder.h"
#include "support/hosts/ui/ScriptedMessageHost.h"

// The window object alone with its well "test" in the data folder "data/" of a temporary
// folder, its chart day files in "data/chart/", the clock stopped on 1 March 2024 at 10:00 and
// message boxes recorded: the gas chart as the window's commands and notices reach it.
class WindowChartFixture : public ::testing::Test {
protected:
    static constexpr chart_days::Date kToday{2024, 3, 1};

    WindowChartFixture()
        : clock({2024, 3, 0, 1, 10, 0, 0, 0}), window(ui::MessageQueue::Delivery::Manual)
    {
        (void)sys::CreateFolders(temp.File("data/chart"));
        window.wellFolder = temp.File("data/");
        window.dataFolder = temp.File("data/");
        window.wellBaseName = "test";
    }

    std::string DayFile(const chart_days::Date& date) const
    {
        return chart_days::DayFilePath(temp.File("data/chart/"), "test", date);
    }
    std::string DayName(const chart_days::Date& date) const
    {
        return "data/chart/test" + chart_days::DateTag(date) + ".cht";
    }
    void MakeDay(const chart_days::Date& date)
    {
        ASSERT_EQ(window.charts.CreateChartDayFile(DayFile(date)), 1);
    }
    std::vector<CHARTSAMPLE> ReadDay(const chart_days::Date& date) const
    {
        return temp.ReadRecords<CHARTSAMPLE>(DayName(date));
    }
    void WriteDay(const chart_days::Date& date, const std::vector<CHARTSAMPLE>& samples) const
    {
        temp.WriteRecords<CHARTSAMPLE>(DayName(date), samples);
    }

    // The chart window opened as the toggle command opens it.
    std::unique_ptr<ChartDlg> OpenChart()
    {
        auto chart = std::make_unique<ChartDlg>(window.charts, 49);
        chart->Create();
        chart->Window()->resize(1100, 1000);
        chart->EvSize();
        chart->Redraw();
        return chart;
    }

    TempWellFolder temp;
    ui::ScriptedMessageHost boxes;
    sys::FakeClock clock;
    LogWindow window;
};

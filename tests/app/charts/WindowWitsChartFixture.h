#pragma once

#include <gtest/gtest.h>

#include <QWidget>

#include <memory>
#include <string>
#include <vector>

#include "app/LogWindow.h"
#include "charts/ChartDays.h"
#include "charts/wits/WitsChartDlg.h"
#include "platform/sys/Clock.h"
#include "platform/sys/FileOps.h"
#include "support/files/TempWellFolder.h"
#include "support/hosts/ui/ScriptedMessageHost.h"
#include "wellfile/dayfiles/WitsDayFile.h"

// The window object alone with its well "test" in the data folder "data/" of a temporary
// folder, its WITS day files in "data/wits/", the clock stopped on 1 March 2016 at 10:00 and
// message boxes recorded: the WITS chart as the window's commands and its watch reach it.
class WindowWitsChartFixture : public ::testing::Test {
protected:
    static constexpr chart_days::Date kToday{2016, 3, 1};

    WindowWitsChartFixture()
        : clock({2016, 3, 0, 1, 10, 0, 0, 0}), window(ui::MessageQueue::Delivery::Manual)
    {
        (void)sys::CreateFolders(temp.File("data/wits"));
        window.wellFolder = temp.File("data/");
        window.dataFolder = temp.File("data/");
        window.witsFolder = temp.File("data/wits/");
        window.wellBaseName = "test";
        window.clientSize = {1200, 900};
    }

    static std::string DayName(const chart_days::Date& date)
    {
        return "data/wits/test" + chart_days::DateTag(date) + ".wit";
    }
    std::string DayFile(const chart_days::Date& date) const { return temp.File(DayName(date)); }

    // A day as the WITS link makes it: every slot stamped with its time, no values.
    static std::vector<WITSSAMPLE> StampedDay(const chart_days::Date& date)
    {
        return wits_day::PreStampedDay(
            {static_cast<uint16_t>(date.year), static_cast<uint16_t>(date.month), 0,
             static_cast<uint16_t>(date.day), 0, 0, 0, 0});
    }
    void WriteDay(const chart_days::Date& date, const std::vector<WITSSAMPLE>& records) const
    {
        temp.WriteRecords<WITSSAMPLE>(DayName(date), records);
    }

    // The chart window opened as the toggle command opens it.
    std::unique_ptr<WitsChartDlg> OpenChart()
    {
        auto chart = std::make_unique<WitsChartDlg>(window.charts, 52);
        chart->Create();
        chart->Window()->resize(1100, 900);
        chart->EvSize();
        chart->ShowFirstImage();
        return chart;
    }

    TempWellFolder temp;
    ui::ScriptedMessageHost boxes;
    sys::FakeClock clock;
    LogWindow window;
};

#pragma once

#include <gtest/gtest.h>

#include <QWidget>

#include <memory>
#include <string>
#include <vector>

#include "ChartsUnderTest.h"
#include "charts/ChartDays.h"
#include "charts/wits/WitsChartDlg.h"
#include "platform/sys/Clock.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/Folders.h"
#include "support/files/TempWellFolder.h"
#include "support/hosts/ui/ScriptedCommonDialogs.h"
#include "support/hosts/ui/ScriptedDialogHost.h"
#include "support/hosts/ui/ScriptedMessageHost.h"
#include "wellfile/dayfiles/WitsDayFile.h"

// The charts of a well "test" in the data folder "data/" of a temporary folder, its WITS day
// files in "data/wits/", the clock stopped on 1 March 2016 at 10:00 and the message boxes,
// dialogs and file dialogs scripted; the charts are handed the services' fakes and the window's
// stand-in (ChartsUnderTest).
class WitsChartFixture : public ::testing::Test, protected ChartsUnderTest {
protected:
    static constexpr chart_days::Date kToday{2016, 3, 1};
    static constexpr chart_days::Date kLeapDay{2016, 2, 29};

    WitsChartFixture() : ChartsUnderTest(At(kToday, 10, 0, 0))
    {
        (void)sys::CreateFolders(temp.File("data/wits"));
        well.wellFolder = temp.File("data/");
        well.dataFolder = temp.File("data/");
        session.witsFolder = temp.File("data/wits/");
        well.wellBaseName = "test";
        peers.rowHeight = 10;
        peers.charWidth = 10;
        peers.clientSize = {1200, 900};
        well.startDepth = 0;
        well.currentDepth = 20000;
    }
    // Browse leaves the program in the data folder, which goes with the fixture.
    ~WitsChartFixture() override { (void)sys::ChangeCurrentFolder(startFolder_); }

    static sys::SystemTime At(const chart_days::Date& date, uint16_t hour, uint16_t minute,
                              uint16_t second)
    {
        return {static_cast<uint16_t>(date.year), static_cast<uint16_t>(date.month), 0,
                static_cast<uint16_t>(date.day), hour, minute, second, 0};
    }

    static std::string DayName(const chart_days::Date& date)
    {
        return "data/wits/test" + chart_days::DateTag(date) + ".wit";
    }
    std::string DayFile(const chart_days::Date& date) const { return temp.File(DayName(date)); }

    // A day as the WITS link makes it: every slot stamped with its time, no values.
    static std::vector<WITSSAMPLE> StampedDay(const chart_days::Date& date)
    {
        return wits_day::PreStampedDay(At(date, 0, 0, 0));
    }
    void WriteDay(const chart_days::Date& date, const std::vector<WITSSAMPLE>& records) const
    {
        temp.WriteRecords<WITSSAMPLE>(DayName(date), records);
    }
    // A day whose hole is drilled from `from` to `to` feet evenly over its slots.
    void WriteDrilledDay(const chart_days::Date& date, float from, float to) const
    {
        std::vector<WITSSAMPLE> records = StampedDay(date);
        for (std::size_t i = 0; i < records.size(); ++i) {
            const float depth = from + (to - from) * static_cast<float>(i) / static_cast<float>(records.size() - 1);
            records[i].holeDepth = depth;
            records[i].bitDepth = depth;
        }
        WriteDay(date, records);
    }

    // The chart window opened as the toggle command opens it, at the given size.
    std::unique_ptr<WitsChartDlg> OpenChart(int width = 1100, int height = 900)
    {
        auto chart = std::make_unique<WitsChartDlg>(charts, 52);
        chart->Create();
        chart->Window()->resize(width, height);
        chart->EvSize();
        chart->ShowFirstImage();
        return chart;
    }

    std::string startFolder_ = sys::CurrentFolder();
    TempWellFolder temp;
    ui::ScriptedMessageHost boxes;
    ui::ScriptedCommonDialogs fileDialogs;
    ui::ScriptedDialogHost dialogs;
};

#pragma once

#include <gtest/gtest.h>

#include <QWidget>

#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "charts/gas/CHARTSAMPLE.h"
#include "ChartsUnderTest.h"
#include "charts/ChartDays.h"
#include "charts/gas/ChartDlg.h"
#include "platform/sys/Clock.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/Folders.h"
#include "support/files/TempWellFolder.h"
#include "support/hosts/ui/ScriptedCommonDialogs.h"
#include "support/hosts/ui/ScriptedMessageHost.h"

// The charts of a well "test" in the data folder "data/" of a temporary folder, its chart day
// files in "data/chart/", the clock stopped at a chosen moment and message boxes recorded; the
// charts are handed the services' fakes and the window's stand-in (ChartsUnderTest).
class ChartFixture : public ::testing::Test, protected ChartsUnderTest {
protected:
    static constexpr gfx::Color kHotWireColour = gfx::Rgb(255, 0, 0);
    // The fixture's clock stands on this day unless a test moves it.
    static constexpr chart_days::Date kToday{2024, 3, 1};
    static constexpr chart_days::Date kYesterday{2024, 2, 29};

    ChartFixture() : ChartsUnderTest(At(kToday, 10, 0, 0))
    {
        (void)sys::CreateFolders(temp.File("data/chart"));
        well.wellFolder = temp.File("data/");
        well.dataFolder = temp.File("data/");
        well.wellBaseName = "test";
        peers.pens[0] = gfx::Pen{gfx::PenStyle::Solid, 1, kHotWireColour};
    }
    // Browse leaves the program in the well's folder, which goes with the fixture.
    ~ChartFixture() override { (void)sys::ChangeCurrentFolder(startFolder_); }

    static sys::SystemTime At(const chart_days::Date& date, uint16_t hour, uint16_t minute,
                              uint16_t second)
    {
        return {static_cast<uint16_t>(date.year), static_cast<uint16_t>(date.month), 0,
                static_cast<uint16_t>(date.day), hour, minute, second, 0};
    }

    // What a command line prints, as the shell would show it.
    static std::string CommandOutput(const std::string& command)
    {
        FILE* pipe = popen(command.c_str(), "r");
        if (pipe == nullptr)
            return {};
        std::string out;
        std::array<char, 512> chunk{};
        while (fgets(chunk.data(), static_cast<int>(chunk.size()), pipe) != nullptr)
            out += chunk.data();
        pclose(pipe);
        return out;
    }

    std::string DayFile(const chart_days::Date& date) const
    {
        return chart_days::DayFilePath(temp.File("data/chart/"), "test", date);
    }
    std::string DayName(const chart_days::Date& date) const
    {
        return "data/chart/test" + chart_days::DateTag(date) + ".cht";
    }

    // A whole day file of that date with every slot stamped.
    void MakeDay(const chart_days::Date& date) { ASSERT_EQ(charts.CreateChartDayFile(DayFile(date)), 1); }

    std::vector<CHARTSAMPLE> ReadDay(const chart_days::Date& date) const
    {
        return temp.ReadRecords<CHARTSAMPLE>(DayName(date));
    }
    void WriteDay(const chart_days::Date& date, const std::vector<CHARTSAMPLE>& samples) const
    {
        temp.WriteRecords<CHARTSAMPLE>(DayName(date), samples);
    }

    // The chart window opened as the toggle command opens it, at the given client size.
    std::unique_ptr<ChartDlg> OpenChart(int width = 1100, int height = 1000)
    {
        auto chart = std::make_unique<ChartDlg>(charts, 49);
        chart->Create();
        chart->Window()->resize(width, height);
        chart->EvSize();
        chart->Redraw();
        return chart;
    }

    std::string startFolder_ = sys::CurrentFolder();
    TempWellFolder temp;
    ui::ScriptedMessageHost boxes;
    ui::ScriptedCommonDialogs fileDialogs;
};

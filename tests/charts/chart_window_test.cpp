// The gas chart window drawn into its backing image under a stopped clock: scale and zoom
// steps, the scroll rules, notes and their boxes, the live feed and the days on display.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QWidget>

#include <cstring>

#include "ChartFixture.h"
#include "charts/gas/ChartNoteEdit.h"
#include "charts/gas/DVCHARTCFG.h"
#include "platform/sys/Folders.h"
#include "platform/sys/Paths.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/VirtualKeys.h"
#include "support/PackedValue.h"

namespace {

// Drives the gas chart window over day files of 43200 two-second slots: a test writes the days it
// needs, opens the window, calls its handlers directly, and then checks its fields, its pixels,
// the files it wrote and the recorded message boxes. Later slots stand higher in the view, so the
// scroll bar runs against the slots: its position is 43200 less firstVisible. The fixture makes
// today's file; a test that shows another day has to make that file before the step that loads it.
constexpr int32_t kNowSlot = 10 * 1800; // 10:00:00

class ChartWindow : public ChartFixture {
protected:
    ChartWindow() { MakeDay(kToday); }

    // The y of a slot's row in the window as it stands.
    static int32_t RowY(const ChartDlg& chart, int32_t slot)
    {
        // Slot firstVisible + kVisibleRows lies 20 pixels below kPlotTop and earlier slots follow
        // downwards. With slot 18000 there and two-pixel rows, slot 17900 is 200 pixels lower.
        return ChartDlg::kPlotTop + 20 + (chart.firstVisible + ChartDlg::kVisibleRows - slot) * chart.rowHeight;
    }

    void PutNote(std::vector<CHARTSAMPLE>& day, int32_t slot, const char* text, int16_t noteX)
    {
        CHARTSAMPLE& s = day[static_cast<std::size_t>(slot)];
        // strncpy pads a shorter text with zeros, so a longer note put there before is wiped out
        // whole. The field's last byte is not written and has to be zero already for a text of
        // full length.
        std::strncpy(s.note, text, sizeof s.note - 1);
        s.noteX = noteX;
    }
};



TEST_F(ChartWindow, DoubleClicksInTheLabelBandStepTheScaleRoundAndZoomWrapsToOne)
{
    auto chart = OpenChart();
    chart->scaleIndex = 6;
    chart->EvLButtonDblClk({150, ChartDlg::kPlotTop - 10});
    EXPECT_EQ(chart->scaleIndex, 0);
    chart->EvLButtonDblClk({50, ChartDlg::kPlotTop - 10});
    EXPECT_EQ(chart->scaleIndex, 6);
    chart->EvLButtonDblClk({150, ChartDlg::kPlotTop + 30});
    EXPECT_EQ(chart->scaleIndex, 6) << "below the band the scale stays";

    // The height runs 1, 2, 3 and back to 1. A first step to 3 means the window opens with
    // two-pixel rows.
    const std::vector<int32_t> expected = {3, 1, 2, 3, 1};
    for (int32_t height : expected) {
        chart->CmZoom();
        EXPECT_EQ(chart->rowHeight, height);
    }
}

TEST_F(ChartWindow, TheThumbMovesTheViewToTheStartOfTheDepthUnderIt)
{
    std::vector<CHARTSAMPLE> day = ReadDay(kToday);
    for (int32_t slot = 3; slot <= 10; ++slot)
        day[static_cast<std::size_t>(slot)].depth = 5000;
    for (int32_t slot = 20000; slot <= 30010; ++slot)
        day[static_cast<std::size_t>(slot)].depth = 6000;
    WriteDay(kToday, day);
    auto chart = OpenChart();

    // Position 13200 stands for slot 30000, which lies inside the run of depth 6000 that begins at
    // slot 20000. That first slot goes to the top of the view: 20000 - 800 = 19200, and the bar
    // moves to 43200 - 19200 = 24000.
    chart->EvVScroll(ui::SB_THUMBPOSITION, 43200 - 30000, false);
    EXPECT_EQ(chart->firstVisible, 20000 - 800);
    EXPECT_EQ(chart->VerticalScrollBar()->Position(), 43200 - 19200);
    EXPECT_FALSE(chart->live);

    chart->EvVScroll(ui::SB_THUMBPOSITION, 43200, false);
    EXPECT_EQ(chart->firstVisible, -390) << "slot 10's run starts at slot 3, then the view's floor";

    chart->EvVScroll(ui::SB_LINEUP, 0, false);
    EXPECT_EQ(chart->firstVisible, -360);
    chart->EvVScroll(ui::SB_PAGEUP, 0, true);
    EXPECT_EQ(chart->firstVisible, -330);
    chart->EvVScroll(ui::SB_THUMBTRACK, 0, false);
    EXPECT_EQ(chart->firstVisible, 42400) << "tracking may look past the last drawn view";
}

TEST_F(ChartWindow, ANoteIsBoxedAtItsPlaceAndOnlyTheFirstHundredCanBePicked)
{
    std::vector<CHARTSAMPLE> day = ReadDay(kToday);
    PutNote(day, kNowSlot - 100, "gas show", 100);
    WriteDay(kToday, day);
    // 1050 pixels across give a plot 1000 wide: 2 pixels per unit on the 500 scale.
    auto chart = OpenChart(1050, 1000);
    chart->scaleIndex = 2;
    chart->DrawCurves();
    ASSERT_FLOAT_EQ(chart->pixelsPerUnit, 2.0f);
    ASSERT_EQ(chart->noteBoxCount, 1);
    EXPECT_EQ(chart->noteBoxes[0].box.left, 200);
    const int32_t y = RowY(*chart, kNowSlot - 100);
    EXPECT_EQ(chart->noteBoxes[0].box.top, y);
    EXPECT_EQ(chart->Backing().Pixel(200, y + 10), gfx::kBlack);
    EXPECT_EQ(chart->Backing().Pixel(199, y + 10), gfx::kWhite);

    // The notes sit on neighbouring rows in four columns, at 10, 110, 210 and 310 units. The one
    // at k = 100 replaces "gas show", so there are 150 in all.
    for (int32_t k = 0; k < 150; ++k)
        PutNote(day, kNowSlot - k, "n", static_cast<int16_t>(10 + 100 * (k % 4)));
    WriteDay(kToday, day);
    chart->CmCurrentView();
    EXPECT_EQ(chart->noteBoxCount, 100);
    const ChartDlg::NoteBox last = chart->noteBoxes[99];
    chart->EvLButtonDown({last.box.left + 3, last.box.top + 3});
    EXPECT_TRUE(chart->boxSelected);
    chart->boxSelected = false;
    // k = 120 falls in the first column, 20 pixels in. The nearest recorded note of that column is
    // k = 96, whose box starts 24 rows higher.
    const int32_t y120 = RowY(*chart, kNowSlot - 120);
    const int32_t x120 = static_cast<int32_t>((10 + 100 * (120 % 4)) * chart->pixelsPerUnit);
    chart->EvLButtonDown({x120 + 3, y120 + 15});
    EXPECT_FALSE(chart->boxSelected) << "the 121st note is drawn but not recorded";
}

// Each step has to count from the day on display, not from the clock. Two steps back from 1
// January 2017 give 31 and then 30 December 2016; with the clock's year the second would land in
// December 2017. The other cases cross the end of February with and without a leap day.
TEST_F(ChartWindow, DaysStepByTheCalendarAndKeepTheYearOnDisplay)
{
    struct Case {
        chart_days::Date today;
        int days;
        std::vector<chart_days::Date> shown;
    };
    const Case cases[] = {
        {{2024, 3, 1}, -1, {{2024, 2, 29}}},
        {{2017, 1, 1}, -1, {{2016, 12, 31}, {2016, 12, 30}}},
        {{2023, 2, 28}, 1, {{2023, 3, 1}}},
    };
    for (const Case& c : cases) {
        SetClock(At(c.today, 10, 0, 0));
        MakeDay(c.today);
        for (const chart_days::Date& d : c.shown)
            MakeDay(d);
        auto chart = OpenChart();
        for (const chart_days::Date& d : c.shown) {
            if (c.days < 0)
                chart->CmPreviousDay();
            else
                chart->CmNextDay();
            EXPECT_EQ(chart->dayFilePath, DayFile(d));
            EXPECT_EQ(chart->Caption(), DayFile(d));
            EXPECT_FALSE(chart->live);
        }
        chart->CloseChart();
    }
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(ChartWindow, AMissingDayIsReportedAndTheViewStays)
{
    auto chart = OpenChart();
    chart->CmNextDay();
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, DayFile({2024, 3, 2}));
    EXPECT_EQ(boxes.Boxes()[0].caption, "Chart File not found");
    EXPECT_EQ(chart->dayFilePath, DayFile(kToday));
    EXPECT_EQ(chart->shownDay, 1);
}

TEST_F(ChartWindow, TheLiveDayFollowsTheGasMonitorAndAnotherDayOnlyTakesItsSamples)
{
    auto chart = OpenChart();
    CHARTSAMPLE batch[2] = {};
    for (int k = 0; k < 2; ++k) {
        batch[k].slot = 19999 + k;
        batch[k].hotWire = 100;
        batch[k].depth = 7000;
    }
    chart->AppendSamples(batch, 2);
    EXPECT_EQ(chart->firstVisible, 20000 - 800);
    EXPECT_EQ(chart->VerticalScrollBar()->Position(), 43200 - 19200);
    // 100 units on the 250 scale of a 1050-pixel plot from x 20 (4.2 pixels a unit as a float,
    // the product truncated), in the top row.
    EXPECT_EQ(chart->Backing().Pixel(20 + 419, ChartDlg::kPlotTop + 21), kHotWireColour);
    EXPECT_EQ(chart->GetText(ChartDlg::kTopRowHotWire), "100.00");
    CHARTSAMPLE sample = batch[1];

    MakeDay(kYesterday);
    chart->CmPreviousDay();
    const int32_t shown = chart->firstVisible;
    sample.slot = 20001;
    sample.hotWire = 55;
    chart->AppendSamples(&sample, 1);
    EXPECT_EQ(chart->firstVisible, shown);
    EXPECT_EQ(Value(chart->day[20001].hotWire), 55.0f) << "the buffer is filled all the same";
}

// The fixture has already made today's file, which the timer goes over to. At 00:05:02 the clock
// is at slot 5 x 30 + 1 = 151, so the view starts at -649, lower than the -390 at which the scroll
// test is stopped.
TEST_F(ChartWindow, FiveMinutesAfterMidnightInDrillingModeTheNewDayTakesOver)
{
    SetClock(At(kYesterday, 23, 59, 0));
    MakeDay(kYesterday);
    auto chart = OpenChart();
    ASSERT_EQ(chart->dayFilePath, DayFile(kYesterday));
    SetClock(At(kToday, 0, 5, 2));
    installed.drilling = true;
    chart->EvTimer(ChartDlg::kChartTimer);
    EXPECT_EQ(chart->dayFilePath, DayFile(kToday));
    EXPECT_TRUE(chart->live);
    EXPECT_EQ(chart->firstVisible, 5 * 30 + 1 - 800);
    chart->CloseChart();
}

TEST_F(ChartWindow, NotesOfAnotherDayAreWrittenToThatDayAndTodayStaysAsItWas)
{
    MakeDay(kYesterday);
    std::vector<CHARTSAMPLE> yesterday = ReadDay(kYesterday);
    PutNote(yesterday, kNowSlot - 50, "trip gas", 100);
    WriteDay(kYesterday, yesterday);
    const std::string today = temp.ReadBytes(DayName(kToday));

    auto chart = OpenChart(1050, 1000);
    chart->scaleIndex = 2;
    chart->CmPreviousDay();
    ASSERT_EQ(chart->noteBoxCount, 1);
    const gfx::Rect box = chart->noteBoxes[0].box;
    chart->EvLButtonDown({box.left + 2, box.top + 2});
    // The drop counts from the pointer itself: x 300 at 2 pixels a unit is stored as 150, without
    // taking off the two pixels between the pointer and the box's corner. The release writes the
    // file, and the slot the note came from must then be empty.
    chart->EvMouseMove({300, RowY(*chart, kNowSlot - 200)});
    chart->EvLButtonUp({300, RowY(*chart, kNowSlot - 200)});
    yesterday = ReadDay(kYesterday);
    EXPECT_STREQ(yesterday[kNowSlot - 200].note, "trip gas");
    EXPECT_EQ(yesterday[kNowSlot - 200].noteX, 150);
    EXPECT_STREQ(yesterday[kNowSlot - 50].note, "");

    installed.drilling = true;
    // The new note belongs to the row 20 pixels above the click, and x 400 becomes 200 units.
    chart->EvLButtonDblClk({400, RowY(*chart, kNowSlot - 300) + 20});
    ASSERT_NE(chart->NoteEditor(), nullptr);
    QLineEdit* noteBox = chart->NoteEditor()->Box();
    noteBox->setText("connection");
    // sendEvent() delivers the key before it returns and does not take ownership, so the event can
    // live on the stack. Return closes the editor, and noteBox must not be used after that.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(noteBox, &enter);
    EXPECT_EQ(chart->NoteEditor(), nullptr);
    yesterday = ReadDay(kYesterday);
    EXPECT_STREQ(yesterday[kNowSlot - 300].note, "connection");
    EXPECT_EQ(yesterday[kNowSlot - 300].noteX, 200);
    EXPECT_EQ(temp.ReadBytes(DayName(kToday)), today);
    chart->CloseChart();
}


TEST_F(ChartWindow, BrowseShowsTheChosenFileAsADayOfItsOwn)
{
    const chart_days::Date other{2023, 2, 10};
    MakeDay(other);
    auto chart = OpenChart();
    fileDialogs.AnswerFile(DayFile(other));
    chart->CmBrowse();
    ASSERT_EQ(fileDialogs.FileRequests().size(), 1u);
    EXPECT_EQ(fileDialogs.FileRequests()[0].filter, "Drevano Chart Files (*.CHT)|*.cht|");
    EXPECT_EQ(chart->dayFilePath, DayFile(other));
    EXPECT_EQ(chart->Caption(), DayFile(other));
    EXPECT_FALSE(chart->live);
    EXPECT_EQ(chart->shownYear, 2023) << "the year comes from the file's name";
    EXPECT_EQ(chart->shownDay, 1) << "day and month come from the record in view";
    EXPECT_EQ(sys::JoinPath(sys::CurrentFolder(), "x"), well.wellFolder + "x");

    (void)sys::DeleteFile(DayFile(other));
    // The scripted answer still stands, so this call gets the same path, now deleted. The leading
    // space in the caption sets it apart from the one CmNextDay() shows.
    chart->CmBrowse();
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, DayFile(other));
    EXPECT_EQ(boxes.Boxes()[0].caption, " Chart File not found");
    chart->CloseChart();
}

// The data folder itself, compared without regard to case, gets chart/ in its own spelling. A last
// folder made of REMOTE or site and a number turns into chart with that number, in the same
// parent. The remaining case, a plain name, gets _chart appended.
TEST_F(ChartWindow, TheChartFolderFollowsTheWellsFolder)
{
    struct Case {
        const char* data;
        const char* well;
        const char* chartFolder;
    };
    const Case cases[] = {
        {"/d/data/", "/D/DATA/", "/d/data/chart/"},
        {"/d/data/", "/d/x/REMOTE2/", "/d/x/chart2/"},
        {"/d/data/", "/d/x/remote/site7/", "/d/x/remote/chart7/"},
        {"/d/data/", "/d/w/a/", "/d/w/a_chart/"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(chart_days::ChartFolderFor(c.data, c.well), c.chartFolder) << c.well;
}

} // namespace

// The WITS chart window over real day files under a stopped clock: the toggle command, the day
// file reader, the curves and their gap filling read back from the image, the values panel,
// scrolling, the day steps and Go To.
#include <gtest/gtest.h>

#include <QMainWindow>
#include <QMenuBar>
#include <QWidget>

#include "WitsChartFixture.h"
#include "charts/wits/WitsCurveValues.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowMetrics.h"
#include "platform/ui/dialogs/InputText.h"
#include "support/PackedValue.h"

namespace {

// Runs the WITS chart window on day files of 14400 records, one for every six seconds, through its
// command, scroll and timer handlers. Opening the window reads the day the clock gives, draws it
// with one image row for each record and fills the values panel; the tests then read back fields,
// texts and pixels. Time runs down the image, so currentSlot, the first record in view, is also
// the scroll position. A day's records have to be on disk before the window opens on that day or
// steps to it.
constexpr int32_t kFirstRowY = 11; // slot i is drawn at y 11 + i of the image

class WitsChartWindow : public WitsChartFixture {
protected:
    // Types each depth into the Go To prompt in turn; an empty one cancels it.
    void AnswerGoTo(std::initializer_list<const char*> depths)
    {
        for (const char* depth : depths) {
            // The script runs later, when CmGoTo() opens the prompt, so it keeps a copy of the
            // pointer. The literal behind it outlives the initializer list.
            dialogs.Script([depth](ui::Dialog& d) {
                if (std::string_view(depth).empty()) {
                    d.Press(ui::IDCANCEL);
                    return;
                }
                d.SetText(ui::InputEditId, depth);
                d.Press(ui::IDOK);
            });
        }
    }
    std::vector<std::string> BoxTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& box : boxes.Boxes())
            texts.push_back(box.text + " | " + box.caption);
        return texts;
    }
};


TEST_F(WitsChartWindow, AWholeDayIsReadAndAShortOneIsRefusedAndLeftAsItWas)
{
    WriteDay(kToday, StampedDay(kToday));
    int32_t count = 0;
    const std::vector<WITSSAMPLE> day = charts.ReadWitsDayFile(DayFile(kToday), count);
    EXPECT_EQ(count, 14400);
    EXPECT_EQ(day.size(), 14401u) << "one spare record";
    EXPECT_EQ(charts.ReadWitsDayFile("", count).size(), 14401u) << "today's file by default";

    std::string shortDay = temp.ReadBytes(DayName(kToday));
    // One byte short is enough for the day to be refused. A record takes 208 bytes, so a whole
    // file has 14400 x 208 = 2,995,200. Opening the window on it reports the failure and must not
    // bring the file up to length.
    shortDay.pop_back();
    temp.WriteBytes(DayName(kToday), shortDay);
    EXPECT_TRUE(charts.ReadWitsDayFile(DayFile(kToday), count).empty());
    EXPECT_EQ(count, 0);

    auto chart = OpenChart();
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"File Read Failed NO DATA | "});
    EXPECT_EQ(chart->recordCount, 0);
    EXPECT_EQ(temp.ReadBytes(DayName(kToday)), shortDay) << "2,995,199 bytes stay on disk";
    chart->CloseChart();
}

// Thirty seconds are slot 5. The view normally starts 100 slots before the clock, which would be
// -95 here, so it is held at 0.
TEST_F(WitsChartWindow, HalfAMinuteAfterMidnightTheViewStartsAtTheTop)
{
    SetClock(At(kToday, 0, 0, 30));
    WriteDay(kToday, StampedDay(kToday));
    auto chart = OpenChart();
    EXPECT_EQ(chart->ClockSlot(), 5);
    EXPECT_EQ(chart->currentSlot, 0);
    chart->CloseChart();
}

// Values() takes a later reading for a zero one and subtracts the minimum given last: record 20
// gets the 800 of record 22, less 100. The fill goes into the records as well as the result, so
// anything that uses them afterwards sees no gap there. Whether the very first record is filled
// depends on the item.
TEST_F(WitsChartWindow, GapsAreFilledFromTheNextRecordExceptTheFirstOfTheDayWhereTheTableSaysSo)
{
    std::vector<WITSSAMPLE> records = StampedDay(kToday);
    records[0].weightOnBit = 0;
    records[1].weightOnBit = 9;
    records[10].weightOnBit = 12;
    records[11].weightOnBit = 0;
    records[12].weightOnBit = 14;
    records[20].standpipePressure = 0;
    records[21].standpipePressure = 0;
    records[22].standpipePressure = 800;
    const std::vector<float> wob = wits_curve::Values(records, 100, WitsItem::Wob, 0);
    EXPECT_EQ(wob[11], 14.0f);
    EXPECT_EQ(Value(records[11].weightOnBit), 14) << "the fill is written back";
    EXPECT_EQ(wob[0], 0.0f) << "the first record of the day is not filled";
    EXPECT_EQ(wits_curve::Values(records, 100, WitsItem::PumpPressure, 100)[20], 700.0f)
        << "the one after next, less the minimum";

    // put stores a 7 in record 1, and filled tells whether record 0, left at zero, takes it over.
    // Each case needs a new day, because Values() changes the one it is given.
    struct FirstRecord {
        WitsItem item;
        void (*put)(WITSSAMPLE&);
        bool filled;
    };
    const FirstRecord cases[] = {
        {WitsItem::Wob, [](WITSSAMPLE& s) { s.weightOnBit = 7; }, false},
        {WitsItem::RopFeetPerHour, [](WITSSAMPLE& s) { s.ropFeetPerHour = 7; }, false},
        {WitsItem::BlockHeight, [](WITSSAMPLE& s) { s.blockPosition = 7; }, false},
        {WitsItem::HookloadAverage, [](WITSSAMPLE& s) { s.hookload = 7; }, false},
        {WitsItem::Torque, [](WITSSAMPLE& s) { s.torque = 7; }, true},
        {WitsItem::TotalGas, [](WITSSAMPLE& s) { s.totalGas = 7; }, true},
    };
    for (const FirstRecord& c : cases) {
        std::vector<WITSSAMPLE> day = StampedDay(kToday);
        c.put(day[1]);
        EXPECT_EQ(wits_curve::Values(day, 10, c.item, 0)[0], c.filled ? 7.0f : 0.0f)
            << kWitsItemNames[static_cast<std::size_t>(c.item)];
    }

    std::vector<WITSSAMPLE> chromatograph = StampedDay(kToday);
    chromatograph[0].gasMonitorExtra = 2;
    chromatograph[1].gasMonitorExtra = 3;
    chromatograph[2].gasMonitorExtra = 0;
    chromatograph[3].gasMonitorExtra = 9;
    const std::vector<float> peaks = wits_curve::Values(chromatograph, 4, WitsItem::Chromatograph, 0);
    EXPECT_EQ(peaks, (std::vector<float>{0, 3, 0, 9})) << "below 3 is 0, and nothing is filled";
}

TEST_F(WitsChartWindow, AReversedCurveDrawsFromTheRightAndTheImageLabelsTimesAndDepths)
{
    WITSCHARTCFG layout{};
    for (WITSCHARTENTRY& entry : layout.charts) {
        entry.blockCount = 20;
        entry.blockWidth = 10;
    }
    WITSCHARTENTRY& first = layout.charts[0];
    first.dataItem[0] = static_cast<int16_t>(WitsItem::Wob);
    first.maximum[0] = 100;
    first.direction[0] = 0;
    first.colour[0] = gfx::Rgb(255, 0, 255);
    first.penWidth[0] = 1;
    temp.WriteRecords<WITSCHARTCFG>("data/test.wfg", std::span<const WITSCHARTCFG>(&layout, 1));
    std::vector<WITSSAMPLE> records = StampedDay(kToday);
    for (std::size_t i = 0; i < 2000; ++i) {
        records[i].weightOnBit = 25;
        // Integer division: the depth grows by 1 every 100 records, from 1000 to 1019. A tick
        // therefore belongs at slot 100 and none at slot 150.
        records[i].holeDepth = 1000.0f + static_cast<float>(i / 100);
    }
    // Slot 1500 is a gap and takes the 75 after it. 75 of 100 over 200 pixels is 150, counted back
    // from the right edge at 210.
    records[1500].weightOnBit = 0;
    records[1501].weightOnBit = 75;
    WriteDay(kToday, records);

    auto chart = OpenChart();
    const gfx::Bitmap& image = chart->ChartImage();
    const gfx::Color magenta = gfx::Rgb(255, 0, 255);
    EXPECT_EQ(image.Pixel(210 - 50, kFirstRowY + 1000), magenta) << "25 of 0-100 over 200 px, reversed";
    EXPECT_NE(image.Pixel(10 + 50, kFirstRowY + 1000), magenta);
    EXPECT_EQ(image.Pixel(210 - 150, kFirstRowY + 1500), magenta) << "the gap drawn at the next value";
    EXPECT_EQ(image.Pixel(205, kFirstRowY + 100), gfx::kRed) << "a depth tick at the chart's right";
    EXPECT_NE(image.Pixel(205, kFirstRowY + 150), gfx::kRed) << "only where the depth changed";
    // Half an hour is 300 slots. The shape of the letters depends on the font, so one black pixel
    // in the 14 rows searched is enough.
    bool timeLettered = false;
    for (int32_t x = 15; x < 60 && !timeLettered; ++x)
        for (int32_t y = 10 + 300 - 14; y < 10 + 300; ++y)
            timeLettered = timeLettered || image.Pixel(x, y) == gfx::kBlack;
    EXPECT_TRUE(timeLettered) << "\"00:30\" above the first slot of the half hour";
    EXPECT_EQ(chart->firstDepth, 1000);
    EXPECT_EQ(chart->largestDepth, 1019);
    chart->CloseChart();
}

TEST_F(WitsChartWindow, TheValuesPanelShowsTheLatestRecordWithADepthAndTheBitOnBottom)
{
    std::vector<WITSSAMPLE> records = StampedDay(kToday);
    WITSSAMPLE& latest = records[5950]; // 09:55, within the hundred records before 10:00
    latest.holeDepth = 5230.5f;
    latest.bitDepth = 5230.2f;
    latest.weightOnBit = 22;
    latest.rotarySpeed = 120;
    latest.ropFeetPerHour = 55.126f;
    latest.totalGas = 312.6f;
    latest.pitVolume = 880.4f;
    latest.lagTimeMinutes = 41.25f;
    WriteDay(kToday, records);

    auto chart = OpenChart();
    EXPECT_EQ(chart->GetText(WitsChartDlg::kWob), "22");
    EXPECT_EQ(chart->GetText(WitsChartDlg::kRpm), "120");
    EXPECT_EQ(chart->GetText(WitsChartDlg::kHoleDepth), "5230.50");
    EXPECT_EQ(chart->GetText(WitsChartDlg::kFeetPerHour), "55.13");
    EXPECT_EQ(chart->GetText(WitsChartDlg::kTotalGas), "  313");
    EXPECT_EQ(chart->GetText(WitsChartDlg::kPitVolume), "  880");
    // 41.25 is held exactly in binary and lies halfway between two results; the tie goes to the
    // even digit, so 41.2 and not 41.3.
    EXPECT_EQ(chart->GetText(WitsChartDlg::kLagMinutes), "41.2");
    EXPECT_EQ(chart->statusText, "ON  BOTTOM   3-01-16  9:55 AM");
    EXPECT_EQ(chart->Caption(), "WITS Drevano Drilling Data. . .  " + DayFile(kToday) + ". . . 9:55 AM");
    // The box begins at x 140 or at the panel's edge, whichever is further right, so a wider panel
    // pushes it along instead of covering it.
    const int32_t boxLeft = std::max(10 * 14, chart->PanelWidth());
    EXPECT_EQ(chart->Surface().Pixel(boxLeft + 2, 10), gfx::Rgb(0, 255, 0)) << "the green box";
    chart->CloseChart();
}

TEST_F(WitsChartWindow, AChangedDayFileIsReadAgainAndEveryTwentyFifthDisplayReturnsToNow)
{
    std::vector<WITSSAMPLE> records = StampedDay(kToday);
    WriteDay(kToday, records);
    auto chart = OpenChart();
    chart->currentSlot = 3000;

    // What the watched-file check passes on when the WITS link wrote the day file.
    records[5990].weightOnBit = 33;
    WriteDay(kToday, records);
    // The call finds the file changed, reads the day again and counts itself in valueDisplays. The
    // status comes from record 14399, which is 86394 seconds into the day, or 23:59:54.
    chart->ShowSlotValues(records, 14400, false);
    EXPECT_EQ(chart->statusText, "NO DATA 3-01-16 11:59 PM") << "today: the day's last record";
    EXPECT_EQ(Value(chart->day[5990].weightOnBit), 33) << "the day was read again";
    EXPECT_EQ(chart->valueDisplays, 1);
    EXPECT_EQ(chart->currentSlot, 3000);

    // One display is already counted, so these 24 make up the 25. The last sets the counter back
    // to 0 and moves the view from 3000 to the clock's place.
    for (int display = 2; display <= 25; ++display)
        chart->ShowSlotValues(records, 14400, false);
    EXPECT_EQ(chart->valueDisplays, 0);
    EXPECT_EQ(chart->currentSlot, 6000 - 100) << "Current View ran";
    chart->CloseChart();
}

TEST_F(WitsChartWindow, ScrollingStepsByLinesAndPagesAndStaysInTheDay)
{
    WriteDay(kToday, StampedDay(kToday));
    auto chart = OpenChart();
    ASSERT_NE(chart->VerticalScrollBar(), nullptr);
    chart->currentSlot = 1000;
    struct Step {
        uint32_t code;
        bool ctrl;
        int32_t expected;
    };
    // Each step starts from the result of the one before. A line is 50 slots and a page 250; with
    // Ctrl they are 10 and 100. The last line up begins at 0 and has to stay there.
    for (const Step& step : {Step{ui::SB_LINEDOWN, true, 1010}, Step{ui::SB_LINEDOWN, false, 1060},
                             Step{ui::SB_PAGEUP, false, 810}, Step{ui::SB_PAGEUP, true, 710},
                             Step{ui::SB_LINEUP, true, 700}, Step{ui::SB_TOP, false, 0},
                             Step{ui::SB_LINEUP, false, 0}}) {
        chart->EvVScroll(step.code, 0, step.ctrl);
        EXPECT_EQ(chart->currentSlot, step.expected) << step.code << " ctrl " << step.ctrl;
    }
    chart->EvVScroll(ui::SB_BOTTOM, 0, false);
    EXPECT_EQ(chart->currentSlot, 14400 - chart->visibleHeight) << "the day's last rows in view";
    EXPECT_EQ(chart->VerticalScrollBar()->Position(), chart->currentSlot);
    chart->CloseChart();
}

// Only 1 March and 29 February 2016 exist. Stepping back moves the watched file along with the day
// shown and enables Next Day, which is off while today is on display. The further step to 28
// February finds no file, so it reports the path and leaves the day shown as it was.
TEST_F(WitsChartWindow, DaysStepByTheCalendarAndAMissingDayLeavesTheView)
{
    WriteDay(kToday, StampedDay(kToday));
    WriteDay(kLeapDay, StampedDay(kLeapDay));
    auto chart = OpenChart();

    chart->CmPrevDay();
    EXPECT_EQ(chart->shown, kLeapDay);
    EXPECT_EQ(chart->dayFilePath, DayFile(kLeapDay));
    EXPECT_EQ(charts.witsChartWatchedFile, DayFile(kLeapDay));
    EXPECT_TRUE(chart->IsEnabled(WitsChartDlg::kNextDay));

    chart->CmPrevDay();
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{DayFile({2016, 2, 28}) + " | Wits File not found prev"});
    EXPECT_EQ(chart->shown, kLeapDay);

    chart->CmNextDay();
    EXPECT_EQ(chart->shown, kToday);
    EXPECT_FALSE(chart->IsEnabled(WitsChartDlg::kNextDay));
    chart->CloseChart();
}

// The window opens on 1 March and the clock then passes midnight. With drilling on, the timer
// loads and watches the new file, sets the well's time zone back from 2 to 0 and keeps the day of
// the month in todaySeen.
TEST_F(WitsChartWindow, AfterMidnightTheTimerTakesTheNewDayOnlyInDrillingMode)
{
    const chart_days::Date nextDay{2016, 3, 2};
    WriteDay(kToday, StampedDay(kToday));
    WriteDay(nextDay, StampedDay(nextDay));
    auto chart = OpenChart();
    SetClock(At(nextDay, 0, 2, 0));

    chart->EvTimer(WitsChartDlg::kUpdateTimer);
    EXPECT_EQ(chart->shown, kToday) << "outside drilling mode the chart stays as it is";

    installed.drilling = true;
    session.wellTimeZone = 2;
    chart->EvTimer(WitsChartDlg::kUpdateTimer);
    EXPECT_EQ(chart->shown, nextDay);
    EXPECT_EQ(chart->dayFilePath, DayFile(nextDay));
    EXPECT_EQ(charts.witsChartWatchedFile, DayFile(nextDay));
    EXPECT_EQ(session.wellTimeZone, 0) << "drilling runs on the rig's own clock";
    EXPECT_EQ(chart->currentSlot, 0) << "two minutes in: 20 slots - 100, at least 0";
    EXPECT_EQ(chart->todaySeen, 2);
    chart->CloseChart();
}

// The lower limit is 10 more than the well's start depth, the upper its current depth. A refused
// entry brings the prompt back inside the same CmGoTo() call, so the single call uses up all four
// answers. The third has a letter o among its digits.
TEST_F(WitsChartWindow, GoToRefusesDepthsOutsideTheWellAndFindsOneInTheDayOnDisplay)
{
    well.startDepth = 1000;
    well.currentDepth = 3000;
    WriteDrilledDay(kToday, 2000, 2999);
    auto chart = OpenChart();

    AnswerGoTo({"1009", "3001", "25o0", "2500"});
    chart->CmGoTo();
    const std::string refusal = "Depth must be a whole number from 1010 to 3000 | Invalid Entry";
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{refusal, refusal, refusal}));
    // The view starts at the first record that has reached the depth: it reads 2500 and the record
    // before it 2499.
    EXPECT_EQ(static_cast<int32_t>(chart->day[static_cast<std::size_t>(chart->currentSlot)].holeDepth), 2500);
    EXPECT_EQ(static_cast<int32_t>(chart->day[static_cast<std::size_t>(chart->currentSlot - 1)].holeDepth), 2499);
    EXPECT_EQ(dialogs.StepsLeft(), 0u);

    AnswerGoTo({""});
    const int32_t kept = chart->currentSlot;
    chart->CmGoTo();
    EXPECT_EQ(chart->currentSlot, kept) << "cancelled";
    chart->CloseChart();
}

TEST_F(WitsChartWindow, GoToSearchesBackAcrossTheLeapDay)
{
    WriteDrilledDay(kToday, 2000, 2999);
    WriteDrilledDay(kLeapDay, 1500, 1999);
    auto chart = OpenChart();

    AnswerGoTo({"1750"});
    chart->CmGoTo();
    // The streamed text is evaluated only when the expectation fails, and then the list has a
    // front().
    EXPECT_TRUE(boxes.Boxes().empty()) << BoxTexts().front();
    EXPECT_EQ(chart->shown, kLeapDay);
    EXPECT_EQ(chart->dayFilePath, DayFile(kLeapDay));
    // A depth found in an earlier day is shown with 100 rows above its record, whereas a hit in
    // the day on display becomes currentSlot itself.
    const int32_t reached = chart->currentSlot + 100;
    EXPECT_EQ(static_cast<int32_t>(chart->day[static_cast<std::size_t>(reached)].holeDepth), 1750);
    EXPECT_EQ(static_cast<int32_t>(chart->day[static_cast<std::size_t>(reached - 1)].holeDepth), 1749);
    chart->CloseChart();
}

// 1750 lies between the depths of 29 February, 1700 and 1800, but no record has it, so the search
// ends there. 1200 is shallower than that whole day, so the search goes on to 28 February, whose
// file does not exist. The two ends have messages of their own.
TEST_F(WitsChartWindow, ASearchEndsAtAMissingDayOrADayThatJumpedOverTheDepth)
{
    WriteDrilledDay(kToday, 2000, 2999);
    std::vector<WITSSAMPLE> jumped = StampedDay(kLeapDay);
    for (std::size_t i = 0; i < jumped.size(); ++i)
        jumped[i].holeDepth = i < 7000 ? 1700.0f : 1800.0f;
    WriteDay(kLeapDay, jumped);
    auto chart = OpenChart();

    AnswerGoTo({"1750", "1200"});
    chart->CmGoTo();
    chart->CmGoTo();
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"File error, depth not found | ERROR",
                                                    DayFile({2016, 2, 28}) + " | File not found in search"}));
    EXPECT_EQ(chart->shown, kToday) << "the view stays";
    chart->CloseChart();
}

} // namespace

namespace {

TEST_F(WitsChartWindow, TheControlPanelLeavesTheLeftScaleLabelsClear)
{
    SetClock(At(kToday, 12, 0, 0));
    WriteDay(kToday, StampedDay(kToday));
    auto chart = OpenChart();
    // originX counts from the image's left edge, so the panel's width is added to get an x of the
    // window.
    const int32_t labelsLeft = chart->working.front().originX + chart->PanelWidth();
    for (const QWidget* control : chart->Window()->findChildren<QWidget*>()) {
        // isVisibleTo() tells whether the control would show along with the window, even if the
        // window itself is not on screen. Controls that begin at kPanelWidth or beyond are left
        // out.
        if (!control->isVisibleTo(chart->Window()) || control->x() >= WitsChartDlg::kPanelWidth)
            continue;
        // right() is the last column the control covers, x + width - 1, so a control ending
        // directly before the labels still passes.
        EXPECT_LT(control->geometry().right(), labelsLeft) << control->objectName().toStdString();
    }
    chart->CloseChart();
}

} // namespace

namespace {

// A curve whose day opens on a reading starts at that reading: no line comes in from the
// chart's zero along its top, in either direction.
TEST_F(WitsChartWindow, ACurveStartsAtItsFirstReadingNotAtTheChartsZero)
{
    for (const int16_t direction : {int16_t{1}, int16_t{0}}) {
        SCOPED_TRACE(direction);
        WITSCHARTCFG layout{};
        for (WITSCHARTENTRY& entry : layout.charts) {
            entry.blockCount = 20;
            entry.blockWidth = 10;
        }
        WITSCHARTENTRY& first = layout.charts[0];
        first.dataItem[0] = static_cast<int16_t>(WitsItem::Wob);
        first.maximum[0] = 100;
        first.direction[0] = direction;
        // The layout starts zeroed, so no other curve is set to magenta and the count below can
        // tell this one by colour alone.
        first.colour[0] = gfx::Rgb(255, 0, 255);
        first.penWidth[0] = 1;
        temp.WriteRecords<WITSCHARTCFG>("data/test.wfg", std::span<const WITSCHARTCFG>(&layout, 1));
        std::vector<WITSSAMPLE> records = StampedDay(kToday);
        for (std::size_t i = 0; i < 2000; ++i)
            records[i].weightOnBit = 50;
        WriteDay(kToday, records);

        auto chart = OpenChart();
        const gfx::Bitmap& image = chart->ChartImage();
        const gfx::Color magenta = gfx::Rgb(255, 0, 255);
        const int32_t valueX = 110; // 50 of 0-100 over the 200 px from x 10, either way
        EXPECT_EQ(image.Pixel(valueX, kFirstRowY), magenta) << "the first reading";
        // Rows 0 to 15 take in the first five slots. One pixel either side of x 110 is allowed; a
        // line coming in from the zero at x 10 or 210 would leave a long row of stray ones.
        int32_t stray = 0;
        for (int32_t y = 0; y < kFirstRowY + 5; ++y)
            for (int32_t x = 0; x < image.Width(); ++x)
                stray += image.Pixel(x, y) == magenta && std::abs(x - valueX) > 1 ? 1 : 0;
        EXPECT_EQ(stray, 0) << "pixels of the curve away from its reading at the chart's top";
        chart->CloseChart();
    }
}

// The on-bottom box stands clear of the values panel: no control covers a letter of it.
TEST_F(WitsChartWindow, TheOnBottomBoxStandsWholeBesideTheValuesPanel)
{
    std::vector<WITSSAMPLE> records = StampedDay(kToday);
    records[5950].holeDepth = 5230.5f;
    records[5950].bitDepth = 5230.2f;
    WriteDay(kToday, records);
    auto chart = OpenChart();
    ASSERT_EQ(chart->statusText.rfind("ON  BOTTOM", 0), 0u);
    // The green box read back on its middle row: where it starts and ends.
    const gfx::Bitmap& surface = chart->Surface();
    const int32_t middle = 15;
    int32_t left = -1;
    int32_t right = -1;
    // left keeps the first green pixel and right the last, so letters drawn across this row do not
    // cut the box short.
    for (int32_t x = 0; x < surface.Width(); ++x)
        if (surface.Pixel(x, middle) == gfx::Rgb(0, 255, 0)) {
            left = left < 0 ? x : left;
            right = x;
        }
    ASSERT_GE(left, 0) << "the green box";
    // One pixel is added on both sides: from left - 1 to right + 1 is right - left + 3 wide.
    const QRect box(left - 1, 5, right - left + 3, 20);
    for (const QWidget* control : chart->Window()->findChildren<QWidget*>()) {
        if (!control->isVisibleTo(chart->Window()))
            continue;
        EXPECT_FALSE(control->geometry().intersects(box))
            << control->objectName().toStdString() << " covers the box";
    }
    chart->CloseChart();
}

} // namespace

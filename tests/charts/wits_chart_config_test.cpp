// The WITS chart's layout file: defaults written at once, the positions and scales derived from
// it, and the configuration dialog's working copy, file and views.
#include <gtest/gtest.h>

#include <filesystem>

#include <QComboBox>

#include <cstring>

#include "WitsChartFixture.h"
#include "charts/wits/WitsCfgDlg.h"
#include "charts/wits/WitsChartConfig.h"
#include "support/PackedValue.h"

namespace {

// The user's choice of an entry of a combo box.
void ChooseEntry(ui::Dialog& d, int id, int index)
{
    auto* combo = qobject_cast<QComboBox*>(d.Control(id));
    ASSERT_NE(combo, nullptr);
    combo->setCurrentIndex(index);
    // setCurrentIndex() does not emit activated(), which Qt keeps for choices made by the user, so
    // the signal is sent by hand.
    emit combo->activated(index);
}

// A little-endian value of the file at a byte offset, read apart from the record layout.
template <class T>
T ValueAt(const std::string& bytes, std::size_t offset)
{
    T value{};
    // memcpy, because the offset need not be aligned for T. The caller must have made sure that
    // the bytes reach offset + sizeof(T).
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

// The file opens with four 32-bit values, the window's left, top, width and height, and then four
// charts of 844 bytes each. field is an offset inside the chart and width the size of one curve's
// element: the item of curve 2 in chart 3 lies at 16 + 2532 + 188 + 4 = 2740. A width of 0 is for
// a field the chart has once, such as blockWidth at 84.
std::size_t CurveOffset(int chart, std::size_t field, int curve, std::size_t width)
{
    return 16 + 844 * static_cast<std::size_t>(chart) + field + width * static_cast<std::size_t>(curve);
}

class WitsChartLayout : public WitsChartFixture {
protected:
    std::string LayoutBytes() const { return temp.ReadBytes("data/test.wfg"); }
};

// The first pass finds no file, the second one that is a single byte short of the record and
// filled with 0x7F, so a byte taken over from it would show. The file is read back while the
// window is still open, because closing writes to it too.
TEST_F(WitsChartLayout, AMissingOrShortLayoutIsReplacedAtOnceByTheDefaults)
{
    for (const bool shortFile : {false, true}) {
        if (shortFile)
            temp.WriteBytes("data/test.wfg", std::string(3663, '\x7f'));
        auto chart = OpenChart();
        const std::string bytes = LayoutBytes();
        ASSERT_EQ(bytes.size(), 3664u) << "short file " << shortFile;

        struct Expected {
            int chart;
            int curve;
            int16_t item;
            const char* label;
            float minimum;
            float maximum;
        };
        for (const Expected& e : {Expected{0, 0, 1, "WOB", 0, 100}, Expected{0, 1, 3, "RPM", 0, 200},
                                  Expected{0, 2, 14, "BLK HT", 0, 120},
                                  Expected{1, 0, 8, "TOTAL SPM", 0, 200},
                                  Expected{2, 2, 20, "Gain/Loss", -50, 50},
                                  Expected{3, 0, 4, "TORQUE", 0, 10000},
                                  Expected{3, 1, 11, "TOTAL GAS", 0, 1000}}) {
            EXPECT_EQ(ValueAt<int16_t>(bytes, CurveOffset(e.chart, 188, e.curve, 2)), e.item);
            EXPECT_EQ(ValueAt<float>(bytes, CurveOffset(e.chart, 24, e.curve, 4)), e.minimum);
            EXPECT_EQ(ValueAt<float>(bytes, CurveOffset(e.chart, 48, e.curve, 4)), e.maximum);
            EXPECT_STREQ(bytes.data() + CurveOffset(e.chart, 204, e.curve, 20), e.label);
        }
        EXPECT_EQ(ValueAt<int16_t>(bytes, CurveOffset(3, 188, 2, 2)), 0) << "no third curve";
        const std::array<uint32_t, 6> colours = {0x000000, 0x0000FF, 0xFF0000,
                                                 0x00FF00, 0xFF00FF, 0x0080FF};
        for (int k = 0; k < 6; ++k) {
            EXPECT_EQ(ValueAt<uint32_t>(bytes, CurveOffset(2, 116, k, 4)), colours[static_cast<std::size_t>(k)]);
            EXPECT_EQ(ValueAt<int32_t>(bytes, CurveOffset(2, 140, k, 4)), 2);
            EXPECT_EQ(ValueAt<int32_t>(bytes, CurveOffset(2, 92, k, 4)), 1);
        }
        EXPECT_EQ(ValueAt<int32_t>(bytes, 4), 900 - 450) << "the main window's client bottom - 450";
        EXPECT_EQ(ValueAt<int32_t>(bytes, 8), 1200 - 300);

        // Twenty blocks of 10 pixels make each chart 200 wide, the gap between charts is one
        // block, and the image ends 10 pixels past the last: 840 + 10 = 850.
        const std::array<std::pair<int32_t, int32_t>, 4> spans = {
            std::pair{10, 210}, std::pair{220, 420}, std::pair{430, 630}, std::pair{640, 840}};
        for (std::size_t c = 0; c < spans.size(); ++c) {
            EXPECT_EQ(chart->working[c].leftX, spans[c].first);
            EXPECT_EQ(chart->working[c].rightX, spans[c].second);
            EXPECT_EQ(chart->working[c].originX, spans[c].first);
        }
        EXPECT_EQ(chart->imageWidth, 850);
        EXPECT_EQ(chart->ChartImage().Width(), 850);
        EXPECT_EQ(chart->ChartImage().Height(), 14400);
        EXPECT_FLOAT_EQ(Value(chart->working[0].pixelsPerUnit[0]), 2.0f) << "200 px for 100";
        EXPECT_EQ(chart->curvePens[0][1], (gfx::Pen{gfx::PenStyle::Solid, 2, gfx::Rgb(255, 0, 0)}));
        chart->CloseChart();
        temp.WriteBytes("data/test.wfg", "");
    }
}

// The scale is the chart's width over maximum less minimum. Equal ends would divide by zero and
// ends the wrong way round, 50 to 10, would give a negative scale, so both fall back to 1. A label
// has 20 bytes, the last kept for the terminating zero.
TEST_F(WitsChartLayout, EqualEndsDrawAtOnePixelPerUnitAndLabelsKeepNineteenCharacters)
{
    WITSCHARTENTRY entry{};
    entry.leftX = entry.originX = 10;
    entry.rightX = 210;
    entry.minimum[0] = 40;
    entry.maximum[0] = 40;
    entry.minimum[1] = 50;
    entry.maximum[1] = 10;
    EXPECT_EQ(wits_chart_cfg::PixelsPerUnit(entry, 0), 1.0f);
    EXPECT_EQ(wits_chart_cfg::PixelsPerUnit(entry, 1), 1.0f);

    wits_chart_cfg::SetLabel(entry, 2, "ABCDEFGHIJKLMNOPQRSTUVWXY");
    EXPECT_EQ(wits_chart_cfg::Label(entry, 2), "ABCDEFGHIJKLMNOPQRS");
    EXPECT_EQ(entry.label[2][19], '\0');
}

TEST_F(WitsChartLayout, WiderBlocksMoveTheLaterChartsAndTheWindowsPlaceIsKeptAtTheClose)
{
    WITSCHARTCFG layout{};
    for (WITSCHARTENTRY& entry : layout.charts) {
        entry.blockCount = 10;
        entry.blockWidth = 12.5f;
    }
    layout.charts[1].blockCount = 4;
    temp.WriteRecords<WITSCHARTCFG>("data/test.wfg", std::span<const WITSCHARTCFG>(&layout, 1));
    peers.mainWindow.top = 300;
    auto chart = OpenChart();
    // 10 x 12.5 = 125 px; the next chart starts one rounded block (13) further on.
    EXPECT_EQ(chart->working[0].rightX, 135);
    EXPECT_EQ(chart->working[1].leftX, 148);
    EXPECT_EQ(chart->working[1].rightX, 198);
    EXPECT_EQ(chart->working[2].leftX, 211);
    EXPECT_EQ(chart->imageWidth, chart->working[3].rightX + 10);

    // y 120 is above the main window's top at 300, so the close stores 320 instead, while left,
    // width and height go into the file as they are.
    chart->Window()->setGeometry(40, 120, 700, 500);
    chart->CloseChart();
    const std::string bytes = LayoutBytes();
    EXPECT_EQ(ValueAt<int32_t>(bytes, 0), 40);
    EXPECT_EQ(ValueAt<int32_t>(bytes, 4), 320) << "above the main window's top: its top + 20";
    EXPECT_EQ(ValueAt<int32_t>(bytes, 8), 700);
    EXPECT_EQ(ValueAt<int32_t>(bytes, 12), 500);
    EXPECT_EQ(ValueAt<float>(bytes, CurveOffset(1, 84, 0, 0)), 12.5f) << "the rest as it was";
}

// Gives each test an open window and a right click that brings up the configuration dialog; the
// scripted steps have run by the time the click returns. chart owns the window, and
// charts.witsChart starts out null, so a test that sets it must release it again.
class WitsCfgDialog : public WitsChartLayout {
protected:
    WitsCfgDialog()
    {
        chart = OpenChart();
        charts.witsChart = nullptr;
    }
    ~WitsCfgDialog() override
    {
        // A failed ASSERT can leave a test before its own release(). Giving up the pointer here
        // keeps the window from being deleted twice, through charts and through chart.
        if (charts.witsChart)
            charts.witsChart.release();
        if (chart)
            chart->CloseChart();
    }

    // The right button over the middle of a chart of the window.
    void RightClickOnChart(int c)
    {
        const WITSCHARTENTRY& entry = chart->working[static_cast<std::size_t>(c)];
        // leftX and rightX count from the image's left edge, and the image begins after the values
        // panel, hence PanelWidth(). In the default layout chart 0 is hit 110 pixels into the
        // image.
        chart->EvRButtonDown({chart->PanelWidth() + (entry.leftX + entry.rightX) / 2, 300});
    }

    std::unique_ptr<WitsChartDlg> chart;
};

// The 75 is typed for curve 1 of chart 3. Choosing another curve or chart fills the boxes again
// from the working copy, so on the way back the minimum is 0. Choosing a chart keeps the curve
// number: curve 3 of chart 3 leads to curve 3 of chart 1.
TEST_F(WitsCfgDialog, ATypedMinimumIsLostByChoosingAnotherCurveWithoutSave)
{
    dialogs.Script([](ui::Dialog& d) {
        EXPECT_EQ(d.GetText(WitsCfgDlg::kMinimum), "0");
        EXPECT_EQ(d.GetString(WitsCfgDlg::kChartNumber, d.GetSelIndex(WitsCfgDlg::kChartNumber)), "CHART 3");
        d.SetText(WitsCfgDlg::kMinimum, "75");
        d.Press(WitsCfgDlg::kCurve3);
        EXPECT_EQ(d.GetText(WitsCfgDlg::kLabel), "Gain/Loss");
        ChooseEntry(d, WitsCfgDlg::kChartNumber, 0);
        EXPECT_EQ(d.GetText(WitsCfgDlg::kLabel), "BLK HT") << "chart 1, the same curve";
        ChooseEntry(d, WitsCfgDlg::kChartNumber, 2);
        EXPECT_EQ(d.GetText(WitsCfgDlg::kMinimum), "-50");
        d.Press(WitsCfgDlg::kCurve1);
        EXPECT_EQ(d.GetText(WitsCfgDlg::kMinimum), "0");
        d.Press(ui::IDCANCEL);
    });
    RightClickOnChart(2);
    // The expectations sit inside the script, and a dialog that did not open would skip them
    // silently. No steps left proves that it ran.
    EXPECT_EQ(dialogs.StepsLeft(), 0u);
    EXPECT_EQ(Value(chart->working[2].minimum[0]), 0.0f);
}

// Save puts the boxes into the window's working entry; Done writes the file and works out
// positions, scales and image anew. The second dialog edits nothing, so what it writes is what the
// first one saved, although that one was closed with Cancel.
TEST_F(WitsCfgDialog, SaveChangesTheNextDrawingButNotTheFileAndDoneWritesAndRebuilds)
{
    const std::string before = LayoutBytes();
    dialogs.Script([](ui::Dialog& d) {
        d.Press(WitsCfgDlg::kCurve4);
        EXPECT_EQ(d.GetText(WitsCfgDlg::kLabel), "NO LABEL");
        d.SetSelIndex(WitsCfgDlg::kData, 16);
        d.SetText(WitsCfgDlg::kMinimum, "5");
        d.SetText(WitsCfgDlg::kMaximum, "45");
        d.SetText(WitsCfgDlg::kBlockCount, "30");
        d.SetText(WitsCfgDlg::kLabel, "CHROMATOGRAPH READING 2");
        d.Check(WitsCfgDlg::kReverse);
        d.Press(WitsCfgDlg::kSave);
        d.Press(ui::IDCANCEL);
    });
    RightClickOnChart(0);
    const WITSCHARTENTRY& edited = chart->working[0];
    EXPECT_EQ(Value(edited.dataItem[3]), 16);
    EXPECT_EQ(Value(edited.maximum[3]), 45.0f);
    EXPECT_EQ(Value(edited.blockCount), 30);
    EXPECT_EQ(Value(edited.direction[3]), 0);
    EXPECT_EQ(LayoutBytes(), before) << "SAVE alone leaves the file";
    EXPECT_EQ(chart->imageWidth, 850) << "and the positions";

    dialogs.Script([](ui::Dialog& d) { d.Press(ui::IDOK); });
    RightClickOnChart(0);
    const std::string after = LayoutBytes();
    EXPECT_EQ(ValueAt<int16_t>(after, CurveOffset(0, 188, 3, 2)), 16);
    EXPECT_EQ(ValueAt<int32_t>(after, CurveOffset(0, 88, 0, 0)), 30);
    EXPECT_EQ(ValueAt<int32_t>(after, CurveOffset(0, 92, 3, 4)), 0);
    EXPECT_STREQ(after.data() + CurveOffset(0, 204, 3, 20), "CHROMATOGRAPH READI");
    // Chart 1 grew by ten blocks of 10: every later chart and the image moved 100 pixels.
    EXPECT_EQ(chart->working[3].rightX, 940);
    EXPECT_EQ(chart->imageWidth, 950);
    EXPECT_EQ(chart->ChartImage().Width(), 950);
    EXPECT_FLOAT_EQ(Value(chart->working[0].pixelsPerUnit[3]), 300.0f / 40.0f);
}

struct WitsCfgBoxCase {
    int box;
    const char* typed;
    const char* message;
};

// One refusal of each kind: no number at all, one beyond the range, a fraction where a whole
// number is wanted, and a negative width.
constexpr WitsCfgBoxCase kWitsCfgBoxCases[] = {
    {WitsCfgDlg::kMinimum, "abc", "Minimum Value must be a number from -1000000 to 1000000"},
    {WitsCfgDlg::kMaximum, "1e99", "Maximum Value must be a number from -1000000 to 1000000"},
    {WitsCfgDlg::kBlockCount, "12.5", "Number of Blocks must be a whole number from 0 to 100"},
    {WitsCfgDlg::kBlockWidth, "-4", "Width of Blocks (In Pixels) must be a number from 0 to 100"},
};

TEST_F(WitsCfgDialog, SaveRefusesABoxThatHoldsNoNumberInRangeAndStoresNothing)
{
    for (const WitsCfgBoxCase& c : kWitsCfgBoxCases) {
        boxes.Clear();
        int focused = 0;
        dialogs.Script([&](ui::Dialog& d) {
            d.SetText(WitsCfgDlg::kLabel, "CHANGED");
            d.SetText(WitsCfgDlg::kMaximum, "45");
            // The case's own text goes in last, or the 45 would overwrite the bad maximum of the
            // second case. The label is acceptable, so its absence afterwards shows that one bad
            // box keeps the others from being stored.
            d.SetText(c.box, c.typed);
            d.Press(WitsCfgDlg::kSave);
            focused = d.FocusedId();
            d.Press(ui::IDCANCEL);
        });
        RightClickOnChart(0);
        ASSERT_EQ(boxes.Boxes().size(), 1u) << c.typed;
        EXPECT_EQ(boxes.Boxes()[0].text, c.message);
        EXPECT_EQ(focused, c.box) << c.typed;
        EXPECT_NE(wits_chart_cfg::Label(chart->working[0], 0), "CHANGED") << c.typed;
    }
}

// Views live in the views folder every kind of view shares; those of the chart's older folder of
// its own beside it ("views", made as spelled) stay listed and chosen.
TEST_F(WitsCfgDialog, AChosenViewReplacesTheWellsLayoutAndASavedViewIsACopyOfIt)
{
    (void)sys::CreateFolders(temp.File("data/VIEWS"));
    std::filesystem::create_directory(temp.File("data/views"));
    WITSCHARTCFG view{};
    for (WITSCHARTENTRY& entry : view.charts) {
        entry.blockCount = 5;
        entry.blockWidth = 10;
    }
    temp.WriteRecords<WITSCHARTCFG>("data/views/Tripping.wfg", std::span<const WITSCHARTCFG>(&view, 1));
    temp.WriteRecords<WITSCHARTCFG>("data/VIEWS/b-drilling.wfg", std::span<const WITSCHARTCFG>(&view, 1));
    // Two smart pointers hold the one window from here to the release() after the click. Resetting
    // either in between would delete it under the other.
    charts.witsChart.reset(chart.get());

    fileDialogs.AnswerFile("mine.wfg");
    dialogs.Script([](ui::Dialog& d) {
        // "default" comes first, then one file from each folder. Plain byte order would put
        // Tripping before b-drilling.
        ASSERT_EQ(d.GetCount(WitsCfgDlg::kSelectView), 3);
        EXPECT_EQ(d.GetString(WitsCfgDlg::kSelectView, 0), "default");
        EXPECT_EQ(d.GetString(WitsCfgDlg::kSelectView, 1), "b-drilling.wfg");
        EXPECT_EQ(d.GetString(WitsCfgDlg::kSelectView, 2), "Tripping.wfg");
        d.Press(WitsCfgDlg::kSaveViewAs);
        ChooseEntry(d, WitsCfgDlg::kSelectView, 2);
    });
    RightClickOnChart(0);
    charts.witsChart.release();

    ASSERT_EQ(fileDialogs.SaveRequests().size(), 1u);
    EXPECT_EQ(fileDialogs.SaveRequests()[0].folder, temp.File("data/VIEWS/"));
    EXPECT_EQ(temp.ReadBytes("data/VIEWS/mine.wfg").size(), 3664u);
    EXPECT_EQ(LayoutBytes(), temp.ReadBytes("data/views/Tripping.wfg"));
    EXPECT_EQ(chart->working[0].rightX, 60) << "the view's five blocks of 10";
    // Chart 0 ends at 10 + 5 x 10 = 60. Each further chart adds a gap of 10 and its own 50 pixels,
    // and the margin brings the image to 250.
    EXPECT_EQ(chart->imageWidth, 60 + 3 * 60 + 10);
}

// A name typed with accents is a UTF-8 file name: the list shows its letters, and choosing it
// copies that file, whichever of its bytes a single-byte code page lacks.
TEST_F(WitsCfgDialog, AViewNamedWithAccentsIsListedInItsLettersAndChosenByThem)
{
    (void)sys::CreateFolders(temp.File("data/VIEWS"));
    WITSCHARTCFG view{};
    for (WITSCHARTENTRY& entry : view.charts) {
        entry.blockCount = 5;
        entry.blockWidth = 10;
    }
    const std::string hungarian = "\xC5\x90rs\xC3\xA9g.wfg"; // its second byte has no letter in 1252
    temp.WriteRecords<WITSCHARTCFG>("data/VIEWS/" + hungarian, std::span<const WITSCHARTCFG>(&view, 1));
    // The literal is split after \xB1 because a hex escape takes in every hex digit that follows,
    // and the a of "and" is one.
    temp.WriteRecords<WITSCHARTCFG>("data/VIEWS/Pozo \xC3\xB1" "and\xC3\xBA.wfg",
                                    std::span<const WITSCHARTCFG>(&view, 1));
    charts.witsChart.reset(chart.get());

    dialogs.Script([](ui::Dialog& d) {
        ASSERT_EQ(d.GetCount(WitsCfgDlg::kSelectView), 3);
        // The list gives one byte a letter: the two bytes C3 B1 of the file name come back as F1,
        // and C3 BA as FA.
        EXPECT_EQ(d.GetString(WitsCfgDlg::kSelectView, 1), "Pozo \xF1" "and\xFA.wfg");
        ChooseEntry(d, WitsCfgDlg::kSelectView, 2);
    });
    RightClickOnChart(0);
    charts.witsChart.release();

    EXPECT_EQ(LayoutBytes(), temp.ReadBytes("data/VIEWS/" + hungarian));
    EXPECT_EQ(chart->working[0].rightX, 60) << "the view's five blocks of 10";
}

} // namespace

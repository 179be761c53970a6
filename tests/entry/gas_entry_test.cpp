// The gas entry: the series with and without the measured total, empty-Enter copies, runs by
// linear steps, the entry count, the data modes, the refused values and the row marker.
#include <algorithm>
#include <span>

#include "entry/EntryFixture.h"
#include "app/view/ClientScreen.h"
#include "entry/session/LogGasInput.h"
#include "paint/layout/COLORITEM.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "wellfile/settings/WELLSETTINGS.h"

namespace {

// Types into the gas entry dialog key by key and checks the records, the settings and the drawn
// log that result. RunGas queues the start depth 2000 and the steps, opens the dialog and presses
// Done; afterwards the tests read well.dvw and well.cfg, while state that belongs to the open
// dialog is captured inside the steps. Typing starts at 2002 with 2000 as the record above; in the
// window's edit records these have index 6 and 5, which several checks rely on.
constexpr gfx::Color kMagenta = gfx::Rgb(255, 0, 255);

class GasEntryTest : public EntryTest {
protected:
    void SetEntryCount(int32_t count)
    {
        // The file is replaced by one record that is zero except for the count, so other settings
        // a test needs in well.cfg must be written after this call.
        WELLSETTINGS own{};
        own.gasEntryValue = count;
        folder.WriteRecords<WELLSETTINGS>("well.cfg", std::span<const WELLSETTINGS>(&own, 1));
    }

    // Runs the gas entry from 2000 (typing starts at 2002) with the steps, then Done.
    template <class Steps>
    void RunGas(Steps steps)
    {
        AnswerPrompt("2000");
        dialogs.Script([steps](ui::Dialog& d) {
            steps(static_cast<LogGasInput&>(d));
            d.Press(ui::IDOK);
        });
        window.CmEnterGas();
        // Without this check a dialog that never opened would leave the steps unrun and the test
        // comparing initial values.
        ASSERT_EQ(dialogs.StepsLeft(), 0u);
    }

    // Called without text it is an empty Enter, which copies from the record above.
    static void Type(LogGasInput& d, const std::string& text = {})
    {
        Enter(d, text, LogGasInput::kEdit);
    }
    static void Press(LogGasInput& d, int qtKey) { Key(d, qtKey, LogGasInput::kEdit); }
    static void KeypadPlus(LogGasInput& d)
    {
        // The event is built by hand because it needs the keypad modifier, which tells this plus
        // from the one on the main keys; Press passes a key code alone.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Plus, Qt::KeypadModifier);
        QApplication::sendEvent(d.Control(LogGasInput::kEdit), &key);
    }

    template <class Change>
    void SetRecord(int32_t depth, Change change)
    {
        auto records = FileRecords();
        // Same index rule as in the file: 2 feet a record from kStart, so with kStart at 1000 the
        // depth 2000 is record 500.
        change(records[static_cast<std::size_t>((depth - kStart) / 2)]);
        folder.WriteRecords<RECORD>("well.dvw", records);
    }
};

TEST_F(GasEntryTest, TheMeasuredTotalStartsTheSeriesAndAnEmptyEnterCopiesTheRecordAbove)
{
    // The count includes the measured total: five entries are HW and the gases C1 to IC4.
    SetEntryCount(5);
    SetRecord(2000, [](RECORD& r) {
        r.totalGas = 300;
        r.c1 = 200;
        r.c2 = 50;
        r.c3 = 20;
        r.ic4 = 5;
        r.nc4 = 4;
        r.ic5 = 3;
        r.nc5 = 2;
    });
    std::vector<std::string> names;
    RunGas([&](LogGasInput& d) {
        // One empty Enter at the first entry copies the record and moves on to 2004, so the names
        // collected below begin with HW again.
        Type(d); // 2002 copies 2000
        for (const char* value : {"90", "60", "20", "8", "2"}) {
            names.push_back(d.GetText(LogGasInput::kEntryName));
            Type(d, value); // 2004
        }
        // After the fifth value the record is complete and the series starts over at HW for 2006.
        names.push_back(d.GetText(LogGasInput::kEntryName));
    });
    EXPECT_EQ(names, (std::vector<std::string>{"HW", "C1", "C2", "C3", "IC4", "HW"}));
    const RECORD copied = FileRecord(2002);
    EXPECT_FLOAT_EQ(copied.totalGas, 300);
    EXPECT_FLOAT_EQ(copied.c1, 200);
    EXPECT_FLOAT_EQ(copied.nc4, 4);
    // The copy reaches beyond the five typed entries: nc4 and nc5 come along, while ic5 stays 0
    // although 2000 holds 3.
    EXPECT_FLOAT_EQ(copied.ic5, 0);
    EXPECT_FLOAT_EQ(copied.nc5, 2);
    const RECORD typed = FileRecord(2004);
    EXPECT_FLOAT_EQ(typed.totalGas, 90);
    EXPECT_FLOAT_EQ(typed.c1, 60);
    EXPECT_FLOAT_EQ(typed.ic4, 2);
    // Both depths follow the last completed record, 2004, not the row 2006 where the cursor waits.
    EXPECT_EQ(window.gasLoggedDepth, 2004);
    EXPECT_EQ(window.gasStartDepth, 2004);
    EXPECT_EQ(folder.ReadRecords<WELLSETTINGS>("well.cfg")[0].gasEntryValue, 5);
}

TEST_F(GasEntryTest, WithoutTheMeasuredTotalTheTotalIsTheSumOfTheComponents)
{
    struct Case {
        std::vector<const char*> typed;
        float total;
    };
    const std::vector<Case> cases = {
        {{"100", "20", "5.5", "1", ""}, 126},
        {{"100", "0.5", "", "", ""}, 102}, // all else below 1: C1 + 2
    };
    window.siteProfile = 12;
    // With the measured total off, no total is typed: the series begins at C1 and all five entries
    // are components.
    window.hotWireTotal = false;
    SetEntryCount(5);
    std::string firstName;
    RunGas([&](LogGasInput& d) {
        firstName = d.GetText(LogGasInput::kEntryName);
        // Each case holds five values, the entry count, so it completes exactly one record: the
        // first case fills 2002 and the second 2004.
        for (const Case& c : cases)
            for (const char* value : c.typed)
                Type(d, value);
    });
    EXPECT_EQ(firstName, "C1");
    EXPECT_FLOAT_EQ(FileRecord(2002).totalGas, cases[0].total);
    EXPECT_FLOAT_EQ(FileRecord(2002).c3, 5.5f);
    EXPECT_FLOAT_EQ(FileRecord(2004).totalGas, cases[1].total);
}

TEST_F(GasEntryTest, ARunFillsItsRecordsInLinearSteps)
{
    SetEntryCount(1);
    // The record above the run gives the value the steps start from.
    SetRecord(2000, [](RECORD& r) { r.totalGas = 20; });
    std::string prompt;
    RunGas([&](LogGasInput& d) {
        // Each keypad plus takes the run one record further, from 2002 to 2004, 2006 and 2008, and
        // the value typed then belongs to the last of them.
        KeypadPlus(d);
        KeypadPlus(d);
        KeypadPlus(d);
        prompt = d.GetText(LogGasInput::kPrompt);
        Type(d, "100");
    });
    EXPECT_EQ(prompt, "Enter gas for  2008");
    // The run has four records between 20 at 2000 and the typed 100, so the step is (100 - 20) / 4
    // = 20.
    const float expected[] = {40, 60, 80, 100};
    for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(FileRecord(2002 + 2 * i).totalGas, expected[i]) << i;
    // 2010 lies just below the run and shows that filling ends with the typed record.
    EXPECT_FLOAT_EQ(FileRecord(2010).totalGas, 0);
}

TEST_F(GasEntryTest, ARunStartsOnlyAtTheFirstEntry)
{
    SetEntryCount(3);
    RunGas([](LogGasInput& d) {
        Type(d, "50");
        // The 50 has moved the series to its second entry, and from there a run is refused.
        KeypadPlus(d);
    });
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Series must start with first gas|INPUT ERROR"});
}

TEST_F(GasEntryTest, EntriesStopAtTheFirstDepthPlusAHundredFeetOrTheWindowsEnd)
{
    int32_t stopped = 0;
    RunGas([&](LogGasInput& d) {
        for (int i = 0; i < 60; ++i)
            Press(d, Qt::Key_Down);
        stopped = window.editRecords[static_cast<std::size_t>(d.Cursor())].depth;
    });
    EXPECT_EQ(stopped, 2102);
    // From 2002 to 2102 takes 50 moves of 2 feet; the other 10 of the 60 presses beep.
    EXPECT_EQ(messages.Beeps(), 10);

    OpenWell(Records(kStart, 2040));
    int32_t last = 0;
    RunGas([&](LogGasInput& d) {
        for (int i = 0; i < 30; ++i)
            Press(d, Qt::Key_Down);
        last = window.editRecords[static_cast<std::size_t>(d.Cursor())].depth;
        // The cursor now stands on a row without a record. The value must not lengthen the file.
        Type(d, "5");
    });
    EXPECT_EQ(last, 0); // past the last record of the well
    // The well runs from 1000 to 2040 in steps of 2 feet: 1040 / 2 + 1 = 521 records, as before
    // the entry.
    EXPECT_EQ(FileRecords().size(), 521u);
}

TEST_F(GasEntryTest, TheEntryCountWrapsRoundAndIsWrittenBack)
{
    SetEntryCount(8);
    std::vector<std::string> counts;
    RunGas([&](LogGasInput& d) {
        // 8 is the highest count, so a step up gives 1 and the step down from there gives 8 again.
        d.StepUpDown(LogGasInput::kCountUpDown, 1);
        counts.push_back(d.GetText(LogGasInput::kCount));
        d.StepUpDown(LogGasInput::kCountUpDown, -1);
        counts.push_back(d.GetText(LogGasInput::kCount));
        d.StepUpDown(LogGasInput::kCountUpDown, -1);
        counts.push_back(d.GetText(LogGasInput::kCount));
    });
    EXPECT_EQ(counts, (std::vector<std::string>{"1", "8", "7"}));
    // The count left at closing is the one stored, not the 8 the entry began with.
    EXPECT_EQ(folder.ReadRecords<WELLSETTINGS>("well.cfg")[0].gasEntryValue, 7);
}

TEST_F(GasEntryTest, CheckingADataBoxRestartsTypingAtTheFirstRecordAndKeepsTheRow)
{
    // The CO2 switch is turned on before the dialog opens because the steps below check its box.
    window.TakeOptions(window.Options().WithSwitch(LogWindow::kSwitchCo2, 1));
    int32_t rowBefore = 0;
    int32_t rowAfter = 0;
    int cursorAfter = 0;
    float currentMudWeight = 0;
    int32_t mudWeightDepth = 0;
    std::string prompt;
    RunGas([&](LogGasInput& d) {
        // Two moves take the cursor from 2002 to 2006, so a restart at the first record can be
        // told from no move at all.
        Press(d, Qt::Key_Down);
        Press(d, Qt::Key_Down);
        rowBefore = d.RowY();
        d.Press(LogGasInput::kMudWeightOut);
        rowAfter = d.RowY();
        cursorAfter = d.Cursor();
        prompt = d.GetText(LogGasInput::kPrompt);
        Type(d, "10.5");
        // Both window fields are read between the two entries, so they show what the mud weight
        // alone has set.
        currentMudWeight = window.currentMudWeightOut;
        mudWeightDepth = window.mudWeightDepth;
        // Checking a second box restarts at 2002 once more, which puts the CO2 value into the same
        // record as the mud weight.
        d.Press(LogGasInput::kCo2);
        Type(d, "3.25");
    });
    EXPECT_EQ(rowAfter, rowBefore);
    // Index 6 is 2002 again, although the row drawn on screen has not moved.
    EXPECT_EQ(cursorAfter, 6);
    EXPECT_EQ(prompt, "Enter MUD WT for  2002");
    EXPECT_FLOAT_EQ(FileRecord(2002).mudWeightOut, 10.5f);
    EXPECT_FLOAT_EQ(FileRecord(2002).co2, 3.25f);
    EXPECT_FLOAT_EQ(currentMudWeight, 10.5f);
    EXPECT_EQ(mudWeightDepth, 2002);
}

TEST_F(GasEntryTest, NegativeTinyAndHugeValuesAreRefused)
{
    RunGas([](LogGasInput& d) {
        Type(d, "-5");
        // 0.005 lies between the two accepted forms, 0 and the lower limit 0.01. As a refusal does
        // not advance the series, all three messages name HW.
        Type(d, "0.005");
        Type(d, "20000");
    });
    // One refusal for every value, naming the box and what it takes.
    const std::string refusal = "HW must be 0 or a number from 0.01 to 10000|Invalid Entry";
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{refusal, refusal, refusal}));
    EXPECT_FLOAT_EQ(FileRecord(2002).totalGas, 0);
}

// A mud weight is 0 or a number from 0.01 to 20: any other typed text is refused by the box's
// name and range, nothing is stored for it, and the next value goes into the same row.
TEST_F(GasEntryTest, AMudWeightOutsideItsRangeIsRefusedByNameAndRange)
{
    struct Case {
        int box;
        const char* typed;
        bool refused;
        // What the row holds at the end: the typed value if accepted, otherwise the 12 entered
        // right after the refusal.
        float stored;
    };
    const Case cases[] = {
        {LogGasInput::kMudWeightOut, "25", true, 12},
        {LogGasInput::kMudWeightOut, "20.5", true, 12},
        {LogGasInput::kMudWeightOut, "1e300", true, 12},
        {LogGasInput::kMudWeightOut, "-9.5", true, 12},
        {LogGasInput::kMudWeightOut, "nine", true, 12},
        {LogGasInput::kMudWeightOut, "20", false, 20},
        {LogGasInput::kMudWeightOut, "0", false, 0},
        {LogGasInput::kMudWeightIn, "21", true, 12},
        {LogGasInput::kMudWeightIn, "9.6", false, 9.6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The messages would otherwise add up over the cases, and an accepted value would seem to
        // have been refused.
        messages.Clear();
        std::string name;
        RunGas([&](LogGasInput& d) {
            d.Press(c.box);
            // The name is read after the box is checked, since it then names that mud weight and
            // the refusal must repeat it.
            name = d.GetText(LogGasInput::kEntryName);
            Type(d, c.typed);
            if (c.refused)
                Type(d, "12");
        });
        const std::string refusal = name + " must be 0 or a number from 0.01 to 20|Invalid Entry";
        EXPECT_EQ(BoxTexts(), c.refused ? std::vector<std::string>{refusal}
                                        : std::vector<std::string>{});
        const RECORD row = FileRecord(2002);
        EXPECT_FLOAT_EQ(c.box == LogGasInput::kMudWeightOut ? row.mudWeightOut : row.mudWeightIn,
                        c.stored);
    }
}

// Showing the record above cleans values too small to mean anything, never a legitimate value,
// and shows values above what may be typed as the record holds them.
TEST_F(GasEntryTest, ShowingTheRecordAboveCleansOnlyTinyValues)
{
    SetRecord(2000, [](RECORD& r) {
        r.totalGas = 25000;
        r.c2 = 25273.3f;
        r.c1 = 0.0005f;
        r.mudWeightOut = 0.0005f;
    });
    std::string values;
    RECORD above{};
    RunGas([&](LogGasInput& d) {
        values = d.GetText(LogGasInput::kValuesAbove);
        // Index 5 is the record at 2000. It is taken while the dialog is open, because the
        // cleaning is checked in the window's records and not in the file.
        above = window.editRecords[5];
    });
    // The eight columns follow the series from HW on: c1 was 0.0005 and shows as 0, and 25273.3
    // shows without its fraction.
    EXPECT_EQ(values, "25000     0 25273     0     0     0     0     0");
    EXPECT_FLOAT_EQ(above.totalGas, 25000);
    EXPECT_FLOAT_EQ(above.c1, 0);
    EXPECT_FLOAT_EQ(above.mudWeightOut, 0);
}

// The completed row drawn into the back buffer lies where a full paint of the edited window
// draws it, and the exclusive-or marker leaves nothing behind when it moves away and back.
TEST_F(GasEntryTest, ACompletedRowMatchesAFullPaintAndTheMarkerLeavesNoTrace)
{
    constexpr gfx::Color kCurve = gfx::Rgb(255, 0, 0);
    // The curve gets a known colour in both the table and the pen, so its pixels can be found by
    // an exact comparison.
    window.colourTable[colour_item::kTotalGas].colour = kCurve;
    window.colourPens[colour_item::kTotalGas] = gfx::Pen{gfx::PenStyle::Solid, 2, kCurve};
    window.hotWireTotal = true; // the curve draws the typed total, not a sum of components
    SetEntryCount(1);
    // A gas scale on every record, as drilling mode stores one.
    auto records = FileRecords();
    for (RECORD& r : records)
        r.gasScaleCode = 1;
    // This value above the first typed row gives the curve into 2002 its starting point.
    records[(2000 - kStart) / 2].totalGas = 5;
    folder.WriteRecords<RECORD>("well.dvw", records);
    WidgetSurface surface{1024, 768};
    window.surface = &surface;
    gfx::Bitmap painted(1024, 768, gfx::kWhite);
    int32_t rowY = 0;
    // The value -1 cannot come from counting, so a later 0 shows that the pixels were really
    // looked at.
    int magentaAfterMoves = -1;
    RunGas([&](LogGasInput& d) {
        // The row's place is taken before the cursor moves, so it stays that of 2002, the row
        // compared below.
        rowY = d.RowY();
        const gfx::Bitmap& shown = ClientScreen::Of(surface.widget).Image();
        Press(d, Qt::Key_Down);
        Press(d, Qt::Key_Up);
        magentaAfterMoves = 0;
        for (int32_t y = 0; y < 768; ++y)
            for (int32_t x = 0; x < 1024; ++x)
                magentaAfterMoves += shown.Pixel(x, y) == kMagenta;
        Type(d, "8");
        // A second record is completed too, so the row of 2002 is compared with drawn rows on both
        // sides.
        Type(d, "12");
        gfx::Canvas dc(painted);
        // The full paint goes into a bitmap of its own while the dialog is still open, when the
        // window still holds the edited records.
        window.Paint(dc, true, gfx::Rect{0, 0, 1024, 768});
    });
    window.surface = nullptr;

    EXPECT_EQ(magentaAfterMoves, 0);
    const gfx::Bitmap& shown = ClientScreen::Of(surface.widget).Image();
    ASSERT_FALSE(shown.IsNull());
    int differing = 0;
    int curve = 0;
    // The two-pixel pens of the rows above and below reach into the row's edges.
    for (int32_t y = rowY + 2; y < rowY + window.rowHeight - 2; ++y) {
        // The track may run past the right edge of the 1024 pixel bitmaps, so the columns stop
        // there.
        for (int32_t x = window.gasTrackX; x < std::min(window.gasTrackRight, 1024); ++x) {
            const bool paintedCurve = painted.Pixel(x, y) == kCurve;
            differing += paintedCurve != (shown.Pixel(x, y) == kCurve);
            curve += paintedCurve;
        }
    }
    // With no curve in either picture the difference would be 0 as well, so some curve must have
    // been found.
    EXPECT_GT(curve, 0);
    EXPECT_EQ(differing, 0);
}

// Letters typed for a gas are refused by name and range; the stored gas stays.
TEST_F(GasEntryTest, TheEntryBoxHasTheFocusAtOpenAndAfterARefusal)
{
    SetRecord(2002, [](RECORD& r) { r.totalGas = 36; });
    int atOpen = -1;
    int afterRefusal = -1;
    std::string typedAfterRefusal;
    RunGas([&](LogGasInput& d) {
        atOpen = d.FocusedId();
        Type(d, "abc");
        afterRefusal = d.FocusedId();
        typedAfterRefusal = d.GetText(LogGasInput::kEdit);
    });
    EXPECT_EQ(atOpen, LogGasInput::kEdit);
    EXPECT_EQ(afterRefusal, LogGasInput::kEdit);
    // RunGas presses Done with the letters still in the box. That gives no second message, and the
    // 36 is not touched.
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{
                              "HW must be 0 or a number from 0.01 to 10000|Invalid Entry"});
    EXPECT_EQ(typedAfterRefusal, "abc") << "what was typed stays to be mended";
    EXPECT_EQ(FileRecord(2002).totalGas, 36.0f);
}

} // namespace

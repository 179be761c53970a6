// The temperature and shale entry: single temperatures and runs in equal steps, shale
// percentages and their sand/shale texts, copies of the record above, and the rows it redraws.
#include "entry/EntryFixture.h"
#include "app/view/ClientScreen.h"
#include "entry/session/RichEnter.h"
#include "paint/layout/COLORITEM.h"
#include "platform/gfx/Bitmap.h"
#include "wellfile/records/FixedText.h"

namespace {

// Drives the temperature and shale entry through its dialog and checks the records that Done
// writes. The tests seed the file first, then let RunEntry answer the prompt with 2000, run the
// steps and press Done. Temperature and shale share one edit box and each keeps its own cursor, an
// index into a window that starts at 1990, so that 6 stands for record 2002. Shale can be chosen
// only when sandShaleOnly is set before the dialog opens.
class TemperatureShaleEntryTest : public EntryTest {
protected:
    // Runs the temperature entry from 2000 (typing starts at 2002) with the steps, then Done.
    template <class Steps>
    void RunEntry(Steps steps)
    {
        AnswerPrompt("2000");
        dialogs.Script([steps](ui::Dialog& d) {
            steps(static_cast<RichEnter&>(d));
            d.Press(ui::IDOK);
        });
        window.CmEnterTemperatures();
        // Unused steps would mean that the dialog did not open, and the checks that follow would
        // then look at an untouched file.
        ASSERT_EQ(dialogs.StepsLeft(), 0u);
    }

    static void Type(RichEnter& d, const std::string& text) { Enter(d, text, RichEnter::kEdit); }
    // The modifier marks the key as coming from the keypad. sendEvent delivers it before
    // returning, so the event can live on the stack.
    static void KeypadPlus(RichEnter& d)
    {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Plus, Qt::KeypadModifier);
        QApplication::sendEvent(d.Control(RichEnter::kEdit), &key);
    }

    // Rewrites the whole file, so it belongs before RunEntry; inside a session it would change
    // records that the dialog has already read.
    template <class Change>
    void SetRecord(int32_t depth, Change change)
    {
        auto records = FileRecords();
        change(records[static_cast<std::size_t>((depth - kStart) / 2)]);
        folder.WriteRecords<RECORD>("well.dvw", records);
    }
};

// Two pluses stretch the run from 2002 to 2006 without storing anything yet. The typed 90 is then
// reached from the 60 at 2000 in three equal steps of (90 - 60) / 3 = 10.
TEST_F(TemperatureShaleEntryTest, ARunFillsEqualStepsUpToTheTypedTarget)
{
    SetRecord(2000, [](RECORD& r) { r.temperature = 60; });
    int cursor = 0;
    std::string runPrompt;
    RunEntry([&](RichEnter& d) {
        KeypadPlus(d);
        KeypadPlus(d);
        runPrompt = d.GetText(RichEnter::kPrompt);
        Type(d, "90");
        cursor = d.TemperatureCursor();
    });
    EXPECT_EQ(runPrompt, "Enter temps for  2006");
    EXPECT_FLOAT_EQ(FileRecord(2002).temperature, 70);
    EXPECT_FLOAT_EQ(FileRecord(2004).temperature, 80);
    EXPECT_FLOAT_EQ(FileRecord(2006).temperature, 90);
    // The cursor goes past the end of the run: 1990 + 2 * 9 = 2008.
    EXPECT_EQ(cursor, 9);
}

// The record above the first one offered counts as a source too, so 2002 takes the 55.5 of 2000.
// Both values have fractions, which shows that temperatures are not rounded.
TEST_F(TemperatureShaleEntryTest, AnEmptyEnterCopiesTheTemperatureAbove)
{
    SetRecord(2000, [](RECORD& r) { r.temperature = 55.5f; });
    std::string prompt;
    RunEntry([&](RichEnter& d) {
        prompt = d.GetText(RichEnter::kPrompt);
        Type(d, "");
        Type(d, "61.25");
    });
    EXPECT_EQ(prompt, "Enter Temps for  2002");
    EXPECT_FLOAT_EQ(FileRecord(2002).temperature, 55.5f);
    EXPECT_FLOAT_EQ(FileRecord(2004).temperature, 61.25f);
}

TEST_F(TemperatureShaleEntryTest, AnAcceptedTemperatureIsDrawnInItsRow)
{
    constexpr gfx::Color kCurve = gfx::Rgb(255, 0, 255);
    // The curve gets a pen colour of its own so that its pixels can be told apart when the image
    // is scanned.
    window.colourPens[colour_item::kTemperature] = gfx::Pen{gfx::PenStyle::Solid, 2, kCurve};
    WidgetSurface surface{1024, 768};
    window.surface = &surface;
    // Record 2002 has index 6 in the window and closes the sixth row, hence 5 row heights.
    const int32_t rowY = window.logTopY + 5 * window.rowHeight;
    RunEntry([](RichEnter& d) { Type(d, "120"); });
    // The surface is a local of this test, so the window must let go of it before the test ends.
    window.surface = nullptr;

    const gfx::Bitmap& shown = ClientScreen::Of(surface.widget).Image();
    ASSERT_FALSE(shown.IsNull());
    int inRow = 0;
    int elsewhere = 0;
    for (int32_t y = 0; y < shown.Height(); ++y)
        for (int32_t x = 0; x < shown.Width(); ++x)
            if (shown.Pixel(x, y) == kCurve)
                // The two-pixel pen may reach a pixel past either end of the row.
                ++(y >= rowY - 1 && y <= rowY + window.rowHeight + 1 ? inRow : elsewhere);
    EXPECT_GT(inRow, 0);
    // A curve pixel outside the row would mean that more than the typed row had been redrawn.
    EXPECT_EQ(elsewhere, 0);
}

// A number outside the range is pulled back to the nearest bound instead of being refused: 150 is
// stored as 100 and -4 as -1. The text rounds the shale down to tens, so 55 gives 50 shale and 50
// sand.
TEST_F(TemperatureShaleEntryTest, ShalePercentagesStoreTheValueAndTheSandShaleText)
{
    window.wellSettings.sandShaleOnly = 1;
    SetRecord(2000, [](RECORD& r) {
        r.fileFlagOrSandShale = 35;
        SetFixedText(r.lithology, "30sh,70ss");
    });
    RunEntry([](RichEnter& d) {
        d.Press(RichEnter::kShale);
        // The copy takes the stored percentage and the lithology text together.
        Type(d, "");    // 2002 copies 2000
        Type(d, "150"); // 2004
        Type(d, "55");  // 2006
        Type(d, "-4");  // 2008
    });
    struct Expected {
        int32_t depth;
        int32_t shale;
        const char* text;
    };
    const Expected expected[] = {
        {2002, 35, "30sh,70ss"}, {2004, 100, "100sh"}, {2006, 55, "50sh,50ss"}, {2008, -1, "100bl"}};
    for (const Expected& e : expected) {
        const RECORD r = FileRecord(e.depth);
        EXPECT_EQ(r.fileFlagOrSandShale, e.shale) << e.depth;
        EXPECT_EQ(FixedText(r.lithology), e.text) << e.depth;
    }
}

// Text that is no number is refused naming the value and its range, stays in the edit, and the
// cursor waits on its record; nothing is read as 0.
TEST_F(TemperatureShaleEntryTest, TextThatIsNoNumberIsRefusedAndTheCursorStays)
{
    window.wellSettings.sandShaleOnly = 1;
    // The seeded 44 would be overwritten if the text were read as 0, or as 7 from its first digit.
    SetRecord(2002, [](RECORD& r) { r.temperature = 44; });
    std::string keptTemperature;
    std::string keptShale;
    int temperatureCursor = 0;
    int shaleCursor = 0;
    RunEntry([&](RichEnter& d) {
        const int firstTemperature = d.TemperatureCursor();
        Type(d, "7O");
        keptTemperature = d.GetText(RichEnter::kEdit);
        // Cursors are compared as differences, so the check does not depend on where the window
        // starts.
        temperatureCursor = d.TemperatureCursor() - firstTemperature;
        d.Press(RichEnter::kShale);
        const int firstShale = d.ShaleCursor();
        Type(d, "half");
        keptShale = d.GetText(RichEnter::kEdit);
        shaleCursor = d.ShaleCursor() - firstShale;
    });
    EXPECT_EQ(messages.Boxes().size(), 2u);
    EXPECT_EQ(messages.Boxes().at(0).text, "Temperature must be a number from -100 to 1000");
    EXPECT_EQ(messages.Boxes().at(1).text, "Shale must be a whole number from -1 to 100");
    EXPECT_EQ(keptTemperature, "7O");
    EXPECT_EQ(keptShale, "half");
    EXPECT_EQ(temperatureCursor, 0);
    EXPECT_EQ(shaleCursor, 0);
    EXPECT_FLOAT_EQ(FileRecord(2002).temperature, 44);
}

// The cases lie at the edges of the steps: 9 still counts as all sand, 99 still leaves 10 sand,
// and only 100 is all shale. -1 has a text of its own.
TEST_F(TemperatureShaleEntryTest, SandShaleTextsOfEveryRange)
{
    const std::pair<int32_t, const char*> cases[] = {
        {-1, "100bl"}, {0, "100ss"}, {9, "100ss"}, {10, "10sh,90ss"}, {45, "40sh,60ss"},
        {99, "90sh,10ss"}, {100, "100sh"}};
    for (const auto& [shale, text] : cases)
        EXPECT_EQ(SandShaleText(shale), text) << shale;
}

TEST_F(TemperatureShaleEntryTest, EachModeKeepsItsOwnCursor)
{
    window.wellSettings.sandShaleOnly = 1;
    int shaleCursor = 0;
    std::string caption;
    std::string prompt;
    RunEntry([&](RichEnter& d) {
        Type(d, "70");
        Type(d, "71");
        d.Press(RichEnter::kShale);
        caption = d.Caption();
        Type(d, "20");
        shaleCursor = d.ShaleCursor();
        d.Press(RichEnter::kTemperature);
        prompt = d.GetText(RichEnter::kPrompt);
    });
    EXPECT_EQ(caption, "Enter Shale");
    // One shale entry moves the cursor from 6 to 7, record 2004. The two temperatures before it
    // moved only their own cursor, which is why the prompt returns to 2006.
    EXPECT_EQ(shaleCursor, 7);
    EXPECT_EQ(prompt, "Enter Temps for  2006");
    EXPECT_EQ(FileRecord(2002).fileFlagOrSandShale, 20);
    // Done moves the logged lithology on to the record before the shale cursor's.
    EXPECT_EQ(window.lithologyLoggedDepth, 2002);
}

// Pressing the disabled button must not change the mode, so the 40 that follows is stored as a
// temperature.
TEST_F(TemperatureShaleEntryTest, WithoutSandAndShaleOnlyTheShaleButtonIsDisabled)
{
    window.wellSettings.sandShaleOnly = 0;
    bool enabled = true;
    RunEntry([&](RichEnter& d) {
        enabled = d.IsEnabled(RichEnter::kShale);
        d.Press(RichEnter::kShale);
        Type(d, "40");
    });
    EXPECT_FALSE(enabled);
    EXPECT_FLOAT_EQ(FileRecord(2002).temperature, 40);
    EXPECT_EQ(FileRecord(2002).fileFlagOrSandShale, 0);
}

// RunEntry is not used, as this test needs another start depth and ends in Cancel.
TEST_F(TemperatureShaleEntryTest, MovesPastTheEndsBeepAndCancelWritesNothing)
{
    AnswerPrompt("2990");
    dialogs.Script([](ui::Dialog& dialog) {
        auto& d = static_cast<RichEnter&>(dialog);
        Key(d, Qt::Key_Up, RichEnter::kEdit); // the first record: beep
        for (int i = 0; i < 6; ++i)            // 2992 .. 3000, then beeps
            Key(d, Qt::Key_Down, RichEnter::kEdit);
        Type(d, "80");
        d.Press(ui::IDCANCEL);
    });
    window.CmEnterTemperatures();
    // From 2992 four moves reach 3000, so two of the six Down keys beep, and the Up at the first
    // record adds one. Typing at the last record adds none.
    EXPECT_EQ(messages.Beeps(), 1 + 2);
    EXPECT_FLOAT_EQ(FileRecord(3000).temperature, 0);
}

} // namespace

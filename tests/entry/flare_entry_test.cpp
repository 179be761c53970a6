// The flare data entry: the start depth, repeats of the record above, the moves that beep, the
// write-back on DONE only of what it changed, and the grid it restores under a nil flare.
#include "entry/EntryFixture.h"
#include "app/view/ClientScreen.h"
#include "entry/session/EnterFlareDlg.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"

namespace {

// Drives the flare entry with scripted dialogs and checks what reaches well.dvw. RunFlare queues
// the start depth and the steps, runs the command and closes the dialog with DONE or Cancel. A
// length typed for an interval is stored in the record at its lower end, so a start of 2000 puts
// the first value into 2002. Tests that read the start prompt itself, or skip it, script the
// dialogs directly.
class FlareEntryTest : public EntryTest {
protected:
    // Runs the flare entry from the start depth with the steps, then presses the closing button.
    template <class Steps>
    void RunFlare(const char* start, Steps steps, int close = ui::IDOK)
    {
        // The answers are used in the order the dialogs open, so the start depth has to be queued
        // before the flare steps, and both before the command runs.
        AnswerPrompt(start);
        dialogs.Script([steps, close](ui::Dialog& d) {
            steps(static_cast<EnterFlareDlg&>(d));
            d.Press(close);
        });
        window.CmEnterFlare();
        // A step left over means a dialog never opened. Its checks would otherwise run on values
        // the steps never set.
        ASSERT_EQ(dialogs.StepsLeft(), 0u);
    }

    static void Type(EnterFlareDlg& d, const std::string& text)
    {
        Enter(d, text, EnterFlareDlg::kValue);
    }

    template <class Change>
    void SetRecord(int32_t depth, Change change)
    {
        auto records = FileRecords();
        // Records lie 2 feet apart from kStart, so the distance halved is the index. A depth
        // between two records falls to the upper one, and a depth outside the file is not caught.
        change(records[static_cast<std::size_t>((depth - kStart) / 2)]);
        // The whole file is written again, which lets a test call this while the dialog is open to
        // act as a second writer.
        folder.WriteRecords<RECORD>("well.dvw", records);
    }
};

TEST_F(FlareEntryTest, TheStartPromptIsPrefilledWithTheProposedStart)
{
    window.flareStartDepth = 2400;
    std::string caption;
    std::string prefill;
    // The prompt is scripted here rather than answered, so that its caption and prefilled text can
    // be read before Cancel.
    dialogs.Script([&](ui::Dialog& d) {
        caption = d.Caption();
        prefill = d.GetText(ui::InputEditId);
        d.Press(ui::IDCANCEL);
    });
    window.scaleMode = 3;
    window.CmEnterFlare();
    EXPECT_EQ(caption, "StartDepth");
    EXPECT_EQ(prefill, "2400");
    // Cancelling at the prompt has to leave the scale mode as it was and the open flag down.
    EXPECT_EQ(window.scaleMode, 3);
    EXPECT_FALSE(window.entryDialogOpen);
}

TEST_F(FlareEntryTest, APresetStartSkipsThePrompt)
{
    window.flareStartDepth = 2400;
    window.presetStartDepth = true;
    std::string prompt;
    std::string value;
    // The interval 2400 to 2402 shows the length of its lower record, so the 17 is put at 2402 and
    // not at the start depth.
    SetRecord(2402, [](RECORD& r) { r.flareLength = 17; });
    dialogs.Script([&](ui::Dialog& d) {
        prompt = d.GetText(EnterFlareDlg::kPrompt);
        value = d.GetText(EnterFlareDlg::kValue);
        d.Press(ui::IDCANCEL);
    });
    window.CmEnterFlare();
    EXPECT_EQ(prompt, "Enter flare length for 2400 to 2402");
    EXPECT_EQ(value, "17");
    // The preset serves one entry and is cleared even though that entry was cancelled.
    EXPECT_FALSE(window.presetStartDepth);
}

TEST_F(FlareEntryTest, AnEmptyEnterRepeatsThePreviousLength)
{
    SetRecord(2000, [](RECORD& r) { r.flareLength = 12; });
    std::string prompt;
    RunFlare("2000", [&](EnterFlareDlg& d) {
        // The first empty Enter copies the 12 of the start record 2000, and the third copies the
        // 30 just typed for 2004, so a copy sees lengths not yet written to the file.
        Type(d, "");   // 2002
        Type(d, "30"); // 2004
        Type(d, "");   // 2006
        prompt = d.GetText(EnterFlareDlg::kPrompt);
    });
    EXPECT_EQ(FileRecord(2002).flareLength, 12);
    EXPECT_EQ(FileRecord(2004).flareLength, 30);
    EXPECT_EQ(FileRecord(2006).flareLength, 30);
    EXPECT_EQ(prompt, "Enter flare length for 2006 to 2008");
}

TEST_F(FlareEntryTest, LettersAndLengthsOutOfRangeAreRefusedAndTheStoredLengthStays)
{
    SetRecord(2002, [](RECORD& r) { r.flareLength = 25; });
    std::string prompt;
    int focused = -1;
    RunFlare("2000", [&](EnterFlareDlg& d) {
        Type(d, "abc");
        // The three texts fail in different ways: no number, below 0, and above 65535, the largest
        // value 16 unsigned bits hold.
        Type(d, "-3");
        Type(d, "70000");
        prompt = d.GetText(EnterFlareDlg::kPrompt);
        focused = d.FocusedId();
    });
    EXPECT_EQ(FileRecord(2002).flareLength, 25);
    EXPECT_EQ(prompt, "Enter flare length for 2000 to 2002") << "the cursor stays";
    EXPECT_EQ(focused, EnterFlareDlg::kValue);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>(
                              3, "Flare length must be a whole number from 0 to 65535|Invalid Entry"));
}

TEST_F(FlareEntryTest, DoneKeepsWhatTheFileGainedWhileTheDialogWasOpen)
{
    RunFlare("2000", [this](EnterFlareDlg& d) {
        Type(d, "20"); // 2002
        // Drilling mode writes the same records meanwhile.
        SetRecord(2002, [](RECORD& r) { r.airPressure = 77; });
        // Nothing is typed for 2010, so DONE has to leave its new 9 alone. Writing back all the
        // records as the dialog loaded them would lose it, and the air pressure at 2002 as well.
        SetRecord(2010, [](RECORD& r) { r.flareLength = 9; });
    });
    EXPECT_EQ(FileRecord(2002).flareLength, 20);
    EXPECT_EQ(FileRecord(2002).airPressure, 77);
    EXPECT_EQ(FileRecord(2010).flareLength, 9);
}

TEST_F(FlareEntryTest, DoneWithLettersInTheBoxIsRefusedAndTheDialogStaysWithThem)
{
    bool endedWithLetters = true;
    std::string kept;
    RunFlare("2000", [&](EnterFlareDlg& d) {
        Type(d, "20"); // 2002
        d.SetText(EnterFlareDlg::kValue, "abc");
        d.Press(ui::IDOK);
        endedWithLetters = d.Ended();
        kept = d.GetText(EnterFlareDlg::kValue);
        // RunFlare presses DONE once more after these steps. With the letters still in the box
        // that press would be refused too and the dialog would not close.
        d.SetText(EnterFlareDlg::kValue, "");
    });
    EXPECT_FALSE(endedWithLetters);
    EXPECT_EQ(kept, "abc");
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{
                              "Flare length must be a whole number from 0 to 65535|Invalid Entry"});
    EXPECT_EQ(FileRecord(2002).flareLength, 20) << "what was entered before is kept";
}

TEST_F(FlareEntryTest, CancelWritesNothing)
{
    const std::vector<RECORD> before = FileRecords();
    RunFlare("2000", [](EnterFlareDlg& d) { Type(d, "44"); }, ui::IDCANCEL);
    EXPECT_EQ(FileRecord(2002).flareLength, 0);
    EXPECT_EQ(FileRecords().size(), before.size());
}

TEST_F(FlareEntryTest, UpAtTheFirstRecordAndDownAtTheCurrentDepthBeep)
{
    int last = 0;
    RunFlare("2990", [&](EnterFlareDlg& d) {
        Key(d, Qt::Key_Up, EnterFlareDlg::kValue); // 2992 is the first: beep
        for (int i = 0; i < 6; ++i)                 // 2994 .. 3000, then beeps
            Key(d, Qt::Key_Down, EnterFlareDlg::kValue);
        last = d.Current();
    });
    // One beep is for Up. Of the six Downs, four move from 2992 to 3000 and the last two beep.
    EXPECT_EQ(messages.Beeps(), 1 + 2);
    // The first record to type into, 2992, has index 6, since the start depth takes index 5; four
    // moves down give 10, which is 3000.
    EXPECT_EQ(last, 10);
}

TEST_F(FlareEntryTest, ANilLengthRestoresTheRowsGasGridBand)
{
    WidgetSurface surface{1024, 768};
    // The standard layout's log runs past 1024 pixels: the window shows all of the flare track.
    surface.widget.resize(1200, 768);
    window.surface = &surface;
    window.BuildGridBitmaps();
    ASSERT_FALSE(window.grids.logRow.IsNull());
    const int32_t width = 10 * window.gasCellWidth;
    const int32_t x = window.gasTrackRight - width;
    // Five rows below the top of the log lies the row of the first interval, 2000 to 2002, the one
    // the typed 0 completes.
    const int32_t y = window.logTopY + 5 * window.rowHeight;
    const int32_t h = window.rowHeight;
    RunFlare("2000", [&](EnterFlareDlg& d) {
        window.DrawOnClient([&](gfx::Canvas& dc) {
            // The band is blackened first, so the comparison below can succeed just when the entry
            // really draws the grid again.
            dc.SetBrush(gfx::Brush::Solid(gfx::kBlack));
            dc.SetPen(gfx::Pen::Null());
            dc.Rectangle(gfx::Rect{x, y, x + width + 1, y + h + 1});
        });
        Type(d, "0");
    });
    // The surface is a local of this test, so the window must let go of it before it is destroyed.
    window.surface = nullptr;

    const gfx::Bitmap& shown = ClientScreen::Of(surface.widget).Image();
    int differing = 0;
    for (int32_t j = 0; j < h; ++j)
        for (int32_t i = x; i < x + width; ++i)
            differing += shown.Pixel(i, y + j) != window.grids.logRow.Pixel(i, j);
    EXPECT_EQ(differing, 0);
}

} // namespace

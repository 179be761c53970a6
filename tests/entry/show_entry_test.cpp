// The show entry: the four columns' rules, their messages, copies of the record above, the
// colours, the profile variants of its set-up, and the rows it redraws.
#include "entry/EntryFixture.h"
#include "app/view/ClientScreen.h"
#include "entry/session/EnterShow.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "support/hosts/ui/ScriptedCommonDialogs.h"
#include "support/PackedValue.h"

namespace {

// Drives the show entry through its dialog and checks what Done leaves in the well file. A test
// seeds records in the file or fields of the window first, since the session reads them when it
// starts; RunShows then answers the prompt, runs the test's steps and presses Done. The four
// columns share one edit box but have a cursor each, so a typed value goes to the current column
// at that column's own record. The constant has a bit above the three colour bytes, so it cannot
// equal one of the colours used here.
constexpr uint32_t kNoColour = 0x01000000;

class ShowEntryTest : public EntryTest {
protected:
    // Runs the show entry from 2000 (typing starts at 2002) with the steps, then Done.
    template <class Steps>
    void RunShows(Steps steps)
    {
        // The prompt's answer must be queued ahead of the dialog step, because the host hands the
        // steps out in order.
        AnswerPrompt("2000");
        dialogs.Script([steps](ui::Dialog& d) {
            // The cast relies on this step being reached by the show dialog. If the prompt refused
            // the start, the step would run on the prompt instead.
            steps(static_cast<EnterShow&>(d));
            d.Press(ui::IDOK);
        });
        window.CmEnterShows();
        // A step left over means that the dialog never opened and the test's checks never ran. The
        // assertion returns from this helper only, so the calling test carries on.
        ASSERT_EQ(dialogs.StepsLeft(), 0u);
    }

    static void Type(EnterShow& d, const std::string& text) { Enter(d, text, EnterShow::kEdit); }

    // Takes a plain function pointer, so the lambda passed in cannot capture anything. The whole
    // file is rewritten, which is why this has to come before RunShows.
    void SetRecord(int32_t depth, void (*change)(RECORD&))
    {
        auto records = FileRecords();
        change(records[static_cast<std::size_t>((depth - kStart) / 2)]);
        folder.WriteRecords<RECORD>("well.dvw", records);
    }
};

TEST_F(ShowEntryTest, PorosityAndCutKeepTheFirstLetterLowerCased)
{
    // The seeded 't' shows that a typed letter replaces what the record held, rather than just
    // filling an empty one.
    SetRecord(2004, [](RECORD& r) { r.porosityCode = 't'; });
    RunShows([](EnterShow& d) {
        Type(d, "P");  // 2002
        Type(d, "pf"); // 2004
        Type(d, "0");  // 2006
        Type(d, "");   // 2008 copies 2006
        // Changing to the cut column starts again at 2002, although porosity has already moved on
        // to 2010.
        d.Press(EnterShow::kCut);
        Type(d, "G");  // 2002
    });
    EXPECT_EQ(FileRecord(2002).porosityCode, 'p');
    EXPECT_EQ(FileRecord(2004).porosityCode, 'p');
    EXPECT_EQ(FileRecord(2006).porosityCode, 0);
    EXPECT_EQ(FileRecord(2008).porosityCode, 0);
    EXPECT_EQ(FileRecord(2002).cutCode, 'g');
}

// An entry may hold a number, a letter or both: 25g gives 25 and 'g', a lone g gives 0 per cent, a
// bare 40 still gets the kind 'g', and the T of 7T is stored in lower case.
TEST_F(ShowEntryTest, FluorescenceReadsThePercentageAndTheKindLetter)
{
    struct Case {
        const char* typed;
        uint16_t percent;
        uint16_t kind;
    };
    const Case cases[] = {{"25g", 25, 'g'}, {"g", 0, 'g'}, {"40", 40, 'g'}, {"7T", 7, 't'}};
    SetRecord(2000, [](RECORD& r) {
        r.fluorPercent = 12;
        r.fluorQuality = 'f';
    });
    RunShows([&](EnterShow& d) {
        d.Press(EnterShow::kFluorescence);
        // The copy takes both the percentage and the kind, and it may come from record 2000, which
        // lies above the first record offered for typing.
        Type(d, ""); // 2002 copies 2000
        for (const Case& c : cases)
            Type(d, c.typed);
    });
    EXPECT_EQ(FileRecord(2002).fluorPercent, 12);
    EXPECT_EQ(FileRecord(2002).fluorQuality, 'f');
    // The empty entry used up 2002, so the four cases fall on 2004 to 2010.
    int32_t depth = 2004;
    for (const Case& c : cases) {
        const RECORD r = FileRecord(depth);
        EXPECT_EQ(r.fluorPercent, c.percent) << c.typed;
        EXPECT_EQ(r.fluorQuality, c.kind) << c.typed;
        depth += 2;
    }
}

// A value of 0 means nothing was seen, so record 2002 must not carry a colour. The chosen green is
// still kept as the current colour and reaches 2004, where nothing was typed.
TEST_F(ShowEntryTest, ANilFluorescenceStoresNoColourButColoursTheNextRecord)
{
    constexpr uint32_t kGreen = 0x0000FF00;
    ui::ScriptedCommonDialogs colours;
    colours.AnswerColour(kGreen);
    RunShows([](EnterShow& d) {
        d.Press(EnterShow::kFluorescence);
        d.Press(EnterShow::kColour);
        Type(d, "0");
    });
    EXPECT_EQ(FileRecord(2002).fluorColour, kNoColour);
    EXPECT_EQ(FileRecord(2004).fluorColour, kGreen);
    EXPECT_EQ(window.depthFacts.fluorColour, kGreen);
}

// Both columns take the window's current colour for a value and no colour for 0. The chooser is
// not opened here: the colours are put into depthFacts before the session starts.
TEST_F(ShowEntryTest, CutAndHdCaTakeTheirColourOnlyWithAValue)
{
    constexpr uint32_t kBlue = 0x00FF0000;
    window.TakeOptions(window.Options().WithSwitch(LogWindow::kSwitchCalcimeterHardness, 1));
    window.depthFacts.cutColour = kBlue;
    window.depthFacts.hdcaColour = kBlue;
    RunShows([](EnterShow& d) {
        d.Press(EnterShow::kCut);
        Type(d, "f"); // 2002
        Type(d, "0"); // 2004
        d.Press(EnterShow::kCalcimeter);
        // 100 is the highest value the column accepts; the refusal tests go past it.
        Type(d, "100"); // 2002
        Type(d, "0");   // 2004
    });
    EXPECT_EQ(FileRecord(2002).cutColour, kBlue);
    EXPECT_EQ(FileRecord(2004).cutColour, kNoColour);
    EXPECT_EQ(FileRecord(2002).hdcaPercent, 100);
    EXPECT_EQ(Value(FileRecord(2002).hdcaColour), kBlue);
    EXPECT_EQ(Value(FileRecord(2004).hdcaColour), kNoColour);
}

// A refused letter in the porosity column clears the box, unlike a refused number in the numeric
// columns, which the next test expects to stay.
TEST_F(ShowEntryTest, RefusedEntriesSayWhyAndKeepTheCursor)
{
    window.TakeOptions(window.Options().WithSwitch(LogWindow::kSwitchCalcimeterHardness, 1));
    std::string edit;
    std::vector<int> cursors;
    RunShows([&](EnterShow& d) {
        Type(d, "x");
        edit = d.GetText(EnterShow::kEdit);
        cursors.push_back(d.Cursor(EnterShow::Por));
        d.Press(EnterShow::kFluorescence);
        Type(d, "101");
        cursors.push_back(d.Cursor(EnterShow::Flu));
        d.Press(EnterShow::kCalcimeter);
        Type(d, "250");
        cursors.push_back(d.Cursor(EnterShow::HdCa));
    });
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{
                              "Valid entries = 0, t,p,f or g|",
                              "FLU must be a whole number from 0 to 100|Invalid Entry",
                              "CACO3 must be a whole number from 0 to 100|Invalid Entry",
                          }));
    EXPECT_EQ(edit, "");
    // The view starts ten feet above the start depth, at 1990, so cursor 6 is record 1990 + 2 * 6
    // = 2002. Each column still waits on its first record.
    EXPECT_EQ(cursors, (std::vector<int>{6, 6, 6}));
    EXPECT_EQ(FileRecord(2002).fluorPercent, 0);
    EXPECT_EQ(FileRecord(2002).hdcaPercent, 0);
}

// Text that is no number in a numeric column is refused naming the column and its range; the
// text stays in the box, the cursor on its record and the file unchanged.
TEST_F(ShowEntryTest, NumericColumnsRefuseTextThatIsNoNumberInTheirRange)
{
    struct Case {
        int profile;
        bool numericCut;
        int column;
        const char* typed;
        const char* message;
    };
    // 12x and 3x begin with a valid number and must still be refused as a whole. The cut column is
    // numeric under numeric cut codes, with a range of 0 to 20, and site profile 8 makes porosity
    // numeric from 0 to 10.
    const Case cases[] = {
        {1, false, EnterShow::kCalcimeter, "abc", "CACO3 must be a whole number from 0 to 100"},
        {1, false, EnterShow::kCalcimeter, "12x", "CACO3 must be a whole number from 0 to 100"},
        {1, true, EnterShow::kCut, "3x", "GAS must be a whole number from 0 to 20"},
        {1, true, EnterShow::kCut, "70000", "GAS must be a whole number from 0 to 20"},
        {8, false, EnterShow::kPorosity, "15", "POR must be a whole number from 0 to 10"},
    };
    window.TakeOptions(window.Options().WithSwitch(LogWindow::kSwitchCalcimeterHardness, 1));
    const std::string before = folder.ReadBytes("well.dvw");
    for (const Case& c : cases) {
        window.siteProfile = c.profile;
        window.numericCutCodes = c.numericCut;
        // Boxes add up over the runs, so without this the second case would find two of them.
        messages.Clear();
        std::string kept;
        int cursor = -1;
        RunShows([&](EnterShow& d) {
            d.Press(c.column);
            Type(d, c.typed);
            kept = d.GetText(EnterShow::kEdit);
            cursor = d.Cursor(d.CurrentColumn());
        });
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{std::string(c.message) + "|Invalid Entry"})
            << c.typed;
        EXPECT_EQ(kept, c.typed);
        EXPECT_EQ(cursor, 6) << c.typed;
    }
    // All five runs end in Done, so this also shows that Done after a refusal writes nothing.
    EXPECT_EQ(folder.ReadBytes("well.dvw"), before);
}

TEST_F(ShowEntryTest, EachColumnKeepsItsOwnCursorAndPrompt)
{
    std::vector<std::string> prompts;
    int beeps = 0;
    RunShows([&](EnterShow& d) {
        Key(d, Qt::Key_Up, EnterShow::kEdit); // above the first record
        beeps = messages.Beeps();
        Type(d, "t");
        Type(d, "t");
        prompts.push_back(d.GetText(EnterShow::kPrompt));
        d.Press(EnterShow::kCut);
        prompts.push_back(d.GetText(EnterShow::kPrompt));
        d.Press(EnterShow::kPorosity);
        // Porosity had moved to 2006 before the change to cut. Going up one record from there
        // gives 2004, whereas a shared cursor would have started from 2002 and beeped.
        Key(d, Qt::Key_Up, EnterShow::kEdit);
        prompts.push_back(d.GetText(EnterShow::kPrompt));
    });
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(prompts, (std::vector<std::string>{"Enter POR  for  2006", "Enter CUT  for  2002",
                                                 "Enter POR  for  2004"}));
}

// The profile and the cut code setting are read when the dialog is set up, so each case needs a
// run of its own. Between them they decide the opening column and the hint, while the first record
// offered stays 2002.
TEST_F(ShowEntryTest, ProfileVariantsOfTheSetUp)
{
    struct Case {
        int profile;
        bool numericCut;
        int column;
        const char* hint;
        const char* prompt;
    };
    const Case cases[] = {
        {1, false, EnterShow::Por, " t p f g", "Enter POR  for  2002"},
        {9, false, EnterShow::Flu, " t p f g", "Enter FLU  for  2002"},
        {37, false, EnterShow::Por, " p f g", "Enter POR  for  2002"},
        {20, false, EnterShow::Flu, " perc+ p f g", "Enter FLU  for  2002"},
        {1, true, EnterShow::Flu, " perc", "Enter FLU  for  2002"},
    };
    for (const Case& c : cases) {
        window.siteProfile = c.profile;
        window.numericCutCodes = c.numericCut;
        int column = -1;
        std::string hint;
        std::string prompt;
        RunShows([&](EnterShow& d) {
            column = d.CurrentColumn();
            hint = d.GetText(EnterShow::kHint);
            prompt = d.GetText(EnterShow::kPrompt);
        });
        EXPECT_EQ(column, c.column) << c.profile;
        EXPECT_EQ(hint, c.hint) << c.profile;
        EXPECT_EQ(prompt, c.prompt) << c.profile;
    }
}

// A lone letter is refused without a box here, although 3x in the same column brings up the range
// message. The cursor shows the refusal instead: the 3 goes into 2004, not 2006.
TEST_F(ShowEntryTest, NumericCutCodesTakeNumbersAndRefuseLettersSilently)
{
    window.numericCutCodes = true;
    RunShows([](EnterShow& d) {
        d.Press(EnterShow::kCut);
        Type(d, "12"); // 2002
        Type(d, "g");  // refused, stays on 2004
        Type(d, "3");  // 2004
    });
    EXPECT_EQ(FileRecord(2002).cutCode, 12);
    EXPECT_EQ(FileRecord(2004).cutCode, 3);
    EXPECT_TRUE(BoxTexts().empty());
}

// Under numeric cut codes the HD/CA value is drawn in the cut column: the row there is cleared
// with the cut grid first, so what the entry leaves matches a full paint of the edited window.
TEST_F(ShowEntryTest, AnHdCaRowUnderNumericCutCodesMatchesAFullPaint)
{
    window.numericCutCodes = true;
    WidgetSurface surface{1024, 768};
    window.surface = &surface;
    gfx::Bitmap painted(1024, 768, gfx::kWhite);
    // The typed record has index 6 in the window, and the row that ends at it is the sixth, hence
    // 5 row heights below the top.
    int32_t rowY = window.logTopY + 5 * window.rowHeight;
    RunShows([&](EnterShow& d) {
        d.Press(EnterShow::kCalcimeter);
        Type(d, "15");
        gfx::Canvas dc(painted);
        // The full paint has to happen inside the step, while the window still holds the edited
        // records and their view.
        window.Paint(dc, true, gfx::Rect{0, 0, 1024, 768});
    });
    // The window keeps a bare pointer to a local of this test, so it is cleared before the surface
    // goes out of scope.
    window.surface = nullptr;
    const gfx::Bitmap& shown = ClientScreen::Of(surface.widget).Image();
    ASSERT_FALSE(shown.IsNull());
    int differing = 0;
    int inked = 0;
    const int32_t left = window.cutTrackX;
    const int32_t right = left + window.cutColumnCount * window.showCellWidth;
    for (int32_t y = rowY; y < rowY + window.rowHeight; ++y) {
        for (int32_t x = left; x < right; ++x) {
            differing += shown.Pixel(x, y) != painted.Pixel(x, y);
            inked += painted.Pixel(x, y) == gfx::kBlack;
        }
    }
    // Two blank rows would match as well; requiring some black pixels proves that the value was
    // drawn at all.
    EXPECT_GT(inked, 0);
    EXPECT_EQ(differing, 0);
}

// The refusal opens a message box, after which the focus has to be back in the edit so that the
// logger can type on.
TEST_F(ShowEntryTest, TheEntryBoxHasTheFocusAtOpenAndAfterARefusal)
{
    int atOpen = -1;
    int afterRefusal = -1;
    RunShows([&](EnterShow& d) {
        atOpen = d.FocusedId();
        Type(d, "x");
        afterRefusal = d.FocusedId();
    });
    EXPECT_EQ(atOpen, EnterShow::kEdit);
    EXPECT_EQ(afterRefusal, EnterShow::kEdit);
    EXPECT_EQ(messages.Boxes().size(), 1u);
}

} // namespace

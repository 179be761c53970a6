// The lithology entry: the text check and its messages, the rows of the one-inch log, the shale
// value of the sand/shale profiles and the help window.
#include <QWidget>

#include "entry/EntryFixture.h"
#include "app/dialogs/HelpDlg.h"
#include "app/view/ClientScreen.h"
#include "common/WindowSurface.h"
#include "entry/session/EnterLithDlg.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "support/files/RefusedWrites.h"

namespace {

// Each test runs one modal entry session. The answers and dialog steps are queued beforehand, the
// window's command consumes them, and the checks then read the well file back, so they see what
// was stored and not just what the dialog showed.
class LithologyEntryTest : public EntryTest {
protected:
    // Runs the lithology entry from the start depth with the steps typed into its dialog, then
    // presses Done.
    template <class Steps>
    void RunLithology(const char* start, Steps steps)
    {
        // The prompt answer and the script have to be in place before CmEnterLithology, because
        // the session is already over when that call returns.
        AnswerPrompt(start);
        dialogs.Script([steps](ui::Dialog& d) {
            // The cast is unchecked, so the next scripted dialog must be the entry dialog itself.
            // The depth prompt before it is answered separately through AnswerPrompt.
            steps(static_cast<EnterLithDlg&>(d));
            d.Press(ui::IDOK);
        });
        window.CmEnterLithology();
        // A session that never opened would leave the file blank, just as a refused entry does.
        // The leftover count tells the two apart. ASSERT ends this helper but not the calling
        // test.
        ASSERT_EQ(dialogs.StepsLeft(), 0u);
    }

    void SetLithology(int32_t depth, const char* text)
    {
        // Reads the whole file, changes one record and writes it all back. Records lie two feet
        // apart from kStart, so a depth 12 feet below it is index 6. The depth passed in must be
        // that of a record in the file.
        auto records = FileRecords();
        SetFixedText(records[static_cast<std::size_t>((depth - kStart) / 2)].lithology, text);
        folder.WriteRecords<RECORD>("well.dvw", records);
    }

    std::string Lithology(int32_t depth) const
    {
        return std::string(FixedText(FileRecord(depth).lithology));
    }
};

// The bar parts the text of the message box from its caption. Here INVALID DATA is the caption,
// while the next two messages carry it as the last line of the text and have nothing after the
// bar.
constexpr const char* kPercentFault =
    "Entry is formatted wrong, or\nYou have entered more or\nless than 100 percent|INVALID DATA";
constexpr const char* kDuplicateFault =
    "Entry is formatted wrong, or\nYou have entered the same lith ID twice\nINVALID DATA|";
constexpr const char* kSpaceFault = "Entry is formatted wrong, there is a space \nbetween the "
                                    "percent and the lith ID. Remove \nthe space and re-enter "
                                    "\nINVALID DATA|";

// In each row exactly one of stored and message is empty, since an entry is either stored or
// answered with a box.
struct TextCase {
    const char* name;
    const char* typed;
    const char* stored; // empty when refused
    const char* message; // empty when accepted
};

class LithologyTexts : public LithologyEntryTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(LithologyTexts, AreCheckedBeforeTheyAreStored)
{
    const TextCase& c = GetParam();
    int cursor = 0;
    RunLithology("2000", [&](EnterLithDlg& d) {
        Enter(d, c.typed);
        // The cursor is read while the dialog is still up. The lambda's reference to the local is
        // good because RunLithology finishes the session before it returns.
        cursor = d.Cursor();
    });
    // With a start depth of 2000 the first entry belongs to the next record, 2002. After a refusal
    // that record must still be blank.
    EXPECT_EQ(Lithology(2002), c.stored);
    if (*c.message) {
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{c.message});
        // A refused entry leaves the cursor on row 6, where the session began, so the row can be
        // typed again. An accepted one moves it on to row 7.
        EXPECT_EQ(cursor, 6);
    } else {
        EXPECT_TRUE(messages.Boxes().empty());
        EXPECT_EQ(cursor, 7);
    }
}

// The shares must make 100: 60 + 40 passes, 60 + 30 and a lone 60 do not, yet 105dolo is accepted
// as a single form. 50ss,50sd does add up to 100 but is refused because ss and sd are two codes
// for sand. The entry with the space also adds up to 100, so its refusal comes from the space
// alone.
INSTANTIATE_TEST_SUITE_P(
    Texts, LithologyTexts,
    ::testing::Values(TextCase{"SandAndShale", "60ss,40sh", "60ss,40sh", ""},
                      TextCase{"AllShale", "100sh", "100sh", ""},
                      TextCase{"AllDolomiteCherty", "105dolo", "105dolo", ""},
                      TextCase{"TrailingCommaIsDropped", "60ss,40sh,", "60ss,40sh", ""},
                      TextCase{"SharesShortOf100", "60ss,30sh", "", kPercentFault},
                      TextCase{"SingleFormShort", "60sh", "", kPercentFault},
                      TextCase{"SameRockTwice", "50ss,50sd", "", kDuplicateFault},
                      TextCase{"SpaceBeforeTheCode", "60 ss,40sh", "", kSpaceFault}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LithologyEntryTest, EmptyEnterRepeatsTheRecordAboveAndDoneRaisesTheLoggedDepth)
{
    SetLithology(2000, "70ls,30sh");
    std::string previous;
    RunLithology("2000", [&](EnterLithDlg& d) {
        // Taken before the first Enter, while the row above the entry is still 2000.
        previous = d.GetText(EnterLithDlg::kPrevious);
        // The empty Enter copies 2000 into 2002 and moves on, so the text typed next lands in
        // 2004. That makes two entries, with 2004 as the deepest logged depth.
        Enter(d);
        Enter(d, "100sh");
    });
    EXPECT_EQ(previous, "70ls,30sh");
    EXPECT_EQ(Lithology(2002), "70ls,30sh");
    EXPECT_EQ(Lithology(2004), "100sh");
    EXPECT_EQ(window.lithologyLoggedDepth, 2004);
    EXPECT_EQ(window.lithologyEntryCount, 2);
}

TEST_F(LithologyEntryTest, ARefusedWriteKeepsTheDialogAndTheTypedLithologyUntilDoneSavesIt)
{
    // The bytes before the session are the yardstick: after the refused save the file must still
    // match them.
    const std::string before = folder.ReadBytes("well.dvw");
    // The result is gathered into one string because that is what the helper hands back. An
    // outcome without a value fails the test before it is read.
    const std::optional<std::string> outcome = RunWithWritesRefused(folder.Path(), kRefusedFromByte, [&] {
        std::string seen;
        AnswerPrompt("2000");
        dialogs.Script([&](ui::Dialog& d) {
            Enter(d, "100sh");
            d.Press(ui::IDOK);
            // Done was pressed but the dialog has not ended. The typed text is looked up in the
            // window's own records, where 2002 is index (2002 - 1990) / 2 = 6, since the file
            // cannot hold it yet.
            seen = AfterRefusedSave(!d.Ended(), before) + "|" +
                   std::string(FixedText(window.editRecords[(2002 - 1990) / 2].lithology));
        });
        // The dialog is still open after the failed save, so a second step is needed to end it.
        // Writing is allowed again first, and the same Done then stores the text without it being
        // retyped.
        dialogs.Script([&](ui::Dialog& d) {
            LiftWritesRefusal(folder.Path());
            d.Press(ui::IDOK);
        });
        window.CmEnterLithology();
        return seen + "|" + Lithology(2002);
    });
    ASSERT_TRUE(outcome);
    // The first 100sh comes from the window's records after the refusal, the second from the file
    // after the save that worked.
    EXPECT_EQ(*outcome, RefusedSaveSeen() + "|100sh|100sh");
}

TEST_F(LithologyEntryTest, OneEnterFillsTheFiveRecordsOfAOneInchRow)
{
    window.scaleMode = 3;
    RunLithology("2000", [&](EnterLithDlg& d) { Enter(d, "80ls,20sh"); });
    // The first row typed holds 2012 .. 2020 (the 10 ft from 2010).
    for (int32_t depth = 2012; depth <= 2020; depth += 2)
        EXPECT_EQ(Lithology(depth), "80ls,20sh") << depth;
    // The records on either side stay blank, which shows that the fill covers the five records of
    // the row and does not spill over its edges.
    EXPECT_EQ(Lithology(2010), "");
    EXPECT_EQ(Lithology(2022), "");
}

TEST_F(LithologyEntryTest, AnEmptyEnterOnTheOneInchLogCopiesEachRecordsPredecessor)
{
    window.scaleMode = 3;
    SetLithology(2010, "100sh");
    // This value has to be overwritten. The copy runs downward one record at a time: 2012 takes
    // 100sh from 2010, 2014 takes it from 2012, and 2016 from 2014. Had the old values been used,
    // 2018 would end up as 100ss.
    SetLithology(2016, "100ss");
    RunLithology("2000", [&](EnterLithDlg& d) { Enter(d); });
    for (int32_t depth = 2012; depth <= 2020; depth += 2)
        EXPECT_EQ(Lithology(depth), "100sh") << depth;
}

TEST_F(LithologyEntryTest, UpNearTheFirstDepthOfTheOneInchLogMovesTheRowButNotTheCursor)
{
    window.scaleMode = 3;
    int cursorBefore = 0;
    int cursorAfter = 0;
    int32_t rowBefore = 0;
    int32_t rowAfter = 0;
    RunLithology("2000", [&](EnterLithDlg& d) {
        cursorBefore = d.Cursor();
        rowBefore = d.RowY();
        Key(d, Qt::Key_Up);
        cursorAfter = d.Cursor();
        rowAfter = d.RowY();
    });
    EXPECT_EQ(cursorAfter, cursorBefore);
    // One row up means a smaller y by exactly one row height. The cursor stays equal, so here it
    // cannot tell which row is being edited; RowY can.
    EXPECT_EQ(rowAfter, rowBefore - window.rowHeight);
}

TEST_F(LithologyEntryTest, SandShaleProfilesStoreTheShaleValueOfTheText)
{
    // The well is reopened under profile 20, one of the sand/shale profiles, before the session
    // starts.
    OpenWell(Records(kStart, kEnd), 20);
    RunLithology("2000", [&](EnterLithDlg& d) { Enter(d, "60ss,40sh"); });
    // The number is the share in front of sh: 60ss,40sh gives 40.
    EXPECT_EQ(FileRecord(2002).fileFlagOrSandShale, 40);
}

TEST_F(LithologyEntryTest, HelpOpensAndClosesTheHelpWindowAndTheSessionClosesItsOwn)
{
    bool opened = false;
    bool closed = false;
    std::string caption;
    RunLithology("2000", [&](EnterLithDlg& d) {
        // The button is a toggle. The first press opens the window, the second closes it, and the
        // third leaves it open on purpose, so that the last check shows the session closing it at
        // Done.
        d.Press(EnterLithDlg::kHelpButton);
        opened = window.helpWindow != nullptr;
        if (opened)
            caption = window.helpWindow->Caption();
        d.Press(EnterLithDlg::kHelpButton);
        closed = window.helpWindow == nullptr;
        d.Press(EnterLithDlg::kHelpButton);
    });
    EXPECT_TRUE(opened);
    EXPECT_EQ(caption, "Lithology Help");
    EXPECT_TRUE(closed);
    EXPECT_EQ(window.helpWindow, nullptr);
}

// A white widget as the window the log shows in.
class WhiteSurface final : public WindowSurface {
public:
    WhiteSurface()
    {
        // The size equals that of the bitmap and of the paint rectangle used below, so one pair of
        // coordinates means the same pixel in both pictures.
        widget.resize(1024, 768);
        // Without this flag Qt does not fill the widget with its palette's Window colour, and the
        // background would not be sure to match the white bitmap.
        widget.setAutoFillBackground(true);
        QPalette palette = widget.palette();
        palette.setColor(QPalette::Window, Qt::white);
        widget.setPalette(palette);
    }
    void Invalidate(bool) override {}
    void SetCaption(std::string_view) override {}
    void RequestClose() override {}
    gfx::Size ClientSize() const override { return {widget.width(), widget.height()}; }
    QWidget& Widget() override { return widget; }

    QWidget widget;
};

struct RowCase {
    const char* name;
    // Mode 1 is the five-inch log, mode 3 the one-inch log.
    int scaleMode;
};

class LithologyRows : public LithologyEntryTest, public ::testing::WithParamInterface<RowCase> {};

// The row an Enter draws into the window's back buffer is the row a full paint of the edited
// window shows, in its place and with its pattern phase.
TEST_P(LithologyRows, AreDrawnWhereAndAsTheLogPaintsThem)
{
    window.scaleMode = GetParam().scaleMode;
    // The rows above are sandstone, so the typed row's top edge has a neighbour to differ from.
    for (int32_t depth = 1990; depth <= 2010; depth += 2)
        SetLithology(depth, "100ss");
    // The page's last rows leave the painter holding limestone and shale.
    SetLithology(2080, "60ls,40sh");
    WhiteSurface surface;
    window.surface = &surface;
    // Starts out white, so that a pixel of another colour later counts as drawn.
    gfx::Bitmap painted(1024, 768, gfx::kWhite);
    int32_t rowY = 0;
    RunLithology("2000", [&](EnterLithDlg& d) {
        rowY = d.RowY();
        gfx::Canvas dc(painted);
        // This paint runs before the entry so that the painter has been through the whole page,
        // down to the rock set at 2080. The row drawn by Enter must not depend on what that left
        // behind.
        window.Paint(dc, true, gfx::Rect{0, 0, 1024, 768});
        Enter(d, "60ls,40sh");
        // The second full paint shows the edited record and is the picture that the row drawn by
        // Enter is compared with.
        window.Paint(dc, true, gfx::Rect{0, 0, 1024, 768});
    });
    // The surface is a local and is destroyed when the test ends, while the window belongs to the
    // fixture and lives longer. The pointer is taken back before that.
    window.surface = nullptr;

    const gfx::Bitmap& shown = ClientScreen::Of(surface.widget).Image();
    ASSERT_FALSE(shown.IsNull());
    const int32_t right = window.lithologyTrackX + window.lithCells * window.lithCellWidth;
    int differing = 0;
    int inked = 0;
    // The comparison starts one pixel inside the row's top and the track's left edge and stops
    // short of the next row and of the right edge.
    for (int32_t y = rowY + 1; y < rowY + window.rowHeight; ++y) {
        for (int32_t x = window.lithologyTrackX + 1; x < right; ++x) {
            differing += shown.Pixel(x, y) != painted.Pixel(x, y);
            inked += painted.Pixel(x, y) != gfx::kWhite;
        }
    }
    // Two blank pictures would not differ either, so the row must hold some ink for the next check
    // to mean anything.
    EXPECT_GT(inked, 0);
    EXPECT_EQ(differing, 0);
}

INSTANTIATE_TEST_SUITE_P(Scales, LithologyRows,
                         ::testing::Values(RowCase{"FiveInch", 1}, RowCase{"OneInch", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LithologyHelpText, ListsEachRockPaddedToItsColumns)
{
    const std::string text = LithologyHelpText();
    // The first column is 25 characters wide and the second 18: Limestone is 9 + 16, the code l is
    // 1 + 17. With the 4 and the line end that makes 25 + 18 + 3 = 46, exactly the first line.
    // Sand below fits the same widths with 4 + 21 and 5 + 13.
    EXPECT_EQ(text.substr(0, 46), "Limestone" + std::string(16, ' ') + "l" +
                                      std::string(17, ' ') + "4\r\n");
    EXPECT_NE(text.find("Sand" + std::string(21, ' ') + "ss,sd" + std::string(13, ' ') + "2\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("80ls,20sh"), std::string::npos);
    EXPECT_NE(text.find("100bl"), std::string::npos);
}

// Without a window manager nothing moves the focus for the logger: typing must reach the entry
// box from the start and after a refused entry.
TEST_F(LithologyEntryTest, TheEntryBoxHasTheFocusAtOpenAndAfterARefusal)
{
    int atOpen = -1;
    int afterRefusal = -1;
    RunLithology("2000", [&](EnterLithDlg& d) {
        atOpen = d.FocusedId();
        // Half of the rock is missing, so this entry is refused with a message box. The single box
        // counted at the end confirms that the refusal took place.
        Enter(d, "50ss");
        afterRefusal = d.FocusedId();
    });
    EXPECT_EQ(atOpen, EnterLithDlg::kEdit);
    EXPECT_EQ(afterRefusal, EnterLithDlg::kEdit);
    EXPECT_EQ(messages.Boxes().size(), 1u);
}

} // namespace

// The interval outline dialog: the codes written into the record file, Delete of one column, the
// two brackets side by side on the log, and the refusals.
#include "entry/EntryFixture.h"
#include "entry/OutLineDlg.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/MessageHost.h"
#include "support/files/RefusedWrites.h"

namespace {

// Drives the outline dialog through scripted key presses and then reads the record file back, or
// compares two paints of the log. A script has to be queued before window.CmOutline, which runs
// the dialog and uses the script up. An outline becomes one code per record, in outlineColumn1 for
// narrow and outlineColumn2 for wide. The tests cover centring, Delete, refused writes, bad
// depths, text that is too long, and the drawn brackets.
class OutlineDialogTest : public EntryTest {
protected:
    struct Outline {
        const char* top;
        const char* bottom;
        const char* text;
        bool wide;
    };

    // Runs the outline command and saves (or, with erase, deletes) the outlines in turn.
    void RunOutlines(std::initializer_list<Outline> outlines, bool erase = false)
    {
        // Copying an initializer_list does not copy its elements, so the script captures a vector
        // that owns them.
        std::vector<Outline> list(outlines);
        dialogs.Script([list, erase](ui::Dialog& d) {
            for (const Outline& o : list) {
                d.SetText(OutLineDlg::kTop, o.top);
                d.SetText(OutLineDlg::kBottom, o.bottom);
                d.SetText(OutLineDlg::kText, o.text);
                // The width is chosen before Save or Delete, because it decides which column the
                // button works on.
                d.Press(o.wide ? OutLineDlg::kWide : OutLineDlg::kNarrow);
                d.Press(erase ? OutLineDlg::kDelete : OutLineDlg::kSave);
            }
            d.Press(ui::IDOK);
        });
        window.CmOutline();
        // A step left over would mean that the dialog never opened or closed too early, and later
        // checks would then mislead.
        ASSERT_EQ(dialogs.StepsLeft(), 0u);
    }

    // The codes of one column from the depth down, one per record.
    std::vector<uint16_t> Column(int32_t from, int count, bool wide) const
    {
        std::vector<uint16_t> codes;
        for (int i = 0; i < count; ++i) {
            // Records lie 2 ft apart, so index i is the depth from + 2 * i. The value comes from
            // the file, which shows that the outline was really saved.
            const RECORD r = FileRecord(from + 2 * i);
            codes.push_back(wide ? r.outlineColumn2 : r.outlineColumn1);
        }
        return codes;
    }
};

TEST_F(OutlineDialogTest, TheTextIsCentredBetweenTheCorners)
{
    RunOutlines({{"2000", "2006", "A", false}, {"2100", "2120", "CORE", true}});
    // The record at the top depth gets no code. From 2000 to 2006 the codes are 2 at 2002 for the
    // upper corner, the letter at 2004 and 3 at 2006 for the lower corner; the zeros on both sides
    // show that nothing spills over.
    EXPECT_EQ(Column(2000, 5, false), (std::vector<uint16_t>{0, 2, 'A', 3, 0}));
    // Ten records, 2102 to 2120, less two corners leave eight places. CORE takes four of them, and
    // two plain line codes of 1 fill each side.
    EXPECT_EQ(Column(2100, 12, true),
              (std::vector<uint16_t>{0, 2, 1, 1, 'C', 'O', 'R', 'E', 1, 1, 3, 0}));
    // A wide outline leaves the narrow column untouched at the same depths.
    EXPECT_EQ(Column(2100, 12, false), std::vector<uint16_t>(12, 0));
    EXPECT_TRUE(messages.Boxes().empty());
}

TEST_F(OutlineDialogTest, ARefusedSaveKeepsTheFieldsUntilSaveWritesTheOutline)
{
    const std::string before = folder.ReadBytes("well.dvw");
    const std::optional<std::string> outcome = RunWithWritesRefused(folder.Path(), kRefusedFromByte, [&] {
        std::string seen;
        dialogs.Script([&](ui::Dialog& d) {
            d.SetText(OutLineDlg::kTop, "2000");
            d.SetText(OutLineDlg::kBottom, "2006");
            d.SetText(OutLineDlg::kText, "A");
            d.Press(OutLineDlg::kSave);
            seen = AfterRefusedSave(!d.Ended(), before) + "|" + d.GetText(OutLineDlg::kTop) + " " +
                   d.GetText(OutLineDlg::kBottom) + " " + d.GetText(OutLineDlg::kText);
            // Writes are allowed again while the dialog is still open, so the second Save has to
            // work from the fields that were kept, with nothing retyped.
            LiftWritesRefusal(folder.Path());
            d.Press(OutLineDlg::kSave);
            d.Press(ui::IDOK);
        });
        window.CmOutline();
        // The record at 2004 holds the single letter between the corners, so a successful save
        // reads back as 65, the code of 'A'.
        return seen + "|" + std::to_string(FileRecord(2004).outlineColumn1);
    });
    ASSERT_TRUE(outcome);
    EXPECT_EQ(*outcome, RefusedSaveSeen() + "|2000 2006 A|65");
}

TEST_F(OutlineDialogTest, DeleteClearsOnlyTheChosenColumn)
{
    RunOutlines({{"2000", "2010", "T", false}, {"2000", "2010", "S", true}});
    // Same interval as both outlines but with narrow chosen. The typed text must not end up in the
    // records.
    RunOutlines({{"2000", "2010", "ERASE", false}}, true);
    EXPECT_EQ(Column(2002, 5, false), std::vector<uint16_t>(5, 0));
    EXPECT_EQ(Column(2002, 5, true), (std::vector<uint16_t>{2, 1, 'S', 1, 3}));
}

TEST_F(OutlineDialogTest, TwoColumnsDrawTwoBracketsSideBySide)
{
    const auto paint = [this] {
        gfx::Bitmap page(1024, 768, gfx::kWhite);
        gfx::Canvas dc(page);
        window.windowTopDepth = 2090;
        window.Paint(dc, true, gfx::Rect{0, 0, 1024, 768});
        return page;
    };
    // Painted before the outlines exist, so that the comparison leaves only the pixels the
    // brackets add, without grid or depth numbers.
    const gfx::Bitmap before = paint();
    // With no text, the middle of the interval holds only the vertical lines of the brackets.
    RunOutlines({{"2100", "2120", "", false}, {"2100", "2120", "", true}});
    const gfx::Bitmap after = paint();

    // A row in the middle of the interval: two bracket lines, one mark unit apart.
    const int32_t h = window.rowHeight;
    // Depth 2110 is in row (2110 - 2090 - 2) / 2 = 9 below the log top, and half a row more
    // reaches the middle of it.
    const int32_t y = window.logTopY + (2110 - 2090 - 2) / 2 * h + h / 2;
    const int32_t unit = static_cast<int32_t>(0.9 * h);
    std::vector<int32_t> changed;
    // The lines are expected one and two units from the depth track, so a scan of three units
    // takes in both with room to spare.
    for (int32_t x = window.depthTrackX; x < window.depthTrackX + 3 * unit; ++x)
        if (before.Pixel(x, y) != after.Pixel(x, y))
            changed.push_back(x);
    ASSERT_FALSE(changed.empty());
    EXPECT_LE(std::abs(changed.front() - (window.depthTrackX + unit)), 1);
    EXPECT_LE(std::abs(changed.back() - (window.depthTrackX + 2 * unit)), 1);
    // Two thin lines change only a few pixels; a filled area between them would change many more.
    EXPECT_LT(changed.size(), 8u);
}

TEST_F(OutlineDialogTest, RefusedIntervalsWriteNothing)
{
    struct Case {
        const char* top;
        const char* bottom;
        std::string box;
    };
    // The interval from 2996 to 3000 is only 4 ft long yet gets the range message, so the range is
    // checked before the minimum length. The last bottom depth is shown as 2147483647, the largest
    // int32_t; wrapped, it would be 2010 and pass as a good depth.
    const Case cases[] = {
        {"2000", "2004", "Minimum outline is 6 ft|"},
        {"990", "1010", "Top=990  Bottom=1010|Depth out of range"},
        {"2996", "3000", "Top=2996  Bottom=3000|Depth out of range"},
        {"2990", "3002", "Top=2990  Bottom=3002|Depth out of range"},
        {"2010", "2000", "Top=2010  Bottom=2000|Depth out of range"},
        // 2^32 + 2010: past int32_t, never wrapped into the well.
        {"2000", "4294969306", "Top=2000  Bottom=2147483647|Depth out of range"},
    };
    for (const Case& c : cases) {
        messages.Clear();
        // A starting value that no field holds, so a script that never ran cannot pass for a
        // cleared box.
        std::string topAfter = "unread";
        dialogs.Script([&](ui::Dialog& d) {
            d.SetText(OutLineDlg::kTop, c.top);
            d.SetText(OutLineDlg::kBottom, c.bottom);
            d.SetText(OutLineDlg::kText, "X");
            d.Press(OutLineDlg::kSave);
            topAfter = d.GetText(OutLineDlg::kTop);
            d.Press(ui::IDOK);
        });
        window.CmOutline();
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{c.box}) << c.top;
        // A refused interval empties the top box, unlike a depth with letters in it, which stays
        // for correction.
        EXPECT_EQ(topAfter, "") << c.top;
    }
    for (const RECORD& r : FileRecords())
        ASSERT_EQ(r.outlineColumn1, 0) << r.depth;
}

TEST_F(OutlineDialogTest, LettersInADepthAreRefusedNamingTheBoxAndKeptInIt)
{
    struct Case {
        const char* top;
        const char* bottom;
        int box;
        std::string message;
    };
    // "2000abc" and "2010.5" both begin with a valid whole number, so they are refused only if the
    // entire text is checked. The message names the box at fault, even when the other one is good.
    const Case cases[] = {
        {"2000abc", "2010", OutLineDlg::kTop,
         "Top of Interval must be a whole number from 1000 to 3000|Invalid Entry"},
        {"2000", "x", OutLineDlg::kBottom,
         "Bottom of Interval must be a whole number from 1000 to 3000|Invalid Entry"},
        {"2000", "2010.5", OutLineDlg::kBottom,
         "Bottom of Interval must be a whole number from 1000 to 3000|Invalid Entry"},
    };
    for (const Case& c : cases) {
        messages.Clear();
        std::string kept;
        bool open = false;
        dialogs.Script([&](ui::Dialog& d) {
            d.SetText(OutLineDlg::kTop, c.top);
            d.SetText(OutLineDlg::kBottom, c.bottom);
            d.SetText(OutLineDlg::kText, "X");
            d.Press(OutLineDlg::kSave);
            kept = d.GetText(OutLineDlg::kTop) + " " + d.GetText(OutLineDlg::kBottom);
            // Read before OK is pressed, since OK ends the dialog.
            open = !d.Ended();
            d.Press(ui::IDOK);
        });
        window.CmOutline();
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{c.message}) << c.top << " " << c.bottom;
        EXPECT_EQ(kept, std::string(c.top) + " " + c.bottom);
        EXPECT_TRUE(open);
    }
    for (const RECORD& r : FileRecords())
        ASSERT_EQ(r.outlineColumn1, 0) << r.depth;
}

TEST_F(OutlineDialogTest, ATooLongTextIsCutOnOkAndKeptOnCancel)
{
    const std::string tooLong =
        "Text is to long to fit in outline interval\ntext will be truncated.\nOK to continue,"
        "cancel to return |ERROR";
    // Answers the first warning only; the second Save raises the warning again and goes on as if
    // OK were pressed.
    messages.Answer(ui::IDCANCEL);
    std::string keptText;
    dialogs.Script([&](ui::Dialog& d) {
        d.SetText(OutLineDlg::kTop, "2000");
        d.SetText(OutLineDlg::kBottom, "2010");
        d.SetText(OutLineDlg::kText, "CORED");
        d.Press(OutLineDlg::kSave); // Cancel
        keptText = d.GetText(OutLineDlg::kText);
        d.Press(OutLineDlg::kSave); // OK
        d.Press(ui::IDOK);
    });
    window.CmOutline();
    EXPECT_EQ(keptText, "CORED");
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{tooLong, tooLong}));
    // The mask drops the other bits of the box type, such as the icon, and leaves the set of
    // buttons.
    EXPECT_EQ(messages.Boxes().front().type & ui::MB_BUTTONMASK, ui::MB_OKCANCEL);
    // From 2000 to 2010 there are five records, and the corners take two, so three letters of
    // CORED fit and the end is cut off.
    EXPECT_EQ(Column(2002, 5, false), (std::vector<uint16_t>{2, 'C', 'O', 'R', 3}));
}

} // namespace

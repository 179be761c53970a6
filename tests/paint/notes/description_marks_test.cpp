// The description column of the five-inch log, the outline marks beside the depth column and
// the survey track's line.
#include "paint/notes/NotesFixture.h"
#include "platform/gfx/Trunc.h"

namespace {

// The run starts at 4990 ft and holds a record every 2 ft, so the tests address lines by even
// depths through At().
class DescriptionMarksTest : public NotesTest {
protected:
    void SetUp() override
    {
        NotesTest::SetUp();
        MakeRecords(4990, 40);
    }

    void SetLine(int32_t depth, const char* text)
    {
        // A text shorter than the field is padded with zeros to its end, so nothing of an earlier
        // description stays behind it.
        std::strncpy(At(depth).description, text, sizeof At(depth).description);
    }

    void Draw()
    {
        page.Fill(gfx::kWhite);
        gfx::Canvas dc(page);
        // The run is passed from records[1], the record at its first depth; records[0] lies before
        // it.
        renderer.DrawDescriptionColumn(dc, &records[1], 20, y0, 700);
    }

    bool Shows(const std::string& text, int32_t y) const
    {
        // The offset is cut to a whole pixel because the text is looked for at an exact place; y
        // is the bottom of the text, not its top.
        const int32_t x = Trunc(renderer.descriptionTrackX + 0.3 * renderer.charWidth);
        return ShowsTextAt(page, text, renderer.dataFont, kDescriptionBrown, x, y,
                           {gfx::HAlign::Left, gfx::VAlign::Bottom});
    }

    int32_t y0 = 200;
};

TEST_F(DescriptionMarksTest, ASpacerLineTakesNoRoom)
{
    SetLine(4990, "Sand");
    // The spacer gives up its row, so the line at 4994 stands one row height below the one at
    // 4990, not two.
    SetLine(4992, "SPACE");
    SetLine(4994, "Shale");
    Draw();
    EXPECT_TRUE(Shows("Sand", y0));
    EXPECT_TRUE(Shows("Shale", y0 + renderer.rowHeight));
    EXPECT_FALSE(Shows("SPACE", y0 + renderer.rowHeight));
}

TEST_F(DescriptionMarksTest, IndentMarksAreNotWritten)
{
    SetLine(4990, "~>Limestone");
    SetLine(4992, ">Dolomite");
    Draw();
    EXPECT_TRUE(Shows("Limestone", y0));
    EXPECT_TRUE(Shows("Dolomite", y0 + renderer.rowHeight));
}

TEST_F(DescriptionMarksTest, WhileDrillingOnlyTheGreaterThanSignIndents)
{
    // With drilling mode on, the tilde stays in the written text, whereas the test above expects
    // it to be dropped.
    store.drillingMode = true;
    SetLine(4990, "~Limestone");
    Draw();
    EXPECT_TRUE(Shows("~Limestone", y0));
}

TEST_F(DescriptionMarksTest, AFullFieldShowsTwentyNineCharacters)
{
    // The whole 30-byte field without its terminating zero.
    const std::string full = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123";
    // All 30 bytes are filled, so a reader that relied on a terminating zero would run past the
    // field; the last character, 3, must not appear.
    std::memcpy(At(4990).description, full.data(), sizeof At(4990).description);
    Draw();
    EXPECT_TRUE(Shows(full.substr(0, 29), y0));
    EXPECT_FALSE(Shows(full, y0));
}

TEST_F(DescriptionMarksTest, TheWellsFirstRecordIsNotADescription)
{
    // This replaces the run made in SetUp with one that begins at the well's start depth. The
    // skipped first record takes no row, so Sand moves up to y0.
    MakeRecords(store.startDepth, 40);
    SetLine(store.startDepth, "Well ident");
    SetLine(store.startDepth + 2, "Sand");
    Draw();
    EXPECT_FALSE(Shows("Well ident", y0));
    EXPECT_TRUE(Shows("Sand", y0));
}

// ---- Outline marks.

class RecordMarksTest : public NotesTest {
protected:
    // Row i gets code i in the first outline column, and the rows touch, so marks of neighbouring
    // rows can join.
    void DrawRows(const std::vector<uint16_t>& codes)
    {
        page.Fill(gfx::kWhite);
        gfx::Canvas dc(page);
        for (std::size_t i = 0; i < codes.size(); ++i) {
            RECORD record;
            record.outlineColumn1 = codes[i];
            renderer.DrawRecordMarks(dc, record, RowTop(static_cast<int32_t>(i)), renderer.rowHeight);
        }
    }

    int32_t RowTop(int32_t row) const { return 200 + row * renderer.rowHeight; }
    int32_t Unit() const { return Trunc(0.9 * renderer.rowHeight); }
    bool Black(int32_t x, int32_t y) const { return page.Pixel(x, y) == gfx::kBlack; }
};

TEST_F(RecordMarksTest, FourRowsFormOneBracket)
{
    // Code 2 opens the bracket with a bar at the top of row 0, each 1 carries the stroke on, and 3
    // closes it at the bottom of row 3, which is RowTop(4).
    DrawRows({2, 1, 1, 3});
    const int32_t x0 = renderer.depthTrackX;
    const int32_t stroke = x0 + Unit();
    const int32_t bottom = RowTop(4);
    for (int32_t y = RowTop(0); y < bottom; ++y)
        ASSERT_TRUE(Black(stroke, y)) << "the stroke is broken at " << y;
    for (int32_t x = x0 + 1; x < stroke; ++x) {
        EXPECT_TRUE(Black(x, RowTop(0))) << "top bar at " << x;
        EXPECT_TRUE(Black(x, bottom)) << "bottom bar at " << x;
        EXPECT_FALSE(Black(x, RowTop(2))) << "no bar between";
    }
}

TEST_F(RecordMarksTest, ALetterCodeWritesItsCharacter)
{
    // 67 is the character code of C, which is written with a space after it.
    DrawRows({67});
    const int32_t x = Trunc(renderer.depthTrackX + 0.6 * Unit());
    EXPECT_TRUE(ShowsTextAt(page, "C ", renderer.labelFont, gfx::kBlack, x, RowTop(0)));
}

TEST_F(RecordMarksTest, TheSecondMarkStandsTwoUnitsOut)
{
    page.Fill(gfx::kWhite);
    {
        gfx::Canvas dc(page);
        RECORD record;
        record.outlineColumn2 = 1;
        renderer.DrawRecordMarks(dc, record, RowTop(0), renderer.rowHeight);
    }
    EXPECT_TRUE(Black(renderer.depthTrackX + 2 * Unit(), RowTop(0) + 2));
    // Only the second column is set, so the first mark's place, one unit out, must stay blank.
    EXPECT_FALSE(Black(renderer.depthTrackX + Unit(), RowTop(0) + 2));
}

} // namespace

// The sand and shale track: shale shares read from lithology texts, and the rows drawn from the
// records' shale percentages, read back from rendered pixels.
#include <string>
#include <vector>

#include "paint/RendererFixture.h"
#include "paint/tracks/ColourSearch.h"
#include "paint/tracks/SndShale.h"
#include "wellfile/records/FixedText.h"
#include "support/readback/PlainColours.h"

namespace {

// Covers the shale share in two stages: the number read from a lithology text, then the rows
// painted from such numbers. The painting tests fix the column's geometry in SetUp, build records
// with Rows, draw them with PaintRows and then look in the page for grey shale, yellow sand and
// black marks. A share of -1 stands for a row without a sample. The last test paints a whole page
// instead and takes its positions from the renderer's own layout.
struct ShaleTextCase {
    std::string text;
    int32_t shale;
};

class ShaleTextTest : public ::testing::TestWithParam<ShaleTextCase> {};

TEST_P(ShaleTextTest, ReadsTheShaleShare)
{
    EXPECT_EQ(SndShale::ShalePercentFromText(GetParam().text), GetParam().shale);
}

// Letter case and the order of the parts make no difference. A text of bl gives -1, while an empty
// text and a bare number give 0. The mixed text 60ls,20sh,20ss expects 40, not the 20 written
// before sh, so the share is not always a plain copy of that number.
INSTANTIATE_TEST_SUITE_P(Texts, ShaleTextTest,
                         ::testing::Values(ShaleTextCase{"100sh", 100}, ShaleTextCase{"100SH", 100},
                                           ShaleTextCase{"100ss", 0}, ShaleTextCase{"100ls", 0},
                                           ShaleTextCase{"100bl", -1},
                                           ShaleTextCase{"40sh,60ss", 40},
                                           ShaleTextCase{"60ss,40sh", 40},
                                           ShaleTextCase{"60ls,20sh,20ss", 40},
                                           ShaleTextCase{"5sh,95ss", 5},
                                           ShaleTextCase{"", 0}, ShaleTextCase{"1", 0}));

// A lithology column 200 px wide from x 100 (ten 20-px characters), rows 12 px high from y 50.
class SandShaleTest : public RendererTest {
protected:
    static constexpr int32_t kLeft = 100;
    static constexpr int32_t kChar = 20;
    static constexpr int32_t kRight = kLeft + 10 * kChar;
    static constexpr int32_t kRow = 12;
    static constexpr int32_t kTop = 50;

    void SetUp() override
    {
        OpenWell(3000);
        // Set after OpenWell, so that nothing it lays out can replace the geometry the pixel
        // positions below are worked out from.
        renderer.lithologyTrackX = kLeft;
        renderer.charWidth = kChar;
        renderer.rowHeight = kRow;
    }

    // Records of depths 100, 102, ... after a record of lithology before, with these shales.
    static std::vector<RECORD> Rows(const std::string& before, const std::vector<int32_t>& shales)
    {
        // One record more than there are shares. PaintRows passes &records[1], so records[0] keeps
        // the place before that pointer valid and gives the first row its starting text. Two
        // shares make three records, at 98, 100 and 102 ft.
        std::vector<RECORD> records(shales.size() + 1);
        SetFixedText(records[0].lithology, before);
        for (std::size_t i = 0; i < records.size(); ++i) {
            records[i].depth = 98 + 2 * static_cast<int32_t>(i);
            if (i > 0)
                records[i].fileFlagOrSandShale = shales[i - 1];
        }
        return records;
    }

    // Paints rows rows; by default one per record.
    void PaintRows(const std::vector<RECORD>& records, int32_t rows = 0)
    {
        // The canvas lives only for this call, so the tests read the page after it is gone.
        gfx::Canvas dc(page);
        SndShale painter(renderer, &records[1], dc);
        if (rows == 0)
            rows = static_cast<int32_t>(records.size()) - 1;
        EXPECT_EQ(painter.Paint(dc, &records[1], kTop, rows), 1);
    }


    int32_t RowTop(int row) const { return kTop + row * kRow; }
};

TEST_F(SandShaleTest, ANoSampleRowDrawsItsBoundaryAtTheLeftEdgeAndNoDots)
{
    PaintRows(Rows("100bl", {-1, -1}));
    // The second row starts where the first ended: at the left edge.
    EXPECT_NE(page.Pixel(kLeft, RowTop(1) + kRow / 2), gfx::kWhite);
    // The search starts one pixel in, because the boundary itself runs down the left edge and
    // would be taken for a dot.
    EXPECT_FALSE(HasColour(page, gfx::kBlack, kLeft + 1, RowTop(1), kRight, RowTop(2)));
    EXPECT_FALSE(HasColour(page, kYellow, kLeft, RowTop(0), kRight, RowTop(2)));
}

TEST_F(SandShaleTest, DotsFallOnEvenRowsWithTheirOffsetAlternating)
{
    PaintRows(Rows("100ss", {0, 0, 0, 0}));
    // Half a character is 10 px. Row 0 must have its dots at x 112 to 120 and row 2 at 101 to 110,
    // and each row's other half is checked to be free of black.
    const int32_t half = kChar / 2;
    // Rows 0 and 2 carry dots, in the right and the left half of each dotted character.
    EXPECT_TRUE(HasColour(page, gfx::kBlack, kLeft + half + 2, RowTop(0), kLeft + kChar, RowTop(1)));
    EXPECT_FALSE(HasColour(page, gfx::kBlack, kLeft + 1, RowTop(0), kLeft + half, RowTop(1)));
    EXPECT_TRUE(HasColour(page, gfx::kBlack, kLeft + 1, RowTop(2), kLeft + half, RowTop(3)));
    EXPECT_FALSE(HasColour(page, gfx::kBlack, kLeft + half + 2, RowTop(2), kLeft + kChar, RowTop(3)));
    for (const int row : {1, 3})
        EXPECT_FALSE(HasColour(page, gfx::kBlack, kLeft + 1, RowTop(row), kRight, RowTop(row + 1)))
            << "row " << row;
    // The whole row is sand.
    EXPECT_EQ(page.Pixel(kRight - 5, RowTop(1) + 2), kYellow);
}

TEST_F(SandShaleTest, DashesMarkTheShaleOfEvenRowsOnly)
{
    renderer.colourPens.fill(gfx::Pen{});
    PaintRows(Rows("100sh", {100, 100, 100, 100}));
    // Dashes lie at half the row's height: y 56 for row 0, 68 for row 1 and 80 for row 2. The
    // searches keep one character clear of the left edge and two clear of the right, so the
    // track's borders stay out of them.
    const int32_t dashY0 = RowTop(0) + kRow / 2;
    const int32_t dashY2 = RowTop(2) + kRow / 2;
    EXPECT_TRUE(HasColour(page, gfx::kBlack, kLeft + kChar, dashY0, kRight - 2 * kChar, dashY0 + 1));
    EXPECT_TRUE(HasColour(page, gfx::kBlack, kLeft + kChar, dashY2, kRight - 2 * kChar, dashY2 + 1));
    const int32_t dashY1 = RowTop(1) + kRow / 2;
    EXPECT_FALSE(HasColour(page, gfx::kBlack, kLeft + kChar, dashY1, kRight - 2 * kChar, dashY1 + 1));
    EXPECT_FALSE(HasColour(page, kYellow, kLeft, RowTop(0), kRight, RowTop(4)));
    // Read 2 px below the row's top, away from the dash height, to get the shale's ground colour.
    EXPECT_EQ(page.Pixel(kLeft + 3 * kChar, RowTop(1) + 2), gfx::Rgb(192, 192, 192));
}

TEST_F(SandShaleTest, TheBoundarySplitsShaleFromSand)
{
    PaintRows(Rows("40sh,60ss", {40, 40}));
    // Each of the ten characters stands for 10 %, so 40 % puts the boundary at 100 + 4 x 20 = 180.
    // The text before the rows also says 40, which keeps the boundary straight from the first row
    // on.
    const int32_t boundary = kLeft + 4 * kChar;
    EXPECT_EQ(page.Pixel(boundary - 10, RowTop(1) + 1), gfx::Rgb(192, 192, 192));
    EXPECT_EQ(page.Pixel(boundary + 10, RowTop(1) + 1), kYellow);
}

TEST_F(SandShaleTest, TheCompressedLogAveragesEachRowsRecords)
{
    // In this mode five records share a row. The first five shares add up to 200, a mean of 40,
    // and the other five are all 40, so both rows end at x 180. PaintRows must be told 2 rows, as
    // its default would be ten.
    request.scaleMode = 3;
    // Five records of 20 % and 60 % shale make a row of 40 % shale.
    PaintRows(Rows("40sh,60ss", {20, 60, 20, 60, 40, 40, 40, 40, 40, 40}), 2);
    const int32_t boundary = kLeft + 4 * kChar;
    EXPECT_EQ(page.Pixel(boundary - 10, RowTop(1) + 1), gfx::Rgb(192, 192, 192));
    EXPECT_EQ(page.Pixel(boundary + 10, RowTop(1) + 1), kYellow);
}

TEST_F(RendererTest, ThePageShowsTheSandAndShaleTrackUnderProfile4)
{
    OpenWell(3000, 4);
    // Set before LayOut, so that the layout is made with the option already on.
    store.wellSettings.sandShaleOnly = 1;
    LayOut(4, 0);
    // The text and the percentage are both filled in and agree, as the track uses the text of the
    // record before the rows and the percentages of the rows themselves.
    EditRecords(0, 200, [](RECORD& r) {
        SetFixedText(r.lithology, "50sh,50ss");
        r.fileFlagOrSandShale = 50;
    });
    PaintAt(100);
    const int32_t y = RowY(120) + renderer.rowHeight / 2;
    const int32_t left = renderer.lithologyTrackX;
    // Half of the ten characters, the boundary for 50 %. The samples lie one and a half characters
    // right of it and one character left of it, both one pixel below the row's top.
    const int32_t mid = left + 5 * renderer.charWidth;
    EXPECT_EQ(page.Pixel(mid + 3 * renderer.charWidth / 2, y - renderer.rowHeight / 2 + 1),
              gfx::Rgb(255, 255, 0));
    EXPECT_EQ(page.Pixel(mid - renderer.charWidth, y - renderer.rowHeight / 2 + 1),
              gfx::Rgb(192, 192, 192));
}

} // namespace

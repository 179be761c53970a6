// The legend symbols: which codes draw, how many marks each leaves and the anhydrite variants.
#include "HeadingFixture.h"

#include <set>
#include <utility>
#include <vector>

namespace {

// The symbol stands well inside the sheet, so marks that stray to the left or upwards are still
// met by the scans, which start at 0, 0.
constexpr int32_t kX = 50;
constexpr int32_t kY = 30;
constexpr int32_t kSize = 10;

class LegendSymbolTest : public HeadingTest {
protected:
    LegendSymbolTest() { renderer.rowHeight = 8; }

    // The sheet is wiped first, so the pixels read afterwards belong to this code alone. The
    // expected return value is 1 even for codes that draw nothing, so it cannot tell whether a
    // symbol exists.
    void Draw(uint32_t code)
    {
        sheet.Fill(gfx::kWhite);
        gfx::Canvas dc(sheet);
        EXPECT_EQ(renderer.DrawLegendSymbol(dc, code, kX, kY, kSize), 1) << code;
    }
    bool Inked(int32_t x, int32_t y) const { return sheet.Pixel(x, y) != gfx::kWhite; }

    // Runs of inked columns from left to right: marks side by side.
    int ColumnRuns() const
    {
        // A run is counted where an inked column follows an empty one. Ink in columns 50 to 53 and
        // 57 to 60 gives 2, but marks that overlap in x merge into one run, whatever their height.
        int runs = 0;
        bool inRun = false;
        for (int32_t x = 0; x < 200; ++x) {
            bool inked = false;
            for (int32_t y = 0; y < 80 && !inked; ++y)
                inked = Inked(x, y);
            runs += inked && !inRun ? 1 : 0;
            inRun = inked;
        }
        return runs;
    }

    // Groups of touching inked pixels (corners count as touching).
    int Blots() const
    {
        // A flood fill from each inked pixel not yet seen; the number of fills started is the
        // number of separate marks.
        std::set<std::pair<int32_t, int32_t>> seen;
        int blots = 0;
        for (int32_t y = 0; y < 80; ++y)
            for (int32_t x = 0; x < 200; ++x) {
                if (!Inked(x, y) || seen.contains({x, y}))
                    continue;
                ++blots;
                std::vector<std::pair<int32_t, int32_t>> open{{x, y}};
                seen.insert({x, y});
                while (!open.empty()) {
                    const auto [px, py] = open.back();
                    open.pop_back();
                    // The insert succeeds once per pixel, so none is queued twice and the fill
                    // ends. The centre pixel is already in the set and is skipped the same way.
                    for (int32_t dy = -1; dy <= 1; ++dy)
                        for (int32_t dx = -1; dx <= 1; ++dx)
                            if (Inked(px + dx, py + dy) && seen.insert({px + dx, py + dy}).second)
                                open.push_back({px + dx, py + dy});
                }
            }
        return blots;
    }
};

TEST_F(LegendSymbolTest, CodesWithoutASymbolDrawNothing)
{
    // The list takes in 0, the gaps between the drawn codes, numbers past the last symbol, 47, and
    // the largest 32-bit value.
    std::vector<uint32_t> codes = {0, 7, 9, 48, 100, 0xFFFFFFFFu};
    for (uint32_t c = 18; c <= 21; ++c)
        codes.push_back(c);
    for (uint32_t c : {27u, 28u, 29u})
        codes.push_back(c);
    for (uint32_t c = 31; c <= 36; ++c)
        codes.push_back(c);
    for (uint32_t c = 38; c <= 45; ++c)
        codes.push_back(c);
    for (uint32_t code : codes) {
        Draw(code);
        bool any = false;
        for (int32_t y = 0; y < sheet.Height() && !any; y += 1)
            for (int32_t x = 0; x < 300 && !any; ++x)
                any = Inked(x, y);
        EXPECT_FALSE(any) << code;
    }
}

// The expected count is in column runs, so it holds for figures with a clear column between them.
struct MarkCase {
    uint32_t code;
    int marks;
};

class SymbolMarksTest : public LegendSymbolTest, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(SymbolMarksTest, RepeatedFiguresStandSideBySide)
{
    Draw(GetParam().code);
    EXPECT_EQ(ColumnRuns(), GetParam().marks);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, SymbolMarksTest,
    ::testing::Values(MarkCase{1, 2}, MarkCase{2, 2}, MarkCase{3, 2}, MarkCase{4, 2},
                      MarkCase{5, 2}, MarkCase{11, 2}, MarkCase{12, 2}, MarkCase{13, 2},
                      MarkCase{14, 2}, MarkCase{15, 2}, MarkCase{23, 2}, MarkCase{24, 2},
                      MarkCase{25, 2}, MarkCase{26, 2}, MarkCase{30, 2}, MarkCase{37, 2},
                      MarkCase{46, 3}, MarkCase{47, 3}));

// Blots() keeps marks apart even where they share columns, which ColumnRuns() would count as one.
TEST_F(LegendSymbolTest, BentoniteDrawsThreeMarks)
{
    Draw(16);
    EXPECT_EQ(Blots(), 3);
}

// The two pixels lie on the symbol's bottom row, 30 + 8 = 38, at x 50 and 53. Each profile inks
// one and leaves the other white, so the test fails if the variants are swapped or drawn on top of
// each other.
TEST_F(LegendSymbolTest, AnhydriteDrawsPlainSlashesUnderProfile91)
{
    const int32_t bottom = kY + renderer.rowHeight;
    store.siteProfile = 91;
    Draw(3);
    EXPECT_TRUE(Inked(kX, bottom));
    EXPECT_FALSE(Inked(kX + 3, bottom));
    store.siteProfile = 1;
    Draw(3);
    EXPECT_FALSE(Inked(kX, bottom));
    EXPECT_TRUE(Inked(kX + 3, bottom));
}

// A colour print chosen in the print set-up colours the printed keys only (their own painter):
// the screen's heading keeps drawing with the caller's brush after it.
TEST_F(LegendSymbolTest, FractureDiamondsTakeTheCallersBrushOnScreenAfterAColourPrintToo)
{
    // With a size of 10 the centre lies at x = 50 + 5 = 55 and y = 30 + 1 + 1 + 5 = 37, since 10 /
    // 8 is 1 in whole numbers.
    const int32_t centreX = kX + kSize / 2;
    const int32_t centreY = kY + kSize / 8 + 1 + kSize / 2;
    for (const bool colourPrintChosen : {false, true}) {
        SCOPED_TRACE(colourPrintChosen);
        printInColour = colourPrintChosen;
        sheet.Fill(gfx::kWhite);
        {
            // The canvas lives in its own block, so drawing has ended before the sheet's pixels
            // are read.
            gfx::Canvas dc(sheet);
            dc.SetBrush(gfx::Brush::Solid(gfx::Rgb(0, 0, 200)));
            renderer.DrawLegendSymbol(dc, 25, kX, kY, kSize);
            EXPECT_EQ(dc.CurrentBrush().color, gfx::Rgb(0, 0, 200));
        }
        EXPECT_EQ(sheet.Pixel(centreX, centreY), gfx::Rgb(0, 0, 200));
        EXPECT_NE(sheet.Pixel(kX, centreY), gfx::Rgb(255, 0, 0));
    }
}

TEST_F(LegendSymbolTest, SymbolLeavesTheCallersPenSelected)
{
    gfx::Canvas dc(sheet);
    // The width and colour are unusual on purpose of the comparison: a default pen or the symbol's
    // own pen left selected would not equal it.
    const gfx::Pen pen{gfx::PenStyle::Solid, 3, gfx::Rgb(1, 2, 3)};
    dc.SetPen(pen);
    renderer.DrawLegendSymbol(dc, 30, kX, kY, kSize);
    EXPECT_EQ(dc.CurrentPen(), pen);
}

} // namespace

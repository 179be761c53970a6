// Repairs of one row's grid from the grid bitmaps, and the edit-row lines, read back from pixels.
#include <algorithm>

#include "paint/RendererFixture.h"
#include "support/painting/DisplayOptionsChange.h"

namespace {

// The band is painted well below the page's top, while CopiedFrom reads the source bitmaps from
// their row 0.
constexpr int32_t kY = 300;

class GridBands : public RendererTest {
protected:
    void SetUp() override
    {
        OpenWell(3000);
        // The bands are copied out of these bitmaps, so they have to exist before the first Blit.
        renderer.BuildGridBitmaps();
    }

    // The page is wiped on each call, so any ink found afterwards comes from this band alone.
    // Leaving x and width at 0 asks for the whole band at its own track.
    void Blit(int kind, int32_t x = 0, int32_t width = 0)
    {
        page.Fill(gfx::kWhite);
        gfx::Canvas dc(page);
        renderer.BlitGridBand(dc, kind, kY, x, width);
    }

    // True when the page's band from x, width wide, is the source's band from sourceX (as far as
    // the page reaches).
    bool CopiedFrom(const gfx::Bitmap& source, int32_t sourceX, int32_t x, int32_t width) const
    {
        // A band may run past the page's right edge; the cut keeps the comparison on pixels the
        // page has.
        width = std::min(width, page.Width() - x);
        for (int32_t j = 0; j < renderer.rowHeight; ++j)
            for (int32_t i = 0; i < width; ++i)
                if (page.Pixel(x + i, kY + j) != source.Pixel(sourceX + i, j))
                    return false;
        return true;
    }

    // Guards a comparison: if two grids looked alike, matching one of them would not tell which
    // was copied.
    bool Differs(const gfx::Bitmap& a, int32_t ax, const gfx::Bitmap& b, int32_t bx,
                 int32_t width) const
    {
        for (int32_t j = 0; j < renderer.rowHeight; ++j)
            for (int32_t i = 0; i < width; ++i)
                if (a.Pixel(ax + i, j) != b.Pixel(bx + i, j))
                    return true;
        return false;
    }
};

} // namespace

// logRow is laid out in page positions, so its source x is the track's x, while the logarithmic
// bitmap starts at the track's left edge and is read from 0. The option is looked up at each Blit:
// turning it off switches the source without a rebuild.
TEST_F(GridBands, LogarithmicRateRowComesFromTheLogarithmicBitmap)
{
    ChangeDisplayOptions(renderer, [&](paint::DisplayOptions& o) { o.rateLogScale = true; });
    renderer.BuildGridBitmaps();
    const int32_t width = renderer.depthTrackX - renderer.rateTrackX;
    const gfx::Bitmap& logGrid = renderer.grids.logRate01To100;
    ASSERT_TRUE(Differs(logGrid, 0, renderer.grids.logRow, renderer.rateTrackX, width));
    Blit(8);
    EXPECT_TRUE(CopiedFrom(logGrid, 0, renderer.rateTrackX, width));

    ChangeDisplayOptions(renderer, [&](paint::DisplayOptions& o) { o.rateLogScale = false; });
    Blit(8);
    EXPECT_TRUE(CopiedFrom(renderer.grids.logRow, renderer.rateTrackX, renderer.rateTrackX, width));
}

TEST_F(GridBands, GasRowComesFromTheGridOfItsScale)
{
    const int32_t width = renderer.gasCellCount * renderer.gasCellWidth;
    Blit(2);
    EXPECT_TRUE(CopiedFrom(renderer.grids.logRow, renderer.gasTrackX, renderer.gasTrackX, width));
    ChangeDisplayOptions(renderer, [&](paint::DisplayOptions& o) { o.gasLogScale = true; });
    Blit(2);
    EXPECT_TRUE(CopiedFrom(renderer.grids.logGas1To10000, 0, renderer.gasTrackX, width));
}

// Each of these columns is as wide as its count of show cells, and nothing may be inked to the
// right of that.
TEST_F(GridBands, ShowColumnsComeFromTheDefaultGrid)
{
    struct Column {
        int kind;
        int32_t x;
        int32_t count;
    };
    for (const Column& c : {Column{4, renderer.porTrackX, renderer.porColumnCount},
                            Column{5, renderer.fluTrackX, renderer.fluColumnCount},
                            Column{6, renderer.cutTrackX, renderer.cutColumnCount}}) {
        Blit(c.kind);
        const int32_t width = c.count * renderer.showCellWidth;
        EXPECT_TRUE(CopiedFrom(renderer.grids.logRow, c.x, c.x, width)) << c.kind;
        EXPECT_FALSE(Inked(c.x + width, 0, 1024, 768)) << c.kind;
    }
}

// Both the whole and the partial form are tried, since a kind without a band must leave the page
// white whichever way it is asked for.
TEST_F(GridBands, UnknownKindsChangeNoPixel)
{
    for (const int kind : {3, 0, 9, 17, 21}) {
        Blit(kind);
        EXPECT_FALSE(Inked(0, 0, 1024, 768)) << kind;
        Blit(kind, 200, 40);
        EXPECT_FALSE(Inked(0, 0, 1024, 768)) << kind;
    }
}

TEST_F(GridBands, PartialPorBandGoesWhereTheCallerAsks)
{
    // For this kind x is only the target. The source still starts at porTrackX, and 30 pixels land
    // at 700 to 729.
    Blit(4, 700, 30);
    EXPECT_TRUE(CopiedFrom(renderer.grids.logRow, renderer.porTrackX, 700, 30));
    EXPECT_FALSE(Inked(730, 0, 1024, 768));
    EXPECT_FALSE(Inked(0, 0, 700, 768));
}

// A nonzero x selects the partial form, and the band is ten cells wide even though the width
// passed is 0. The source is read at the same x as the target, except under site profile 4, where
// it starts at rateTrackX.
TEST_F(GridBands, PartialGasBandIsTenCellsWide)
{
    const int32_t x = renderer.gasTrackX + 3 * renderer.gasCellWidth;
    const int32_t width = 10 * renderer.gasCellWidth;
    Blit(2, x, 0);
    EXPECT_TRUE(CopiedFrom(renderer.grids.logRow, x, x, width));
    EXPECT_FALSE(Inked(x + width, 0, 1024, 768));
    store.siteProfile = 4;
    Blit(2, x, 0);
    EXPECT_TRUE(CopiedFrom(renderer.grids.logRow, x, renderer.rateTrackX, width));
}

TEST_F(GridBands, EditRowLinesMarkTheRowAndTheOneBesideIt)
{
    const auto lineAt = [&](int32_t y) {
        // Halfway between the rate and gas tracks is within the lines' reach, which ends at the
        // gas track.
        return page.Pixel((renderer.rateTrackX + renderer.gasTrackX) / 2, y) != gfx::kWhite;
    };
    const int32_t h = renderer.rowHeight;
    struct Case {
        bool upward;
        bool single;
        int32_t second;
    };
    // The second line lies a row below, or a row above when upward is set, and is missing when
    // single is set. The 0 in the last case matches neither kY + h nor kY - h, so both places must
    // then be white.
    for (const Case& c : {Case{false, false, kY + h}, Case{true, false, kY - h}, Case{false, true, 0}}) {
        page.Fill(gfx::kWhite);
        gfx::Canvas dc(page);
        EXPECT_EQ(renderer.DrawEditRowLines(dc, kY, c.upward, c.single), 1);
        EXPECT_TRUE(lineAt(kY));
        EXPECT_EQ(lineAt(kY + h), c.second == kY + h);
        EXPECT_EQ(lineAt(kY - h), c.second == kY - h);
        EXPECT_FALSE(Inked(renderer.gasTrackX + 1, 0, 1024, 768));
    }
}

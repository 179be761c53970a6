// The page image's own grid: the gas-as-percent description band, the gas track's grid row and
// the tracks' bottom lines follow rules of their own, while a plain row matches the window's.
// Also the compressed page's offset well, whose window must reach past its first records.
#include <algorithm>
#include <string>

#include "support/painting/PaintFixture.h"
#include "support/painting/DisplayOptionsChange.h"

namespace {

// A well laid out for the profile with its grid bitmaps built, every switch off unless a case
// turns it on, and the first paint done.
class ImageGridTest : public PaintTest {
protected:
    void OpenGridWell(uint16_t profile = 1)
    {
        OpenWell(3000, profile);
        ChangeDisplayOptions(window, [&](paint::DisplayOptions& o) { o.trackSwitches.fill(0); });
        window.firstPaintPending = false;
    }

    // Builds the grid from the layout as it now stands, paints the window's page and composes
    // the image, both from the top.
    void PaintAndCompose(int32_t top)
    {
        window.BuildGridBitmaps();
        PaintAt(top);
        window.windowTopDepth = top;
        window.ComposePageImage();
        ASSERT_FALSE(window.pageImage.IsNull());
    }

    // The middle of a row well inside the page, away from the depth lines at row tops.
    int32_t MidRowY() const
    {
        return window.logTopY + 10 * window.rowHeight + window.rowHeight / 2;
    }
};

// ---- The gas-as-percent description band: the image leaves its grid out under the profiles
// that draw the band otherwise, and under profile 136 keeps it only in the alternative gas
// layout; the window always has it.

struct BandGridCase {
    uint16_t profile;
    bool alternativeGas;
    bool imageHasGrid;
};

class BandGridTest : public ImageGridTest, public ::testing::WithParamInterface<BandGridCase> {};

TEST_P(BandGridTest, TheImageLaysTheBandGridOnlyWhereItsProfileWantsIt)
{
    const BandGridCase c = GetParam();
    OpenGridWell(c.profile);
    window.alternativeGasLayout = c.alternativeGas;
    window.gasAsPercent = true;
    PaintAndCompose(1000);

    // The band's heavy line five blocks in, where the whole-width grid row has none.
    const int32_t inBlock = 5 * window.gasCellWidth;
    const int32_t x = window.descriptionTrackX + window.charWidth + inBlock;
    const int32_t y = MidRowY();
    const int32_t inRow = window.rowHeight / 2;
    const gfx::Color bandGrid = window.grids.gasBlock.Pixel(inBlock, inRow);
    const gfx::Color plainGrid = window.grids.logRow.Pixel(x, inRow);
    ASSERT_NE(bandGrid, plainGrid);
    ASSERT_LT(x, std::min(window.pageImage.Width(), page.Width()));

    EXPECT_EQ(page.Pixel(x, y), bandGrid);
    EXPECT_EQ(window.pageImage.Pixel(x, y), c.imageHasGrid ? bandGrid : plainGrid);
}

INSTANTIATE_TEST_SUITE_P(
    Profiles, BandGridTest,
    ::testing::Values(BandGridCase{1, false, true}, BandGridCase{2, false, true},
                      BandGridCase{4, false, false}, BandGridCase{64, false, false},
                      BandGridCase{17, false, false}, BandGridCase{88, false, false},
                      BandGridCase{78, false, false}, BandGridCase{11, false, false},
                      BandGridCase{20, false, false}, BandGridCase{136, true, true},
                      BandGridCase{136, false, false}),
    [](const auto& info) {
        return "Profile" + std::to_string(info.param.profile) +
               (info.param.alternativeGas ? "AlternativeGas" : "");
    });

// ---- The gas track's grid row: the image lays it under profile 25's side track too, and takes
// the row with the side columns when e-log tracks stand beside the gas or the side track is on.

enum class GasGridKind { None, OneTo10000, PointTwoTo2000 };

struct GasRowCase {
    const char* name;
    bool logScale;
    bool linearScales;
    bool sideCurveTracks;
    bool sideTrack;
    GasGridKind screen;
    GasGridKind image;
};

class GasGridRowTest : public ImageGridTest, public ::testing::WithParamInterface<GasRowCase> {
protected:
    // What a page shows at (x, y) of its gas track when the row was laid or not.
    gfx::Color Expected(GasGridKind row, int32_t x) const
    {
        const int32_t inRow = window.rowHeight / 2;
        const int32_t inTrack = x - window.gasTrackX;
        switch (row) {
        case GasGridKind::OneTo10000: return window.grids.logGas1To10000.Pixel(inTrack, inRow);
        case GasGridKind::PointTwoTo2000: return window.grids.logGas02To2000.Pixel(inTrack, inRow);
        case GasGridKind::None: break;
        }
        return window.grids.logRow.Pixel(x, inRow);
    }
};

TEST_P(GasGridRowTest, EachPageLaysItsOwnGasRow)
{
    const GasRowCase c = GetParam();
    OpenGridWell();
    window.TakeOptions(window.Options().WithSwitch(LogPainter::kSwitchGas, 1));
    ChangeDisplayOptions(window, [&](paint::DisplayOptions& o) { o.gasLogScale = c.logScale; });
    ChangeDisplayOptions(window,
                         [&](paint::DisplayOptions& o) { o.gasLinearScales = c.linearScales; });
    window.gasSideCurveTracks = c.sideCurveTracks;
    window.gasElogGrid = c.sideTrack;
    PaintAndCompose(1000);

    const int32_t y = MidRowY();
    // Inside the gas track, clear of the zero-gas curves at its left edge.
    const int32_t from = window.gasTrackX + 3 * window.gasCellWidth;
    const int32_t to = std::min(window.gasTrackX + window.gasCellCount * window.gasCellWidth - 2,
                                page.Width());
    int32_t telling = 0;
    for (int32_t x = from; x < to; ++x) {
        if (Expected(c.screen, x) == Expected(c.image, x) && c.screen != c.image)
            continue;
        ++telling;
        EXPECT_EQ(page.Pixel(x, y), Expected(c.screen, x)) << "window x " << x;
        EXPECT_EQ(window.pageImage.Pixel(x, y), Expected(c.image, x)) << "image x " << x;
    }
    EXPECT_GT(telling, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Options, GasGridRowTest,
    ::testing::Values(
        GasRowCase{"logarithmic", true, false, false, false, GasGridKind::OneTo10000,
                   GasGridKind::OneTo10000},
        GasRowCase{"linear", false, true, false, false, GasGridKind::PointTwoTo2000,
                   GasGridKind::PointTwoTo2000},
        GasRowCase{"logarithmicBesideCurveTracks", true, false, true, false,
                   GasGridKind::OneTo10000, GasGridKind::PointTwoTo2000},
        GasRowCase{"curveTracksWithoutGasGrid", false, false, true, false, GasGridKind::None,
                   GasGridKind::None},
        GasRowCase{"sideTrack", false, false, false, true, GasGridKind::None,
                   GasGridKind::PointTwoTo2000},
        GasRowCase{"logarithmicWithSideTrack", true, false, false, true, GasGridKind::OneTo10000,
                   GasGridKind::PointTwoTo2000}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Bottom lines. They lie on the first pixel row below the composed image (its rows fill it),
// so the image's rules are drawn here on a canvas with room below the page.

class ImageBottomLineTest : public ImageGridTest {
protected:
    // The grid of the page, drawn for the window or for the image, with room below its rows.
    gfx::Bitmap FiveInchGrid(LogPainter::RowForm form)
    {
        const int32_t pageBottom = window.logTopY + window.visibleRows * window.rowHeight;
        gfx::Bitmap grid(window.logWidth, pageBottom + 2 * window.rowHeight, gfx::kWhite);
        gfx::Canvas dc(grid);
        bottomY = window.TileBackgroundGrid(dc, pageBottom, form);
        return grid;
    }

    gfx::Bitmap CoarseGrid(LogPainter::RowForm form)
    {
        gfx::Bitmap grid(window.logWidth + 2 * window.charWidth,
                         window.logTopY + (window.visibleRows + 2) * window.rowHeight, gfx::kWhite);
        gfx::Canvas dc(grid);
        bottomY = window.TileCoarseGrid(dc, window.visibleRows, true, form);
        return grid;
    }

    // The first x past the line drawn along y from x on.
    static int32_t LineEnd(const gfx::Bitmap& grid, int32_t x, int32_t y)
    {
        while (x < grid.Width() && grid.Pixel(x, y) == gfx::kBlack)
            ++x;
        return x;
    }

    int32_t bottomY = 0;
};

TEST_F(ImageBottomLineTest, TheImageClosesTheLithologyTrackUpToTheFluColumn)
{
    // Every switch on: the HD/CA column stands between the lithology track and the FLU column.
    OpenWell(3000);
    window.BuildGridBitmaps();
    const int32_t lithologyRight = window.lithologyTrackX + 10 * window.lithCellWidth;
    ASSERT_GE(window.hdcaColumnCount, 1);
    ASSERT_LT(lithologyRight + 1, window.fluTrackX);

    const gfx::Bitmap screen = FiveInchGrid(LogPainter::RowForm::Screen);
    const int32_t screenBottom = bottomY;
    const gfx::Bitmap image = FiveInchGrid(LogPainter::RowForm::Image);
    ASSERT_EQ(bottomY, screenBottom);
    ASSERT_EQ(bottomY, window.logTopY + window.visibleRows * window.rowHeight);

    // A line ends one pixel short of its end point.
    EXPECT_EQ(LineEnd(screen, window.lithologyTrackX, bottomY), lithologyRight);
    EXPECT_EQ(LineEnd(image, window.lithologyTrackX, bottomY), window.fluTrackX);
}

// The standard layout has its descriptions right of the CUT column, profile 88 right of the gas
// track, over which the image's line then runs.
class CoarseCutLineTest : public ImageBottomLineTest,
                          public ::testing::WithParamInterface<uint16_t> {};

TEST_P(CoarseCutLineTest, TheCompressedImageRunsTheCutLineToTheDescriptionEdge)
{
    OpenWell(3000, GetParam());
    window.scaleMode = 3;
    window.ApplyLogLayout(GetParam(), 0);
    window.visibleRows = 40;
    window.BuildGridBitmaps();
    const int32_t cutRight = window.cutTrackX + window.cutColumnCount * window.showCellWidth;
    ASSERT_GE(window.cutColumnCount, 1);
    ASSERT_NE(cutRight, window.descriptionTrackX - 1);

    const gfx::Bitmap screen = CoarseGrid(LogPainter::RowForm::Screen);
    const gfx::Bitmap image = CoarseGrid(LogPainter::RowForm::Image);
    ASSERT_EQ(bottomY, window.logTopY + 40 * window.rowHeight);

    EXPECT_EQ(LineEnd(screen, window.cutTrackX, bottomY), cutRight);
    EXPECT_EQ(LineEnd(image, window.cutTrackX, bottomY), window.descriptionTrackX - 1);
}

INSTANTIATE_TEST_SUITE_P(Layouts, CoarseCutLineTest, ::testing::Values(uint16_t{1}, uint16_t{88}));

// ---- A row with no event, slide or description mark looks the same in the image as in the
// window.

TEST_F(ImageGridTest, APlainRowHasTheWindowsPixels)
{
    OpenGridWell();
    ChangeDisplayOptions(window, [&](paint::DisplayOptions& o) { o.trackSwitches.fill(1); });
    window.ApplyLogLayout(1, 0);
    EditRecords(0, 1499, [](RECORD& r) {
        r.drillRateShallowFoot = 3.0f;
        r.drillRateDeepFoot = 4.0f;
        r.drillRateTwoFoot = 3.5f;
        r.totalGas = static_cast<float>(r.depth % 90);
    });
    PaintAndCompose(1000);

    const int32_t h = window.rowHeight;
    const int32_t width = std::min(window.logWidth, page.Width());
    for (const int32_t row : {5, 12, 20}) {
        const int32_t top = window.logTopY + row * h;
        for (int32_t y = top; y < top + h; ++y)
            for (int32_t x = 0; x < width; ++x)
                ASSERT_EQ(window.pageImage.Pixel(x, y), page.Pixel(x, y)) << x << "," << y;
    }
}

// ---- The compressed page's offset well: a window whose first index would be 4 or less reads
// nothing, so no offset curve is drawn; from index 5 on the curve is there, at both scales.

struct CoarseOffsetCase {
    int mode;
    int32_t top;
    int32_t offsetStart;
    bool drawn;
};

class CoarseOffsetTest : public ImageGridTest,
                         public ::testing::WithParamInterface<CoarseOffsetCase> {};

TEST_P(CoarseOffsetTest, TheOffsetCurveNeedsRecordsBeforeItsWindow)
{
    const CoarseOffsetCase c = GetParam();
    OpenGridWell();
    window.scaleMode = c.mode;
    window.visibleRows = 40;
    const std::string offset = folder.File("offset.dvw");
    ASSERT_EQ(window.CreateDepthFile(offset, 2000), 1);
    window.offsetRopOn = true;
    window.offsetWellPath = offset;
    window.offsetWellStartDepth = c.offsetStart;
    window.offsetWellEndDepth = 2000;
    PaintAt(c.top);
    ASSERT_EQ(window.windowTopDepth, c.top);

    // The offset curve is the page's only red.
    bool red = false;
    for (int32_t y = window.logTopY; y < page.Height() && !red; ++y)
        for (int32_t x = window.rateTrackX; x <= window.depthTrackX && !red; ++x)
            red = page.Pixel(x, y) == gfx::kRed;
    EXPECT_EQ(red, c.drawn);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, CoarseOffsetTest,
    ::testing::Values(CoarseOffsetCase{3, 20, 2, false},   // index 9 - 5 = 4
                      CoarseOffsetCase{3, 30, 2, true},    // index 14 - 5 = 9
                      CoarseOffsetCase{3, 40, 22, false},  // index 9 - 5 = 4
                      CoarseOffsetCase{3, 40, 20, true},   // index 10 - 5 = 5
                      CoarseOffsetCase{4, 20, 12, false},  // index 4 - 3 = 1
                      CoarseOffsetCase{4, 30, 16, false},  // index 7 - 3 = 4
                      CoarseOffsetCase{4, 30, 14, true}),  // index 8 - 3 = 5
    [](const auto& info) {
        const CoarseOffsetCase& c = info.param;
        return "Mode" + std::to_string(c.mode) + "Top" + std::to_string(c.top) + "OffsetFrom" +
               std::to_string(c.offsetStart);
    });

} // namespace

// The five-inch page: window top normalisation, the rows' records, the grid, the paint guard and
// the paints turned away.
#include <QImage>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "support/painting/PaintFixture.h"
#include "drilling/Driller.h"
#include "support/painting/DisplayOptionsChange.h"

namespace {

std::string ReadText(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct PageTopCase {
    int32_t requested;
    int32_t drawn;
};

class PageSpanTest : public PaintTest, public ::testing::WithParamInterface<PageTopCase> {};

TEST_P(PageSpanTest, TopIsNormalisedAndTheFirstRowShowsTopPlusTwo)
{
    OpenWell(3000);
    PaintAt(GetParam().requested);

    EXPECT_EQ(window.windowTopDepth, GetParam().drawn);
    ASSERT_EQ(window.pageHits.rowRecords.size(), 250u);
    EXPECT_EQ(window.pageHits.rowRecords[0].depth, GetParam().drawn);
    EXPECT_EQ(window.pageHits.rowRecords[1].depth, GetParam().drawn + 2);
}

INSTANTIATE_TEST_SUITE_P(Tops, PageSpanTest,
                         ::testing::Values(PageTopCase{500, 500},    // even: as asked
                                           PageTopCase{501, 502},    // odd: the next even depth
                                           PageTopCase{0, 4},        // above the file: start + 2
                                           PageTopCase{2990, 2940},  // near TD: TD - 60
                                           PageTopCase{2941, 2940}));

TEST_F(PaintTest, AnOpenInPlaceEditorKeepsATopNearTheEnd)
{
    OpenWell(3000);
    window.inPlaceEditorOpen = true;
    PaintAt(2990);
    EXPECT_EQ(window.windowTopDepth, 2990);
}

TEST_F(PaintTest, RowsStopAtTheEndAndReportNothingBelow)
{
    OpenWell(3000);
    PaintAt(2940);
    // 29 rows from 2942 to 2998 and the row of TD; nothing lies below the page.
    EXPECT_EQ(window.rowsDrawn, 29);
    EXPECT_EQ(window.nextRowY, window.logTopY + 30 * window.rowHeight);
    EXPECT_FALSE(window.moreBelow);

    PaintAt(1000);
    EXPECT_TRUE(window.moreBelow);
}

// The gas curve of a page whose first rows have no gas starts at its first gas, not at the end
// of whatever page was drawn before.
TEST_F(PaintTest, AGasCurveStartsOnItsOwnPage)
{
    OpenWell(3000);
    window.BuildGridBitmaps();
    window.wellSettings.gasLineStyle = 1; // point to point: a curve's start shows off its row line
    EditRecords(0, 1499, [](RECORD& r) {
        r.gasScaleCode = 1;
        r.totalGas = r.depth >= 1000 && r.depth < 1020 ? 0.0f : static_cast<float>(r.depth % 90);
    });
    PaintAt(1000);
    const QImage first = page.Image().copy();
    PaintAt(2400);
    PaintAt(1000);
    EXPECT_TRUE(page.Image() == first);
}

TEST_F(PaintTest, GridRowIsTiledDownThePage)
{
    OpenWell(3000);
    window.BuildGridBitmaps();
    ChangeDisplayOptions(window, [&](paint::DisplayOptions& o) {
        o.trackSwitches.fill(0);
    }); // only the grid is drawn
    PaintAt(1000);

    const gfx::Bitmap& row = window.grids.logRow;
    ASSERT_FALSE(row.IsNull());
    const int32_t h = window.rowHeight;
    for (const int32_t r : {0, 7, window.visibleRows - 1}) {
        for (int32_t x = window.gasTrackX; x < window.gasTrackX + 60; ++x)
            for (int32_t j = 0; j < h; ++j)
                ASSERT_EQ(page.Pixel(x, window.logTopY + r * h + j), row.Pixel(x, j))
                    << "row " << r << " x " << x << " j " << j;
    }
    // Nothing of the grid lies above the log top: the heading box's grey shows there.
    for (int32_t y = 1; y < window.logTopY - 1; ++y)
        for (int32_t x = window.gasTrackX; x < window.gasTrackX + 60; ++x)
            ASSERT_EQ(page.Pixel(x, y), gfx::Rgb(220, 220, 220)) << "x " << x << " y " << y;
}

TEST_F(PaintTest, APaintDuringAPaintDrawsNothingAndWritesOneJournalLine)
{
    OpenWell(3000);
    window.paintingGuard = true;
    PaintAt(1000);

    EXPECT_FALSE(Inked(0, 0, 1024, 768));
    const std::string journal = ReadText(data.File("dvdata.txt"));
    EXPECT_NE(journal.find("Painting True return at  3000  "), std::string::npos) << journal;
    EXPECT_EQ(std::count(journal.begin(), journal.end(), '\n'), 1) << journal;
    EXPECT_TRUE(window.paintingGuard);
}

struct RefusedPaintCase {
    bool footPending;
    bool recordFileBusy;
    const char* journal;
};

class RefusedPaint : public PaintTest, public ::testing::WithParamInterface<RefusedPaintCase> {};

// A paint that comes while a completed foot or a record write is due does not wait on the
// interface thread: it draws nothing, leaves its journal line and asks the shell to paint again.
TEST_P(RefusedPaint, DrawsNothingJournalsOnceAndAsksForTheNextPaint)
{
    OpenWell(3000);
    window.acquisition.driller = std::make_unique<Driller>();
    window.acquisition.driller->completingFoot = GetParam().footPending;
    window.recordFileBusy = GetParam().recordFileBusy;
    PaintAt(1000);

    EXPECT_FALSE(Inked(0, 0, 1024, 768));
    const std::string journal = ReadText(data.File("dvdata.txt"));
    EXPECT_NE(journal.find(GetParam().journal), std::string::npos) << journal;
    EXPECT_EQ(std::count(journal.begin(), journal.end(), '\n'), 1) << journal;
    EXPECT_TRUE(window.afterPaint.retryPaint);
    EXPECT_FALSE(window.paintingGuard);
    EXPECT_TRUE(window.firstPaintPending);

    window.acquisition.driller->completingFoot = false;
    window.recordFileBusy = false;
    window.RunAfterPaint();
    PaintAt(1000);
    EXPECT_FALSE(window.firstPaintPending) << "the paint asked for again draws the page";
}

INSTANTIATE_TEST_SUITE_P(
    FootOrWrite, RefusedPaint,
    ::testing::Values(RefusedPaintCase{true, false, "Paint delayed newfoot  3000  "},
                      RefusedPaintCase{false, true, "Paint delayed file open at  3000  "}));

TEST_F(PaintTest, TheGuardIsClearedAfterAPaint)
{
    OpenWell(3000);
    PaintAt(1000);
    EXPECT_FALSE(window.paintingGuard);
    EXPECT_FALSE(window.firstPaintPending);
    EXPECT_EQ(window.firstPaintDepth, 3000);
    EXPECT_TRUE(messages.Boxes().empty()) << messages.Boxes()[0].text;
}

TEST_F(PaintTest, NoWellFileIsReportedAfterTheGrid)
{
    OpenWell(3000);
    window.BuildGridBitmaps();
    window.dvwPath.clear();
    PaintAt(1000);
    ASSERT_EQ(messages.Boxes().size(), 1u);
    EXPECT_EQ(messages.Boxes()[0].text, "NO Data File");
    EXPECT_EQ(messages.Boxes()[0].caption, "ERROR");
    EXPECT_TRUE(Inked(0, window.logTopY, 1024, window.logTopY + window.rowHeight));
    EXPECT_FALSE(window.paintingGuard);
    EXPECT_TRUE(window.firstPaintPending) << "the first paint is the first one that draws the log";
}

} // namespace

// Site profile 8's depth column: depth numbers and heavy lines at its intervals, and the scale
// labels it writes again, read back from pixels.
#include <string>
#include <vector>

#include "paint/RendererFixture.h"
#include "paint/page/CoarseRows.h"
#include "paint/tracks/TextPixels.h"
#include "support/painting/DisplayOptionsChange.h"

namespace {

constexpr int32_t kRowHeight = 10;
constexpr int32_t kY0 = 60;
constexpr int32_t kCell = 10;

class DepthMarks : public RendererTest {
protected:
    void SetUp() override
    {
        OpenWell(3000, 8);
        renderer.logTopY = 40;
        renderer.rateTrackX = 10;
        renderer.depthTrackX = 150;
        renderer.porTrackX = 200;
        renderer.lithologyTrackX = 240;
        renderer.fluTrackX = 340;
        renderer.descriptionTrackX = 380;
        renderer.gasTrackX = 560;
        renderer.gasCellWidth = kCell;
        ChangeDisplayOptions(renderer, [&](paint::DisplayOptions& o) { o.gasLogScale = false; });
        renderer.alternativeGasLayout = false;
        renderer.lithPen = gfx::Pen{gfx::PenStyle::Solid, 1, gfx::kBlack};
    }

    // Records every 2 ft from 1000 ft on; element 0 is the record before the first row, whose
    // depth is 1002 and so marks 1000 ft.
    static std::vector<RECORD> Records(int32_t count)
    {
        std::vector<RECORD> records(static_cast<std::size_t>(count));
        for (std::size_t i = 0; i < records.size(); ++i)
            records[i].depth = 1000 + 2 * static_cast<int32_t>(i);
        return records;
    }

    struct Row {
        int32_t y;
        int32_t depth;                    // the row's first record depth - 2
    };

    // Paints rows rows at the mode and lists them as the column walks its records.
    std::vector<Row> Paint(int scaleMode, int32_t rows)
    {
        request.scaleMode = scaleMode;
        records_ = Records(rows * 5 + 10);
        gfx::Canvas dc(page);
        EXPECT_EQ(
            renderer.DrawDepthMarksRows(dc, &records_[1], rows, kRowHeight, renderer.charWidth, kY0),
            1);
        std::vector<Row> list;
        const RECORD* r = &records_[1];
        for (int32_t i = 0; i < rows; ++i) {
            list.push_back({kY0 + i * kRowHeight, r->depth - 2});
            r += RecordsInRow(scaleMode, r[-1]);
        }
        return list;
    }

    bool HeavyLineAt(int32_t y) const
    {
        return page.Pixel(220, y) == gfx::kBlack && page.Pixel(360, y) == gfx::kBlack &&
               page.Pixel(80, y) == gfx::kBlack;
    }

    std::vector<RECORD> records_;
};

} // namespace

struct CadenceCase {
    int scaleMode;
    int32_t rows;
    int32_t markStep;
    int32_t labelModulus;
    int32_t labelPhase;
};

class DepthMarkCadence : public DepthMarks, public ::testing::WithParamInterface<CadenceCase> {};

TEST_P(DepthMarkCadence, MarksDepthsAndRefreshesLabelsAtItsIntervals)
{
    const CadenceCase& c = GetParam();
    const std::vector<Row> rows = Paint(c.scaleMode, c.rows);
    int marked = 0;
    int labelled = 0;
    for (const Row& row : rows) {
        const bool mark = row.depth % c.markStep == 0;
        EXPECT_EQ(HeavyLineAt(row.y), mark) << row.depth;
        marked += mark ? 1 : 0;
        // Profile 8's scale code 0 gets its own numbers ten cells apart, 1.2 rows above.
        const bool label = row.depth % c.labelModulus == c.labelPhase && row.y > renderer.logTopY + 10;
        EXPECT_EQ(ContainsText(page, "500", renderer.labelFont, 560 + 10 * kCell, row.y - 12), label)
            << row.depth;
        labelled += label ? 1 : 0;
        // The number right-aligned half a unit left of the POR column: the last two digits
        // between the hundreds.
        const std::string number = std::to_string(row.depth % 100 == 0 ? row.depth : row.depth % 100);
        if (mark) {
            EXPECT_TRUE(ContainsText(page, number, renderer.labelFont, 200 - renderer.charWidth / 2,
                                     row.y - kRowHeight - 4, gfx::kBlack, gfx::HAlign::Right))
                << row.depth;
        }
    }
    EXPECT_GT(marked, 0);
    EXPECT_GT(labelled, 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, DepthMarkCadence,
                         ::testing::Values(CadenceCase{1, 60, 20, 100, 20},
                                           CadenceCase{3, 60, 100, 500, 40},
                                           CadenceCase{4, 60, 100, 200, 40}));

TEST_F(DepthMarks, ScaleChangesRefreshTheLabelsAtTheirRow)
{
    request.scaleMode = 1;
    std::vector<RECORD> records = Records(40);
    for (std::size_t i = 20; i < records.size(); ++i)
        records[i].gasScaleCode = 1;
    gfx::Canvas dc(page);
    renderer.DrawDepthMarksRows(dc, &records[1], 30, kRowHeight, renderer.charWidth, kY0);
    // Record 20 is row 19; code 1 writes 50 at ten cells.
    EXPECT_TRUE(
        ContainsText(page, "50", renderer.labelFont, 560 + 10 * kCell, kY0 + 19 * kRowHeight - 12));

    request.trackSwitches[LogPainter::kSwitchGas] = 0;
    page.Fill(gfx::kWhite);
    renderer.DrawDepthMarksRows(dc, &records[1], 30, kRowHeight, renderer.charWidth, kY0);
    EXPECT_FALSE(
        ContainsText(page, "50", renderer.labelFont, 560 + 10 * kCell, kY0 + 19 * kRowHeight - 12));
}

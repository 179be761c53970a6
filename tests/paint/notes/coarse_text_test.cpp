// The text over the compressed log: formation-top lines and labels, record notes and their pick
// boxes, lag marks, and the descriptions, one per ten feet.
#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

#include "paint/notes/NotesFixture.h"
#include "support/PackedValue.h"
#include "wellfile/companions/TOPSEX.h"
#include "platform/gfx/Trunc.h"

namespace {

// Draws through the renderer on hand-made records. The base set-up runs first, and the gas line is
// then fixed at 60 pixels long so that tests can probe its middle at gasTrackX + 30.
class CoarseTextTest : public NotesTest {
protected:
    void SetUp() override
    {
        NotesTest::SetUp();
        renderer.gasLineEndX = renderer.gasTrackX + 60;
    }

    // Needs a run from MakeRecords. It draws from records[1], which leaves a real record before
    // the first row, and whitens the bitmap first so that a second call shows only its own
    // drawing.
    void DrawTops(int32_t rows, gfx::Bitmap& target)
    {
        target.Fill(gfx::kWhite);
        gfx::Canvas dc(target);
        renderer.DrawFormationTopsCoarse(dc, &records[1], rows, renderer.rowHeight, renderer.logTopY);
    }
};

// ---- A top's line crosses the gas track at the top's depth within the rows.

struct TopLineCase {
    // The scale mode, the depth of the top, and a function giving the expected offset of the line
    // from the top y0 of the rows and the row height h.
    int mode;
    int32_t topDepth;                     // rows start at 4990 ft
    std::function<int32_t(int32_t y0, int32_t h)> lineY;
};

class TopLineTest : public CoarseTextTest, public ::testing::WithParamInterface<TopLineCase> {};

TEST_P(TopLineTest, TheLineLiesAtTheTopsDepth)
{
    const TopLineCase& c = GetParam();
    request.scaleMode = c.mode;
    MakeRecords(4990, 200);
    AddTop(c.topDepth, "Top");
    DrawTops(30, page);

    const int32_t h = renderer.rowHeight;
    // The line runs three quarters of a row below the computed place. With rows 10 high, a top
    // five rows down is expected at y0 + 57.
    const int32_t y = Trunc(c.lineY(renderer.logTopY, h) + 0.75 * h);
    const int32_t x = renderer.gasTrackX + 30;
    // One pixel of tolerance on either side. The next two checks scan the rest of the column,
    // apart from the few rows around the line, so a second or misplaced line fails too.
    EXPECT_TRUE(ColourIn(page, kTopTeal, x, y - 1, x + 1, y + 2)) << "line expected at " << y;
    EXPECT_FALSE(ColourIn(page, kTopTeal, x, 0, x + 1, y - 3));
    EXPECT_FALSE(ColourIn(page, kTopTeal, x, y + 4, x + 1, page.Height()));
}

// Rows start at 4990 and cover 2 ft in mode 1, 10 ft in mode 3 and 5 ft in mode 4. A top at 5004
// is 14 ft down, which is 1.4 rows in mode 3 and 2.8 in mode 4. The top at 5007 is 3.4 rows down
// but is drawn half a row higher.
INSTANTIATE_TEST_SUITE_P(
    Lines, TopLineTest,
    ::testing::Values(
        // Five-inch rows: an odd top sits half a row lower than the even one before it.
        TopLineCase{1, 5000, [](int32_t y0, int32_t h) { return y0 + 5 * h; }},
        TopLineCase{1, 5001, [](int32_t y0, int32_t h) { return y0 + 5 * h + h / 2; }},
        TopLineCase{3, 5004, [](int32_t y0, int32_t h) { return Trunc(y0 + 1.4 * h); }},
        TopLineCase{4, 5004, [](int32_t y0, int32_t h) { return Trunc(y0 + 2.8 * h); }},
        TopLineCase{4, 5007,
                    [](int32_t y0, int32_t h) { return Trunc(y0 + 3.4 * h) - Trunc(0.5 * h); }}));

TEST_F(CoarseTextTest, TopsAreLeftOffWhenHidden)
{
    request.scaleMode = 3;
    renderer.topsShown = false;
    MakeRecords(4990, 200);
    AddTop(5004, "Top");
    DrawTops(30, page);
    // Searches the whole page, so a line at a wrong depth would be noticed as well.
    EXPECT_FALSE(ColourIn(page, kTopTeal, 0, 0, page.Width(), page.Height()));
}

TEST_F(CoarseTextTest, ASubseaLabelWithoutKbSaysSo)
{
    request.scaleMode = 3;
    // An elevation of 0 counts as not known, so there is no subsea depth to append to the label.
    store.kbElevation = 0;
    MakeRecords(4990, 200);
    AddTop(5004, "Shale");
    store.tops[0].appendSubsea = 1;
    DrawTops(30, page);

    // Draws the expected label as a plain top, without the subsea flag, on a second bitmap. Equal
    // pixels then prove both the wording, including its two blanks, and the position.
    store.tops.clear();
    AddTop(5004, "Shale  (No Kb)");
    gfx::Bitmap plain(1024, 768, gfx::kWhite);
    DrawTops(30, plain);
    EXPECT_TRUE(SamePixels(page, plain));
    // The top itself was added in teal, so red can only come from the missing elevation.
    EXPECT_TRUE(ColourIn(page, kRed, 0, 0, page.Width(), page.Height())) << "the label is red";
}

// ---- Notes: a pick box for each drawn note, at most 100.

TEST_F(CoarseTextTest, TheNoteBoxTableHoldsAtMostAHundredNotes)
{
    // One record per row in this mode, so 150 rows offer 150 notes and the table has to stop by
    // itself.
    request.scaleMode = 1;
    MakeRecords(4990, 200);
    // The record before the run gets a note too; the first box being at 4990 shows that it is not
    // taken.
    for (RECORD& r : records)
        std::strcpy(r.note, "Gas");
    DrawTops(150, page);
    EXPECT_EQ(renderer.hits.noteBoxCount, 100);
    EXPECT_EQ(renderer.hits.noteBoxes[0].depth, 4990);
    EXPECT_EQ(renderer.hits.noteBoxes[0].text, "Gas");
    // Boxes are filled in depth order, so the hundredth one belongs to 4990 + 198 = 5188 ft.
    EXPECT_EQ(renderer.hits.noteBoxes[99].depth, 4990 + 2 * 99);
}

TEST_F(CoarseTextTest, CompressedRowsShowTheirFirstMarkedNote)
{
    request.scaleMode = 3;
    MakeRecords(4990, 200);
    // A row covers five records here. The unmarked note at 4990 is passed over, the marked one at
    // 4994 is taken, and the one at 4996 comes too late. The second row has only an unmarked note
    // and gets no box.
    std::strcpy(At(4990).note, "plain note");
    std::strcpy(At(4994).note, ">Trip gas");
    std::strcpy(At(4996).note, "<Second");
    std::strcpy(At(5000).note, "not marked");
    DrawTops(3, page);
    ASSERT_EQ(renderer.hits.noteBoxCount, 1);
    // The box carries the depth of the row's first record, not the 4994 ft of the record that
    // holds the note.
    EXPECT_EQ(renderer.hits.noteBoxes[0].depth, 4990);
    EXPECT_EQ(renderer.hits.noteBoxes[0].text, ">Trip gas");
    const gfx::Rect& box = renderer.hits.noteBoxes[0].box;
    EXPECT_EQ(box.top, renderer.logTopY - renderer.rowHeight + 2 - 1);
}

TEST_F(CoarseTextTest, ANoteOnAComposedImageIsNotPickable)
{
    request.scaleMode = 1;
    // Has to be set up before drawing and to live until the check, as it makes the renderer draw
    // for an image.
    const ImageTarget image(*this);
    MakeRecords(4990, 20);
    std::strcpy(At(4994).note, "Gas");
    DrawTops(10, page);
    EXPECT_EQ(renderer.hits.noteBoxCount, 0);
}

TEST_F(CoarseTextTest, CollectingGroupNotesStopsAtFour)
{
    MakeRecords(4990, 10);
    for (RECORD& r : records) {
        std::strcpy(r.note, ">n");
        // Gives each record a recognisable position, the last two digits of its depth, so that a
        // slot shows which record filled it.
        r.notePosition = static_cast<uint16_t>(r.depth % 100);
    }
    std::array<std::string, 4> texts;
    std::array<int32_t, 4> noteSlots{};
    // Three records, 4990 to 4994, fill slots 0 to 2. One slot is still free, so the result is 0.
    EXPECT_EQ(renderer.CollectGroupNotes(&records[1], texts, noteSlots, 3), 0);
    EXPECT_EQ(noteSlots[2], 94);
    // Goes on behind the first three notes: 4996 takes slot 3, the last one. The result 1 reports
    // that the table is full, although more marked records follow.
    EXPECT_EQ(renderer.CollectGroupNotes(&records[4], texts, noteSlots, 5), 1);
    EXPECT_EQ(noteSlots[3], 96);
}

// ---- Lag marks on the five-inch rows while drilling.

TEST_F(CoarseTextTest, ALagMarkStandsAtTheLagDepthsRow)
{
    request.scaleMode = 1;
    store.drillingMode = true;
    renderer.notesOn = false;
    MakeRecords(4990, 100);
    // A record at 5040 whose lag depth is 10 ft higher, which is five rows of 2 ft. With rows 10
    // high the mark is expected 202 pixels below logTopY.
    At(5040).monitorDepth = 5030;
    const int32_t h = renderer.rowHeight;
    // The row of 5040 ft is the 26th; its lag depth lies five rows above.
    const int32_t lagY = renderer.logTopY - h + 2 + 25 * h + h - 5 * h;
    const int32_t x = renderer.depthTrackX + 2;

    // The same records are drawn twice, so the red in the second drawing can only be due to the
    // switch.
    DrawTops(60, page);
    EXPECT_FALSE(ColourIn(page, kRed, 0, 0, page.Width(), page.Height())) << "switch off";
    view.lagMarksShown = true; // the driller's lag-mark switch turned on
    DrawTops(60, page);
    EXPECT_TRUE(ColourIn(page, kRed, x, lagY, x + 6 * h, lagY + 2 * h));
    // Nothing red may stand above the mark, which rules out a mark drawn too high.
    EXPECT_FALSE(ColourIn(page, kRed, 0, 0, page.Width(), lagY - 1));
}

// ---- The small labels of the five-inch log with per-foot compressed rates.

TEST_F(CoarseTextTest, SmallLabelsDrawEachTopAtItsRowAndKeepItsRed)
{
    request.scaleMode = 1;
    MakeRecords(4990, 60);
    AddTop(5000, "Top");
    AddTop(5001, "Second");
    // A colour of 0 means that none was chosen. The painter draws such a top in red and also
    // stores the red in the top.
    store.tops[1].colour = 0;
    page.Fill(gfx::kWhite);
    {
        gfx::Canvas dc(page);
        renderer.DrawFormationTopsSmallLabels(dc, &records[1], 30, renderer.rowHeight,
                                            renderer.logTopY);
    }
    const int32_t h = renderer.rowHeight;
    // Both tops belong to the row of 5002 ft, the sixth; their lines run a row below its y.
    const int32_t y = renderer.logTopY + 6 * h + h;
    const int32_t x = renderer.gasTrackX + 30;
    // Both lines fall on the same pixels, so the visible colour tells the drawing order: tops are
    // drawn in the order of the store.
    EXPECT_TRUE(ColourIn(page, kRed, x, y - 1, x + 1, y + 2)) << "the second top is drawn last";
    EXPECT_EQ(store.tops[1].colour, kRed);
    // A top that has a colour keeps it; only the 0 is replaced.
    EXPECT_EQ(Value(store.tops[0].colour), kTopTeal);
}

TEST_F(CoarseTextTest, SmallLabelsSkipCompressedOnlyNotesButGoOn)
{
    request.scaleMode = 1;
    MakeRecords(4990, 20);
    // A leading < keeps a note off these rows. It stands before the other note, so stopping at it
    // instead of skipping it would leave no box at all.
    std::strcpy(At(4992).note, "<coarse only");
    std::strcpy(At(4996).note, "gas");
    page.Fill(gfx::kWhite);
    {
        gfx::Canvas dc(page);
        renderer.DrawFormationTopsSmallLabels(dc, &records[1], 10, renderer.rowHeight,
                                            renderer.logTopY);
    }
    ASSERT_EQ(renderer.hits.noteBoxCount, 1);
    EXPECT_EQ(renderer.hits.noteBoxes[0].depth, 4996);
    // 4996 is the fourth record and so lies three rows down. The box starts 2 pixels above that
    // row, and its grab area ends one row height below the box top.
    EXPECT_EQ(renderer.hits.noteBoxes[0].box.top, renderer.logTopY + 3 * renderer.rowHeight - 2);
    EXPECT_EQ(renderer.hits.noteBoxes[0].grab.bottom,
              renderer.hits.noteBoxes[0].box.top + renderer.rowHeight);
}

// ---- Descriptions: the first of a row's records, and one per ten feet down the column.

struct FirstCase {
    // One described record, and whether the row that begins at the first depth should find it.
    int mode;
    int32_t from;                         // depth of the first record looked at
    int32_t describedDepth;
    bool found;
};

class BuildLineTest : public CoarseTextTest, public ::testing::WithParamInterface<FirstCase> {};

TEST_P(BuildLineTest, LooksAtTheRowsRecordsOnly)
{
    const FirstCase c = GetParam();
    request.scaleMode = c.mode;
    MakeRecords(c.from, 20);
    std::strcpy(At(c.describedDepth).description2, "Shale");
    // Not empty on purpose: when nothing is found the call has to clear the text, not leave the
    // old one.
    std::string text = "left over";
    // Starts at the first record of the run and carries the number of records left, which the
    // painter needs as a limit.
    const std::span<const RECORD> from(&records[1], records.size() - 1);
    EXPECT_EQ(renderer.BuildDescriptionLine(from, text), c.found ? 1 : 0);
    EXPECT_EQ(text, c.found ? "Shale" : "");
}

// A mode 3 row has five records, so from 1240 it reaches 1248 but not 1250. Rows of 5 ft do not
// divide evenly into records 2 ft apart: in mode 4 the row from 1238 has two records and ends at
// 1240, while the one from 1240 has three and ends at 1244.
INSTANTIATE_TEST_SUITE_P(Rows, BuildLineTest,
                         ::testing::Values(FirstCase{3, 1240, 1248, true},
                                           FirstCase{3, 1240, 1250, false},
                                           FirstCase{4, 1238, 1240, true},
                                           FirstCase{4, 1238, 1242, false},
                                           FirstCase{4, 1240, 1244, true},
                                           FirstCase{4, 1240, 1246, false}));

TEST_F(CoarseTextTest, TheFirstOfFiveBringsTheNextGroupWellAboveTd)
{
    MakeRecords(1240, 20);
    std::strcpy(At(1242).description2, "Sand");
    // Lies in the second group of five, 1250 to 1258, and so comes back in next and not in text.
    std::strcpy(At(1252).description2, "Shale");
    const std::span<const RECORD> from(&records[1], records.size() - 1);
    std::string text;
    std::string next;
    EXPECT_EQ(renderer.FirstDescriptionOfFive(from, text, next, 2000), 1);
    EXPECT_EQ(text, "Sand");
    EXPECT_EQ(next, "Shale");
    // Emptied first, since otherwise the Shale of the previous call could be mistaken for a
    // result.
    next.clear();
    EXPECT_EQ(renderer.FirstDescriptionOfFive(from, text, next, 1250), 1);
    EXPECT_EQ(next, "") << "only 8 ft above TD";
    // Skipping 12 records starts at 1264, below both descriptions, so nothing is found.
    EXPECT_EQ(renderer.FirstDescriptionOfFive(from.subspan(12), text, next, 2000), 0);
}

// Descriptions by depth, and the ten-foot steps below 1240 ft at which text should be visible.
struct ColumnCase {
    int mode;
    std::vector<std::pair<int32_t, const char*>> descriptions;
    std::vector<int32_t> inkedSteps;      // steps of the walk with text, among 0 .. 5
};

class DescriptionColumnTest : public CoarseTextTest,
                              public ::testing::WithParamInterface<ColumnCase> {};

TEST_P(DescriptionColumnTest, OneDescriptionPerTenFeet)
{
    const ColumnCase& c = GetParam();
    request.scaleMode = c.mode;
    renderer.visibleRows = 40;
    // The fixture switched the tracks off, and without this one the column would not be painted.
    request.trackSwitches[LogPainter::kSwitchDescriptions] = 1;
    renderer.colourTable[colour_item::kDescriptions].colour = kDescriptionBrown;
    for (const auto& [depth, text] : c.descriptions) {
        const char* const line = text; // clang 14 cannot capture a structured binding
        // Records of the well start at 2 ft and lie 2 ft apart, so 1262 ft is record 630.
        EditRecords((depth - 2) / 2, 1, [line](RECORD& r) { std::strcpy(r.description2, line); });
    }
    PaintAt(1240);

    const int32_t h = renderer.rowHeight;
    // A step is ten feet: one row in mode 3 but two rows of 5 ft in mode 4.
    const int32_t step = c.mode == 4 ? 2 * h : h;
    const int32_t x = renderer.descriptionTrackX;
    gfx::Bitmap scratch(8, 8, gfx::kWhite);
    gfx::Canvas measure(scratch);
    measure.SetFont(renderer.dataFont);
    // The text is aligned by its bottom, and the letters stand on a baseline that lies the font's
    // descent higher. The metrics are needed to find the rows that surely hold ink.
    const int32_t descent = measure.GetTextMetrics().descent;
    for (int32_t s = 0; s <= 5; ++s) {
        // Bottom-aligned at half a row below the step's row top: every letter inks the rows just
        // above the baseline.
        const int32_t baseline = renderer.logTopY + h + h / 2 + s * step - descent;
        const bool expected = std::find(c.inkedSteps.begin(), c.inkedSteps.end(), s) !=
                              c.inkedSteps.end();
        // Steps not listed are checked as well and must be free of the description colour.
        EXPECT_EQ(ColourIn(page, kDescriptionBrown, x, baseline - 3, x + 20 * h, baseline),
                  expected)
            << "step " << s;
    }
}

// From 1240 ft, 1262 lies in the third group of ten feet, which is step 2. The word space, in
// small or capital letters, draws nothing; after it the group from 1260 moves up from step 2 to
// step 1. In mode 4, 1276 falls in the group from 1270 and so appears at step 3.
INSTANTIATE_TEST_SUITE_P(
    Walks, DescriptionColumnTest,
    ::testing::Values(ColumnCase{3, {{1262, "Sandstone"}}, {2}},
                      ColumnCase{3, {{1250, "space"}}, {}},
                      // The group after a spacer takes its place.
                      ColumnCase{3, {{1250, "SPACE"}, {1262, "Siltstone"}}, {1}},
                      ColumnCase{4, {{1252, "Sandstone"}}, {1}},
                      ColumnCase{4, {{1240, "~Coal"}, {1276, "Lime"}}, {0, 3}}));

} // namespace

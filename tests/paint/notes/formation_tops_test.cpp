// The notes and formation tops over the log: the label texts, the lines in the top's colour, the
// notes at their slots with their pick boxes, the layouts that draw them their own way, and the
// pages that now show them.
#include <functional>

#include "paint/notes/NotesFixture.h"
#include "paint/notes/TopLabelText.h"
#include "platform/gfx/Trunc.h"

namespace {

class FormationTopsTest : public NotesTest {
protected:
    void Draw(int32_t lastRow, gfx::Bitmap& target)
    {
        target.Fill(gfx::kWhite);
        gfx::Canvas dc(target);
        renderer.DrawFormationTops(dc, &records[1], lastRow, renderer.rowHeight, renderer.logTopY);
    }

    // The text baseline of five-inch row r.
    int32_t NoteY(int32_t row) const
    {
        return renderer.logTopY - renderer.rowHeight / 2 + row * renderer.rowHeight;
    }

    int32_t NoteX(int32_t slot) const
    {
        return renderer.MemoSlotX(slot) + Trunc(0.5 * renderer.charWidth);
    }

    gfx::Bitmap tall{1024, 2400, gfx::kWhite};
};

// ---- Label texts.

struct TopLabelCase {
    const char* name;
    float kb;
    float tvd;
    bool verbose;
    bool derived;
    std::function<TopLabel(const TOPSEX&, float, int32_t, bool, bool)> label;
    const char* line;
    const char* second;
};

class TopLabelTextTest : public ::testing::TestWithParam<TopLabelCase> {};

TEST_P(TopLabelTextTest, SaysWhatTheTopAsksFor)
{
    const TopLabelCase& c = GetParam();
    TOPSEX top;
    top.depth = 5431;
    top.appendSubsea = 1;
    top.verboseText = c.verbose ? 1 : 0;
    top.tvd = c.tvd;
    std::strcpy(top.text, "TEXT");
    const TopLabel label = c.label(top, c.kb, 6000, c.derived, c.verbose);
    EXPECT_EQ(label.line, c.line);
    EXPECT_EQ(label.second, c.second);
}

TopLabel Standard(const TOPSEX& t, float kb, int32_t td, bool derived, bool verbose)
{
    return TopLabelText(t, kb, td, derived, verbose);
}
TopLabel Measured(const TOPSEX& t, float kb, int32_t, bool, bool)
{
    return MeasuredDepthTopLabelText(t, kb);
}

INSTANTIATE_TEST_SUITE_P(
    Labels, TopLabelTextTest,
    ::testing::Values(
        TopLabelCase{"verbose", 2500, 5400.5f, true, false, Standard, " TEXT  5431' MD ",
                     " 5400.50' TVD (-2900.50' SS)"},
        TopLabelCase{"verboseTvd", 2500, 5400.5f, true, true, Standard, " TEXT  5431' TVD ",
                     " 5400.50' TVD (-2900.50' SS)"},
        TopLabelCase{"oneLine", 2500, 5400.5f, false, false, Standard, " TEXT  (-2900.50' SS TVD) ",
                     ""},
        TopLabelCase{"tvdNotDrilled", 2500, 6100, true, false, Standard,
                     "TEXT 5431 MD ( -2931.00 SS )", ""},
        TopLabelCase{"noKb", 0, 5400.5f, true, false, Standard, "TEXT  (No Kb)", ""},
        TopLabelCase{"measured", 2500, 5400.5f, true, false, Measured,
                     "TEXT 5431 MD ( -2931.00 SS )", ""}),
    [](const ::testing::TestParamInfo<TopLabelCase>& info) { return info.param.name; });

// ---- Lines and labels on the five-inch rows.

TEST_F(FormationTopsTest, ATopWithoutAColourIsDrawnRed)
{
    MakeRecords(4990, 60);
    AddTop(5000, "Top", 0);
    Draw(30, page);
    // The run starts at 4990 ft: the top's line lies a row below its fifth row.
    const int32_t lineY = renderer.logTopY + 6 * renderer.rowHeight;
    const int32_t x = renderer.gasTrackX + 30;
    EXPECT_TRUE(ColourIn(page, kRed, x, lineY - 1, x + 1, lineY + 2));
    EXPECT_FALSE(ColourIn(page, kRed, x, 0, x + 1, lineY - 2));
    EXPECT_FALSE(ColourIn(page, kRed, x, lineY + 3, x + 1, page.Height()));
}

TEST_F(FormationTopsTest, AVerboseLabelShowsTheMeasuredAndTheTvdLine)
{
    store.kbElevation = 2500;
    MakeRecords(5420, 60);
    TOPSEX& top = AddTop(5431, "TEXT");
    top.appendSubsea = 1;
    top.verboseText = 1;
    top.tvd = 5400.5f;
    top.labelSlot = 10;
    top.transparentBackground = 1;
    Draw(30, page);

    const int32_t h = renderer.rowHeight;
    // An odd top lies half a row below the row of the even depth above it.
    const int32_t lineY = renderer.logTopY + 5 * h + h / 2;
    const int32_t x = renderer.MemoSlotX(10) + 1;
    EXPECT_TRUE(ShowsTextAt(page, " TEXT  5431' MD ", renderer.dataFont, kTopTeal, x,
                            Trunc(lineY - 0.6 * h)));
    EXPECT_TRUE(ShowsTextAt(page, " 5400.50' TVD (-2900.50' SS)", renderer.dataFont, kTopTeal, x,
                            Trunc(lineY + 1.2 * h)));
}

TEST_F(FormationTopsTest, TopsStayOffWhileHidden)
{
    MakeRecords(4990, 60);
    AddTop(5000, "Top");
    renderer.topsShown = false;
    Draw(30, page);
    EXPECT_FALSE(ColourIn(page, kTopTeal, 0, 0, page.Width(), page.Height()));
}

// At the two-inch scale a row's tops and notes follow from the depth before the row; the first
// row of a buffer has no record before it in memory, and whatever lies there is not read.
TEST_F(FormationTopsTest, TheTwoInchLogTakesTheRowBeforeItsBufferFromTheDepths)
{
    request.scaleMode = 4;
    renderer.notesOn = true;
    MakeRecords(5002, 20);
    AddTop(5004, "Top");
    // The first row (5002 and 5004 ft) follows the 10-ft mark, so it holds the top.
    std::vector<RECORD> alone(records.begin() + 1, records.end());
    std::vector<RECORD> afterStray(records.begin(), records.end());
    afterStray[0].depth = 4994;
    const int32_t x = renderer.gasTrackX + 30;
    for (const RECORD* first : {alone.data(), &afterStray[1]}) {
        page.Fill(gfx::kWhite);
        gfx::Canvas dc(page);
        renderer.DrawFormationTops(dc, first, 10, renderer.rowHeight, renderer.logTopY);
        EXPECT_TRUE(ColourIn(page, kTopTeal, x, 0, x + 1, page.Height()))
            << (first == alone.data() ? "alone" : "after a stray record");
    }
}

// ---- Notes.

TEST_F(FormationTopsTest, TheHundredAndFirstNoteIsDrawnWithoutAPickBox)
{
    MakeRecords(4990, 200);
    for (RECORD& r : records)
        std::strcpy(r.note, "Gas");
    // Rows 0 to 100: the last note drawn is the 101st, and no row below covers it.
    Draw(100, tall);
    ASSERT_EQ(renderer.hits.noteBoxCount, 100);
    EXPECT_EQ(renderer.hits.noteBoxes[99].depth, 4990 + 2 * 99);
    EXPECT_TRUE(ShowsTextAt(tall, "Gas", renderer.dataFont, kNotesBlue, NoteX(0), NoteY(100)));
    const gfx::Rect& box = renderer.hits.noteBoxes[0].box;
    EXPECT_EQ(box.left, renderer.MemoSlotX(0));
    EXPECT_EQ(box.top, NoteY(0) - 2);
    EXPECT_EQ(renderer.hits.noteBoxes[0].grab.bottom, NoteY(0) - 2 + renderer.rowHeight);
}

struct NoteCase {
    const char* note;
    const char* shown;
    gfx::Color colour;
};

class NoteTextTest : public FormationTopsTest, public ::testing::WithParamInterface<NoteCase> {};

TEST_P(NoteTextTest, IsWrittenAtItsSlot)
{
    const NoteCase& c = GetParam();
    MakeRecords(4990, 30);
    std::strcpy(At(5000).note, c.note);
    At(5000).notePosition = 16;
    Draw(20, page);
    EXPECT_TRUE(ShowsTextAt(page, c.shown, renderer.dataFont, c.colour, NoteX(16), NoteY(5)));
    ASSERT_EQ(renderer.hits.noteBoxCount, 1);
    EXPECT_EQ(renderer.hits.noteBoxes[0].text, c.note);
}

INSTANTIATE_TEST_SUITE_P(Notes, NoteTextTest,
                         ::testing::Values(NoteCase{"Trip gas", "Trip gas", NotesTest::kNotesBlue},
                                           NoteCase{"*Office", "*Office", NotesTest::kRed},
                                           NoteCase{">Marked", "Marked", NotesTest::kNotesBlue}));

TEST_F(FormationTopsTest, AMarkedNoteDoesNotShowItsMark)
{
    MakeRecords(4990, 30);
    std::strcpy(At(5000).note, ">Marked");
    Draw(20, page);
    EXPECT_FALSE(ShowsTextAt(page, ">Marked", renderer.dataFont, kNotesBlue, NoteX(0), NoteY(5)));
}

// ---- The layouts with painters of their own.

struct DispatchCase {
    const char* name;
    uint16_t profile;
    bool altLayout;
    bool notesOn;
    void (LogPainter::*painter)(gfx::Canvas&, const RECORD*, int32_t, int32_t, int32_t);
};

class DispatchTest : public FormationTopsTest, public ::testing::WithParamInterface<DispatchCase> {
};

TEST_P(DispatchTest, TheLayoutsOwnPainterDrawsTheRows)
{
    const DispatchCase& c = GetParam();
    MakeRecords(4990, 60);
    std::strcpy(At(5000).note, "Trip gas");
    AddTop(5010, "Top").labelSlot = 3;
    gfx::Bitmap standard(1024, 768, gfx::kWhite);
    Draw(30, standard);

    store.siteProfile = c.profile;
    renderer.altLayout = c.altLayout;
    renderer.notesOn = c.notesOn;
    Draw(30, page);
    gfx::Bitmap own(1024, 768, gfx::kWhite);
    {
        gfx::Canvas dc(own);
        (renderer.*c.painter)(dc, &records[1], 30, renderer.rowHeight, renderer.logTopY);
    }
    EXPECT_TRUE(SamePixels(page, own));
    EXPECT_FALSE(SamePixels(page, standard));
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, DispatchTest,
    ::testing::Values(
        DispatchCase{"altLayout", 1, true, true, &LogPainter::DrawFormationTopsSmallLabels},
        DispatchCase{"profile17", 17, false, true, &LogPainter::DrawFormationTopsCoarse},
        DispatchCase{"profile88", 88, false, true, &LogPainter::DrawFormationTopsCoarse},
        DispatchCase{"measured", 52, false, true, &LogPainter::DrawFormationTopsAlternate}),
    [](const ::testing::TestParamInfo<DispatchCase>& info) { return info.param.name; });

TEST_F(FormationTopsTest, ProfileSeventeenWithoutNotesDrawsTheStandardRows)
{
    MakeRecords(4990, 60);
    AddTop(5010, "Top");
    renderer.notesOn = false;
    gfx::Bitmap standard(1024, 768, gfx::kWhite);
    Draw(30, standard);
    store.siteProfile = 17;
    gfx::Bitmap coarse(1024, 768, gfx::kWhite);
    {
        gfx::Canvas dc(coarse);
        renderer.DrawFormationTopsCoarse(dc, &records[1], 30, renderer.rowHeight, renderer.logTopY);
    }
    Draw(30, page);
    EXPECT_FALSE(SamePixels(page, coarse));
}

// Profiles 8 and 31 print the standard tracks, so their notes and tops take the standard
// places too: every top of a row, each note at its own slot.
TEST_F(FormationTopsTest, ProfilesEightAndThirtyOneDrawTheStandardRows)
{
    MakeRecords(4990, 60);
    std::strcpy(At(5000).note, "Trip gas");
    At(5004).notePosition = 9;
    std::strcpy(At(5004).note, "Conn gas");
    AddTop(5000, "Kestrel Sand");
    AddTop(5001, "Second");
    renderer.notesOn = true;
    gfx::Bitmap standard(1024, 768, gfx::kWhite);
    Draw(30, standard);
    for (const uint16_t profile : {8, 31}) {
        SCOPED_TRACE(profile);
        store.siteProfile = profile;
        Draw(30, page);
        EXPECT_TRUE(SamePixels(page, standard));
    }
}

// ---- The pages that call the painter.

TEST_F(FormationTopsTest, TheFiveInchPageShowsATop)
{
    AddTop(3000, "Top");
    const int32_t x = renderer.gasTrackX + 20;
    renderer.topsShown = false;
    PaintAt(2950);
    EXPECT_FALSE(ColourIn(page, kTopTeal, x, 0, x + 1, page.Height()));
    renderer.topsShown = true;
    PaintAt(2950);
    EXPECT_TRUE(ColourIn(page, kTopTeal, x, RowY(3000) - 2 * renderer.rowHeight, x + 1,
                         RowY(3000) + 3 * renderer.rowHeight));
}

TEST_F(FormationTopsTest, TheCompressedPageShowsATop)
{
    request.scaleMode = 3;
    renderer.visibleRows = 40;
    AddTop(3000, "Top");
    const int32_t x = renderer.gasTrackX + 20;
    renderer.topsShown = false;
    PaintAt(2900);
    EXPECT_FALSE(ColourIn(page, kTopTeal, x, 0, x + 1, page.Height()));
    renderer.topsShown = true;
    PaintAt(2900);
    EXPECT_TRUE(ColourIn(page, kTopTeal, x, 0, x + 1, page.Height()));
}

// The compressed page draws the tops once, from the row above its first row: that row stands
// behind the heading, which covers it.
TEST_F(FormationTopsTest, TheCompressedPageLeavesTheRowAboveUnderTheHeading)
{
    request.scaleMode = 3;
    renderer.visibleRows = 40;
    renderer.topsShown = true;
    AddTop(2899, "Above");                // the row above the first (2902 to 2910 ft) only
    PaintAt(2900);
    EXPECT_FALSE(ColourIn(page, kTopTeal, 0, 0, page.Width(), renderer.logTopY));
}

} // namespace

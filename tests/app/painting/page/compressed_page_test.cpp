// The page at the compressed scales: where the window top settles, how the records group into
// rows, where the rows end, and that the five-inch paint draws nothing after it.
#include <algorithm>
#include <cstring>
#include <vector>

#include "support/painting/PaintFixture.h"
#include "platform/gfx/Trunc.h"
#include "support/painting/DisplayOptionsChange.h"

namespace {

constexpr gfx::Color kSlideGreen = gfx::Rgb(0, 200, 0);
constexpr gfx::Color kEventBlue = gfx::Rgb(0, 0, 210);
constexpr gfx::Color kDescriptionBrown = gfx::Rgb(150, 60, 0);

// A compressed page with nothing on it but what the case switches on.
class CompressedTest : public PaintTest {
protected:
    void OpenCompressed(int mode, int32_t endDepth = 3000)
    {
        OpenWell(endDepth);
        ChangeDisplayOptions(window, [&](paint::DisplayOptions& o) { o.trackSwitches.fill(0); });
        window.scaleMode = mode;
        window.visibleRows = 40;
    }

    // The y of the top of compressed row r.
    int32_t CoarseRowY(int32_t r) const { return window.logTopY + r * window.rowHeight; }

    bool ColourIn(gfx::Color colour, int32_t left, int32_t top, int32_t right,
                  int32_t bottom) const
    {
        for (int32_t y = std::max(top, 0); y < std::min(bottom, page.Height()); ++y)
            for (int32_t x = std::max(left, 0); x < std::min(right, page.Width()); ++x)
                if (page.Pixel(x, y) == colour)
                    return true;
        return false;
    }
};

// ---- The window top: on a 10-ft mark, inside the well and far enough above TD.

struct CoarseTopCase {
    int mode;
    int32_t top;
    int32_t settled;
};

class CoarseTopTest : public CompressedTest, public ::testing::WithParamInterface<CoarseTopCase> {};

TEST_P(CoarseTopTest, TheWindowTopSettlesOnATenFootMark)
{
    const CoarseTopCase c = GetParam();
    OpenCompressed(c.mode);
    PaintAt(c.top);
    EXPECT_EQ(window.windowTopDepth, c.settled);
}

INSTANTIATE_TEST_SUITE_P(Tops, CoarseTopTest,
                         ::testing::Values(CoarseTopCase{3, 1234, 1240}, CoarseTopCase{4, 1240, 1240},
                                           CoarseTopCase{3, 2900, 2800}, CoarseTopCase{4, 2900, 2850},
                                           CoarseTopCase{4, 2856, 2850}, CoarseTopCase{3, 0, 20},
                                           CoarseTopCase{3, 7, 20}));

TEST_F(CompressedTest, AnOpenInPlaceEditorKeepsTheTop)
{
    OpenCompressed(3);
    window.inPlaceEditorOpen = true;
    PaintAt(1234);
    EXPECT_EQ(window.windowTopDepth, 1234);
}

// ---- Rows: 5 records at mode 3; at mode 4 3 after a record off the 10-ft mark, else 2.
// A slide record's bar sits in its row, 0.2 row heights lower per record before it in the row.

struct GroupCase {
    int mode;
    int32_t slideDepth;
    int32_t row;                          // the row that holds the record
    int32_t place;                        // its place in that row
};

class CoarseGroupTest : public CompressedTest, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(CoarseGroupTest, EachRecordFallsInItsRow)
{
    const GroupCase c = GetParam();
    OpenCompressed(c.mode);
    window.TakeOptions(window.Options().WithSwitch(LogPainter::kSwitchRop, 1));
    window.colourTable[colour_item::kSlide].colour = kSlideGreen;
    EditRecords((c.slideDepth - 2) / 2, 1, [](RECORD& r) { r.slideFlag = 1; });
    PaintAt(1240);

    const int32_t h = window.rowHeight;
    const int32_t x = window.rateTrackX + 2;
    const double lead = c.mode == 4 ? 3 : 0;
    auto barAt = [&](int32_t row, int32_t place) {
        const int32_t y = Trunc(CoarseRowY(row) + lead + 0.2 * h * place);
        return ColourIn(kSlideGreen, x - 1, y, x + 2, y + 2);
    };
    EXPECT_TRUE(barAt(c.row, c.place));
    EXPECT_FALSE(barAt(c.row - 1, c.place)) << "a row too late";
}

INSTANTIATE_TEST_SUITE_P(Groups, CoarseGroupTest,
                         ::testing::Values(GroupCase{3, 1254, 1, 1}, GroupCase{3, 1260, 1, 4},
                                           GroupCase{3, 1262, 2, 0}, GroupCase{3, 1300, 5, 4},
                                           GroupCase{4, 1248, 1, 1}, GroupCase{4, 1252, 2, 0},
                                           GroupCase{4, 1258, 3, 1}, GroupCase{4, 1262, 4, 0}));

TEST_F(CompressedTest, ConnectionMarksStandInTheirRowButNeverTheFirst)
{
    OpenCompressed(3);
    window.TakeOptions(window.Options().WithSwitch(LogPainter::kSwitchRop, 1));
    window.colourTable[colour_item::kLagText].colour = kEventBlue;
    EditRecords((1244 - 2) / 2, 1, [](RECORD& r) { r.rigEvent = 1; });
    EditRecords((1266 - 2) / 2, 1, [](RECORD& r) { r.rigEvent = 1; });
    PaintAt(1240);

    const int32_t h = window.rowHeight;
    const int32_t x = window.depthTrackX + 3;
    auto markIn = [&](int32_t row) {
        return ColourIn(kEventBlue, x, CoarseRowY(row) + 2, x + 4 * h, CoarseRowY(row) + 2 + h);
    };
    EXPECT_TRUE(markIn(2));
    EXPECT_FALSE(markIn(1));
    EXPECT_FALSE(markIn(0)) << "the first row has no marks";
}

// ---- Where the rows end: before a row starting below TD rounded down to 10 ft.

struct EndCase {
    int mode;
    int32_t lastRow;                      // of a well ending at 1306 ft
};

class CoarseEndTest : public CompressedTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(CoarseEndTest, RowsStopAtTheLastTenFootMark)
{
    const EndCase c = GetParam();
    OpenCompressed(c.mode, 1306);
    PaintAt(2000);
    EXPECT_EQ(window.nextRowY, CoarseRowY(c.lastRow));
    EXPECT_EQ(window.rowsDrawn, c.lastRow);
    EXPECT_FALSE(window.moreBelow);
}

// Mode 3 rows from 1112 ft: the 19th row ends at 1300. Mode 4 rows from 1160 ft: one row to
// 1164, then two rows per 10 ft to 1300.
INSTANTIATE_TEST_SUITE_P(Ends, CoarseEndTest, ::testing::Values(EndCase{3, 18}, EndCase{4, 27}));

TEST_F(CompressedTest, APageShortOfTdHasMoreBelow)
{
    OpenCompressed(3);
    PaintAt(1240);
    EXPECT_TRUE(window.moreBelow);
    EXPECT_EQ(window.nextRowY, CoarseRowY(39));
}

// ---- The first description of the row's records is written above the row.

TEST_F(CompressedTest, TheDescriptionLineGoesAboveItsRow)
{
    OpenCompressed(3);
    window.descriptionLineInRows = true;
    window.TakeOptions(window.Options().WithSwitch(LogPainter::kSwitchDescriptions, 1));
    window.colourTable[colour_item::kDescriptions].colour = kDescriptionBrown;
    EditRecords((1262 - 2) / 2, 1, [](RECORD& r) { std::strcpy(r.description2, "Sandstone"); });
    PaintAt(1240);

    const int32_t h = window.rowHeight;
    const int32_t x = window.descriptionTrackX + 1;
    auto textAbove = [&](int32_t row) {
        return ColourIn(kDescriptionBrown, x, CoarseRowY(row) - h, x + 20 * h, CoarseRowY(row));
    };
    EXPECT_TRUE(textAbove(2));
    EXPECT_FALSE(textAbove(1));
    EXPECT_FALSE(textAbove(4));
}

// ---- An open entry dialog's window: the rows read the records before it from the file.

class EntryWindowTest : public CompressedTest {
protected:
    void OpenAt(int mode)
    {
        OpenCompressed(mode);
        window.TakeOptions(window.Options().WithSwitch(LogPainter::kSwitchRop, 1));
        // Rates that change from foot to foot, so the group above the page shapes the first point.
        EditRecords(0, 1000, [n = 0](RECORD& r) mutable {
            const float rate = 1.0f + static_cast<float>(n++ % 7);
            r.drillRateTwoFoot = rate;
            r.drillRateShallowFoot = rate;
            r.drillRateDeepFoot = rate;
        });
    }

    std::vector<gfx::Color> RateBand() const
    {
        std::vector<gfx::Color> pixels;
        for (int32_t y = window.logTopY; y < CoarseRowY(4); ++y)
            for (int32_t x = 0; x < window.depthTrackX; ++x)
                pixels.push_back(page.Pixel(x, y));
        return pixels;
    }

    // The pixels of the first rows' rate band that differ from the band given.
    int32_t PixelsOffBand(const std::vector<gfx::Color>& band) const
    {
        const std::vector<gfx::Color> now = RateBand();
        int32_t differing = 0;
        for (std::size_t i = 0; i < std::min(now.size(), band.size()); ++i)
            differing += now[i] != band[i] ? 1 : 0;
        return differing + static_cast<int32_t>(std::max(now.size(), band.size()) -
                                                std::min(now.size(), band.size()));
    }

    // Paints at 1240 ft with an editor's window of 400 records read from firstIndex.
    void PaintWithWindowFrom(int32_t firstIndex)
    {
        std::vector<RECORD> editor(410);
        ASSERT_EQ(window.ReadDepthRecords(editor, window.dvwPath, firstIndex, 400), 400);
        window.editRecords = editor;
        window.editRecordsFirstIndex = firstIndex;
        PaintAt(1240);
        window.editRecords = {};
    }

    int32_t TopIndex() const
    {
        return (window.windowTopDepth - window.startDepth) / window.depthStep;
    }
};

// At one inch and at two, whose rows start with the record after the window top and with it.
constexpr int kCoarseModes[] = {3, 4};

TEST_F(EntryWindowTest, AnEntryDialogsWindowDrawsTheRateCurveAsTheFileDoes)
{
    for (const int mode : kCoarseModes) {
        SCOPED_TRACE(mode);
        OpenAt(mode);
        PaintAt(1240);
        const std::vector<gfx::Color> fromFile = RateBand();
        // The dialog's window starts at the window top, as the entry session reads it.
        PaintWithWindowFrom(TopIndex());
        EXPECT_EQ(PixelsOffBand(fromFile), 0);
    }
}

// The one-inch description editor reads its window from 10 ft above the window top: the rows
// take their records by the window's own start and stand where the file's would.
TEST_F(EntryWindowTest, AnEditorWindowAboveTheTopDrawsAsTheFileDoes)
{
    for (const int mode : kCoarseModes) {
        OpenAt(mode);
        PaintAt(1240);
        const std::vector<gfx::Color> fromFile = RateBand();
        for (const int32_t above : {5, 1}) {
            PaintWithWindowFrom(TopIndex() - above);
            EXPECT_EQ(PixelsOffBand(fromFile), 0) << "scale " << mode << ", " << above << " above";
        }
    }
}

// ---- What the compressed paint reports to the window's paint.

TEST_F(CompressedTest, ADrawnPageEndsThePaint)
{
    OpenCompressed(4);
    PaintAt(1240);
    // The five-inch page would have kept its own 250 records for the hit tests.
    EXPECT_EQ(window.pageHits.rowRecords.size(), 10u * 40u + 50u);
    EXPECT_EQ(window.pageHits.rowRecords[3].depth, 1240);
    EXPECT_FALSE(window.firstPaintPending);
    EXPECT_FALSE(window.paintingGuard);
    EXPECT_TRUE(messages.Boxes().empty()) << messages.Boxes()[0].text;
}

TEST_F(CompressedTest, WithoutAWellTheFiveInchPaintReportsIt)
{
    OpenCompressed(3);
    window.dvwPath.clear();
    PaintAt(1240);
    ASSERT_EQ(messages.Boxes().size(), 1u);
    EXPECT_EQ(messages.Boxes()[0].text, "NO Data File");
    EXPECT_EQ(fileDialogs.FileRequests().size(), 1u) << "the user is asked for a well";
    EXPECT_TRUE(window.firstPaintPending);
}

} // namespace

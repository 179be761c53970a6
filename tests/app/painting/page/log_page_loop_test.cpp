// The five-inch page loop beyond the rows' data: the side track and gas-as-percent depth lines,
// the description line in the rows, the future rows, the offset window, the drilling record
// handed over by the first paint, the accessory drop target and the release notes.
#include <cstring>

#include <QScrollBar>
#include <QWidget>

#include "support/painting/PaintFixture.h"
#include "app/dialogs/QBTNDLG.h"
#include "curves/custom/CUSTOMDATA.h"
#include "drilling/Driller.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Folders.h"
#include "platform/sys/Process.h"
#include "platform/sys/RegistryFile.h"
#include "platform/ui/ScrollBar.h"
#include "support/readback/PlainColours.h"
#include "support/window/WidgetSurface.h"
#include "wellfile/records/RecordFile.h"
#include "support/painting/DisplayOptionsChange.h"

namespace {


// True when two renders agree on every pixel of the rectangle.
bool SameBand(const gfx::Bitmap& a, const gfx::Bitmap& b, int32_t left, int32_t top,
              int32_t right, int32_t bottom)
{
    for (int32_t y = top; y < bottom; ++y)
        for (int32_t x = left; x < right; ++x)
            if (a.Pixel(x, y) != b.Pixel(x, y))
                return false;
    return true;
}

// A page with nothing but what the case under test draws: no grid bitmaps, every switch off.
class LoopTest : public PaintTest {
protected:
    void OpenBarePage(uint16_t profile = 1)
    {
        OpenWell(3000, profile);
        ChangeDisplayOptions(window, [&](paint::DisplayOptions& o) { o.trackSwitches.fill(0); });
    }

    void SetDescription(int32_t depth, const char* text)
    {
        EditRecords((depth - 2) / 2, 1, [text](RECORD& r) {
            std::memset(r.description, 0, sizeof r.description);
            std::strncpy(r.description, text, sizeof r.description - 1);
        });
    }

    // Pixels of the column x from y - 2 to y + 2 that have the colour.
    int CountInColumn(int32_t x, int32_t y, gfx::Color colour) const
    {
        int n = 0;
        for (int32_t j = y - 2; j <= y + 2; ++j)
            n += page.Pixel(x, j) == colour ? 1 : 0;
        return n;
    }
};

// ---- Profile 25's side track: a line every 10 ft, heavy and black every 50 ft.

struct SideLineCase {
    int32_t depth;                        // the row's record; the line sits at its top
    gfx::Color colour;
    int pixels;                           // rows of the line's colour around the row top
};

class SideTrackLineTest : public LoopTest, public ::testing::WithParamInterface<SideLineCase> {};

TEST_P(SideTrackLineTest, DepthLinesCrossTheSideTrack)
{
    OpenBarePage();
    window.gasElogGrid = true;
    window.elogGridCellWidth = 6;
    window.gasTrackRight = 600;             // the standard layout's gas track ends off the page
    PaintAt(1000);
    const SideLineCase c = GetParam();
    const int32_t x = window.gasTrackRight + window.charWidth + 20;
    EXPECT_EQ(CountInColumn(x, RowY(c.depth), c.colour), c.pixels);
    // The line ends 8 pixels past the side track's columns.
    const int32_t end = window.gasTrackRight + 20 * 6 + 8;
    EXPECT_EQ(CountInColumn(end + 3, RowY(c.depth), c.colour), 0);
}

INSTANTIATE_TEST_SUITE_P(Depths, SideTrackLineTest,
                         ::testing::Values(SideLineCase{1012, kBlue, 1},
                                           SideLineCase{1052, gfx::kBlack, 2},
                                           SideLineCase{1014, gfx::kBlack, 0},
                                           SideLineCase{1014, kBlue, 0}));

TEST_F(LoopTest, SideTrackTableCodeChoosesTheRateGridOfEveryRow)
{
    OpenWell(3000);
    window.BuildGridBitmaps();
    ChangeDisplayOptions(window, [&](paint::DisplayOptions& o) { o.trackSwitches.fill(0); });
    const gfx::Bitmap& rate = window.grids.rateRow;
    const gfx::Bitmap& log = window.grids.logRow;
    ASSERT_FALSE(rate.IsNull());
    // A pixel where the alternate rate grid differs from the whole-width grid.
    int32_t px = -1;
    int32_t py = 0;
    for (int32_t x = 0; x < std::min(window.depthTrackX, rate.Width()) && px < 0; ++x)
        for (int32_t j = 0; j < window.rowHeight && px < 0; ++j)
            if (rate.Pixel(x, j) != log.Pixel(x, j)) {
                px = x;
                py = j;
            }
    ASSERT_GE(px, 0);
    EditRecords(0, 1499, [](RECORD& r) { r.rateScaleCode = 1; });

    PaintAt(1000);
    const int32_t y = RowY(1100) + py;
    EXPECT_EQ(page.Pixel(px, y), log.Pixel(px, py));
    window.gasElogGrid = true;
    window.rateScaleCodes = {1, 3};
    window.rateScaleIndex = 1;
    PaintAt(1000);
    EXPECT_EQ(page.Pixel(px, y), rate.Pixel(px, py));
}

// ---- Where the grid's tiling stops, lines close the gas track and the side track.

struct BottomLineCase {
    const char* name;
    bool wideGas;
    bool sideTrack;
    int32_t x;
    bool inked;
};

class BottomLineTest : public LoopTest, public ::testing::WithParamInterface<BottomLineCase> {};

TEST_P(BottomLineTest, TracksAreClosedBelowTheLastRow)
{
    const BottomLineCase c = GetParam();
    OpenBarePage();
    window.gasTrackX = 300;
    window.gasTrackRight = 500;
    window.logWidth = 800;
    window.elogGridCellWidth = 6;           // the side track runs from 510 to 628
    window.wideGasTrack = c.wideGas;
    window.gasElogGrid = c.sideTrack;
    PaintAt(1000);
    const int32_t y = window.logTopY + window.visibleRows * window.rowHeight;
    EXPECT_EQ(page.Pixel(c.x, y) == gfx::kBlack, c.inked);
}

INSTANTIATE_TEST_SUITE_P(
    Tracks, BottomLineTest,
    ::testing::Values(BottomLineCase{"gas", false, false, 400, true},
                      BottomLineCase{"gasEndsAtItsTrack", false, false, 650, false},
                      BottomLineCase{"wideGasRunsToTheLogEnd", true, false, 805, true},
                      BottomLineCase{"sideTrack", false, true, 600, true},
                      BottomLineCase{"noSideTrack", false, false, 600, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Gas as percent: depth lines across the description band.

struct BandLineCase {
    uint16_t profile;
    int32_t depth;
    gfx::Color colour;
    int pixels;
    int32_t rowOffset;                    // where the line sits below the row top
};

class BandLineTest : public LoopTest, public ::testing::WithParamInterface<BandLineCase> {};

TEST_P(BandLineTest, DepthLinesCrossTheDescriptionBand)
{
    const BandLineCase c = GetParam();
    OpenBarePage();
    window.siteProfile = c.profile;         // the profile's rule on the standard geometry
    window.gasAsPercent = true;
    PaintAt(1000);
    const int32_t from = window.cutTrackX + window.cutColumnCount * window.showCellWidth +
                         window.charWidth + 1;
    const int32_t to = window.descriptionBandRightX;
    ASSERT_LT(from + 10, to);
    const int32_t y = RowY(c.depth) + c.rowOffset;
    // Away from the band's two vertical lines.
    for (const int32_t x : {from + 2, to - 2}) {
        EXPECT_EQ(CountInColumn(x, y, c.colour), c.pixels) << "x " << x;
    }
}

INSTANTIATE_TEST_SUITE_P(Profiles, BandLineTest,
                         ::testing::Values(BandLineCase{1, 1012, gfx::kBlack, 1, 0},
                                           BandLineCase{25, 1012, kBlue, 1, 0},
                                           BandLineCase{2, 1052, gfx::kBlack, 2, 1},
                                           BandLineCase{1, 1014, gfx::kBlack, 0, 0},
                                           BandLineCase{16, 1012, gfx::kBlack, 0, 0}));

TEST_F(LoopTest, BesideTheGasTheBandLineLeavesTheGapAfterTheGasTrack)
{
    OpenBarePage();
    window.gasAsPercent = true;
    ChangeDisplayOptions(window, [&](paint::DisplayOptions& o) { o.alternateFormat = true; });
    // Descriptions right of the gas track.
    window.gasTrackX = 300;
    window.gasTrackRight = 500;
    window.descriptionTrackX = 500;
    const int32_t u = window.charWidth;
    PaintAt(1000);
    ASSERT_LT(window.gasTrackRight + 2 * u + 4, window.descriptionBandRightX);
    const int32_t y = RowY(1012);
    EXPECT_EQ(page.Pixel(window.gasTrackX + u + 4, y), gfx::kBlack);
    EXPECT_EQ(page.Pixel(window.gasTrackRight + u, y), gfx::kWhite);
    EXPECT_EQ(page.Pixel(window.gasTrackRight + 2 * u + 2, y), gfx::kBlack);
}

// ---- The first description line written in the rows.

struct DescriptionCase {
    const char* name;
    int32_t depth;
    bool drilling;
    bool gasAsPercent;
    bool written;
};

class RowDescriptionTest : public LoopTest, public ::testing::WithParamInterface<DescriptionCase> {};

TEST_P(RowDescriptionTest, TextIsWrittenInItsRow)
{
    const DescriptionCase c = GetParam();
    OpenBarePage();
    window.descriptionLineInRows = true;
    window.TakeOptions(window.Options().WithSwitch(LogPainter::kSwitchDescriptions, 1));
    window.drillingMode = c.drilling;
    window.gasAsPercent = c.gasAsPercent;
    SetDescription(c.depth, "SH gry sft");
    PaintAt(c.depth < 100 ? 2 : 1000);
    // Clear of the gas-as-percent band's vertical line and depth lines.
    const int32_t x = window.descriptionTrackX + window.charWidth + 1;
    const int32_t y = RowY(c.depth);
    EXPECT_EQ(Inked(x, y + 1, x + 120, y + window.rowHeight), c.written);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, RowDescriptionTest,
    ::testing::Values(DescriptionCase{"logged", 1014, false, false, true},
                      DescriptionCase{"drilling", 1014, true, false, true},
                      DescriptionCase{"nearTheStart", 12, false, false, false},
                      DescriptionCase{"gasAsPercent", 1014, false, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoopTest, ALeadingTildeShowsOnlyWhileDrilling)
{
    OpenBarePage();
    window.descriptionLineInRows = true;
    window.TakeOptions(window.Options().WithSwitch(LogPainter::kSwitchDescriptions, 1));
    window.windowTopDepth = 1000;
    const int32_t x = window.descriptionTrackX;
    const int32_t y = RowY(1012);
    const auto render = [&](const char* text, bool drilling) {
        SetDescription(1012, text);
        window.drillingMode = drilling;
        PaintAt(1000);
        return page.Clone();
    };
    const gfx::Bitmap plain = render("SH gry", false);
    const gfx::Bitmap marked = render("~SH gry", false);
    const gfx::Bitmap drilling = render("~SH gry", true);
    EXPECT_TRUE(SameBand(plain, marked, x, y, x + 200, y + window.rowHeight));
    EXPECT_FALSE(SameBand(plain, drilling, x, y, x + 200, y + window.rowHeight));
}

// ---- Site profile 131 while drilling: the depth column runs on below TD.

TEST_F(LoopTest, ProfileOneThirtyOneDrawsFutureDepthsWhileDrilling)
{
    OpenBarePage(131);
    window.TakeOptions(window.Options().WithSwitch(LogPainter::kSwitchRop, 1));
    ASSERT_GT(window.visibleRows, 40);
    window.windowTopDepth = 2940;
    const int32_t belowTd = RowY(3002);
    // The numbers stand right-aligned before the depth column's edge.
    const int32_t x = window.rateTrackX;
    const int32_t w = window.depthTrackX - x + window.depthColumnCount * window.charWidth;

    // The rate curve, which goes on from the last live row while drilling, is not under test;
    // nor are the rate labels, which the logged page writes near its top for want of a scale
    // change, below the rows round the 2950 number (the page below TD has rows of its own).
    window.colourPens[colour_item::kRates] = gfx::Pen::Null();
    const int32_t labelsBottom = window.logTopY + 8 * window.rowHeight;
    PaintAt(2940);
    const gfx::Bitmap logged = page.Clone();
    window.drillingMode = true;
    PaintAt(2940);
    EXPECT_TRUE(SameBand(logged, page, x, labelsBottom, x + w, belowTd));
    EXPECT_FALSE(SameBand(logged, page, x, belowTd, x + w, belowTd + 20 * window.rowHeight));
    // The rows kept for the hit tests end at TD.
    EXPECT_EQ(window.pageHits.rowRecords[30].depth, 3000);
    EXPECT_EQ(window.pageHits.rowRecords[31].depth, 0);
}

// ---- A window as tall as a 2160 x 3840 screen turned upright: 350 and more visible rows.

class TallPageTest : public LoopTest {
protected:
    void OpenTallPage(uint16_t profile)
    {
        OpenBarePage(profile);
        page = gfx::Bitmap(1024, kTall, gfx::kWhite);
        window.visibleRows = (kTall - window.logTopY - 10 * window.rowHeight) / window.rowHeight;
        ASSERT_GE(window.visibleRows, 350);
    }
    void PaintTallAt(int32_t top)
    {
        window.windowTopDepth = top;
        gfx::Canvas dc(page);
        window.Paint(dc, true, gfx::Rect{0, 0, 1024, kTall});
    }
    // A horizontal run of at least `length` pixels of the colour on the row y, from x on.
    bool RunOnRow(int32_t x, int32_t right, int32_t y, gfx::Color colour, int32_t length) const
    {
        int32_t run = 0;
        for (; x < right; ++x) {
            run = page.Pixel(x, y) == colour ? run + 1 : 0;
            if (run >= length)
                return true;
        }
        return false;
    }

    static constexpr int32_t kTall = 3840;
};

// The offset well's curve runs down every visible row, past the 200 records a page reads.
TEST_F(TallPageTest, TheOffsetCurveRunsDownEveryVisibleRow)
{
    OpenTallPage(1);
    window.TakeOptions(window.Options().WithSwitch(LogPainter::kSwitchRop, 1));
    window.colourPens[colour_item::kRates] = gfx::Pen::Null();
    const std::string offset = folder.File("offset.dvw");
    ASSERT_EQ(window.CreateDepthFile(offset, 3000), 1);
    std::vector<RECORD> records(1501);
    ASSERT_EQ(window.ReadDepthRecords(records, offset, 0, 1500), 1500);
    for (RECORD& r : records) {
        r.drillRateShallowFoot = 2;
        r.drillRateDeepFoot = 2;
        r.drillRateTwoFoot = 2;
    }
    ASSERT_EQ(window.WriteDepthRecords(records, offset, 0, 1500), 1500);
    window.offsetRopOn = true;
    window.offsetWellPath = offset;
    window.offsetWellStartDepth = 2;
    window.offsetWellEndDepth = 3000;

    PaintTallAt(1000);

    // The curve stands at one x all the way down: find it on an early row.
    const int32_t earlyY = window.logTopY + 20 * window.rowHeight + window.rowHeight / 2;
    int32_t curveX = -1;
    for (int32_t x = window.rateTrackX; x < window.depthTrackX && curveX < 0; ++x)
        if (page.Pixel(x, earlyY) == gfx::kRed)
            curveX = x;
    ASSERT_GE(curveX, 0);
    for (const int32_t row : {150, 250, 340})
        EXPECT_EQ(page.Pixel(curveX, window.logTopY + row * window.rowHeight + window.rowHeight / 2),
                  gfx::kRed)
            << row;
}

// Profile 131's depth column goes on below TD to the last visible row.
TEST_F(TallPageTest, ProfileOneThirtyOnesFutureDepthsRunDownEveryVisibleRow)
{
    OpenTallPage(131);
    window.TakeOptions(window.Options().WithSwitch(LogPainter::kSwitchRop, 1));
    window.colourPens[colour_item::kRates] = gfx::Pen::Null();
    window.drillingMode = true;

    PaintTallAt(2940);

    const int32_t x = window.rateTrackX;
    const int32_t right = window.depthTrackX + window.depthColumnCount * window.charWidth;
    for (const int32_t depth : {3100, 3400, 3600}) {
        const int32_t lineY = RowY(depth) + window.rowHeight + 1;
        ASSERT_LT(lineY, kTall);
        EXPECT_TRUE(RunOnRow(x, right, lineY, gfx::kBlack, 10)) << depth;
    }
}

// ---- The offset well's window.

struct OffsetCase {
    int32_t top;
    int32_t shift;
    int32_t firstDepth;                   // 0: no offset records
};

class OffsetWindowTest : public LoopTest, public ::testing::WithParamInterface<OffsetCase> {};

TEST_P(OffsetWindowTest, RecordsStartAtTheShiftedTop)
{
    OpenBarePage();
    const std::string offset = folder.File("offset.dvw");
    ASSERT_EQ(window.CreateDepthFile(offset, 2000), 1);
    window.offsetRopOn = true;
    window.offsetWellPath = offset;
    window.offsetWellStartDepth = 2;
    window.offsetWellEndDepth = 2000;
    window.offsetWellShift = GetParam().shift;
    window.windowTopDepth = GetParam().top;
    window.ReadOffsetWindow();
    if (GetParam().firstDepth == 0) {
        EXPECT_TRUE(window.offsetWellRecords.empty());
        EXPECT_EQ(window.offsetRowCount, 0);
        return;
    }
    ASSERT_EQ(window.offsetRowCount, LogPainter::kPageRecordBudget);
    EXPECT_EQ(window.offsetWellRecords[0].depth, GetParam().firstDepth);
    EXPECT_EQ(window.offsetWellRecords[1].depth, GetParam().firstDepth + 2);
}

INSTANTIATE_TEST_SUITE_P(Spans, OffsetWindowTest,
                         ::testing::Values(OffsetCase{1000, 0, 1000},
                                           OffsetCase{900, 100, 1000},
                                           OffsetCase{1000, -100, 900},
                                           OffsetCase{1990, 20, 0},    // past the shifted end
                                           OffsetCase{0, 0, 0}));      // above its start

// The paint reads its windows of the main record file through one descriptor and lets it go
// when it ends, so a file replaced after the paint is read afresh.
TEST_F(LoopTest, ThePaintLetsGoOfTheRecordFileItHeld)
{
    OpenBarePage();
    PaintAt(1000);
    EXPECT_FALSE(window.heldDepthFile);
    EXPECT_TRUE(window.heldDepthFilePath.empty());
    std::vector<RECORD> replaced(3);
    for (std::size_t i = 0; i < replaced.size(); ++i)
        replaced[i].depth = 700 + 2 * static_cast<int32_t>(i);
    ASSERT_TRUE(ReplaceRecordFile(window.dvwPath, std::span<const RECORD>(replaced)));
    std::vector<RECORD> read(2);
    ASSERT_EQ(window.ReadDepthRecords(read, window.dvwPath, 0, 1), 1);
    EXPECT_EQ(read[0].depth, 700);
}

TEST_F(LoopTest, TheOffsetWindowLastsOnePaint)
{
    OpenBarePage();
    const std::string offset = folder.File("offset.dvw");
    ASSERT_EQ(window.CreateDepthFile(offset, 2000), 1);
    window.offsetRopOn = true;
    window.offsetWellPath = offset;
    window.offsetWellStartDepth = 2;
    window.offsetWellEndDepth = 2000;
    PaintAt(1000);
    EXPECT_TRUE(window.offsetWellRecords.empty());
}

// ---- The page's buffers.

TEST_F(LoopTest, AnEntryDialogsWindowIsShownInsteadOfTheFile)
{
    OpenBarePage();
    std::vector<RECORD> edits(40);
    for (std::size_t i = 0; i + 1 < edits.size(); ++i) {
        edits[i].depth = 1000 + 2 * static_cast<int32_t>(i);
        std::strcpy(edits[i].lithology, "50sh50ss");
    }
    window.editRecords = edits;
    PaintAt(1000);
    EXPECT_STREQ(window.pageHits.rowRecords[5].lithology, "50sh50ss");
    EXPECT_EQ(window.pageHits.rowRecords[5].depth, 1010);
    // The file keeps what it had.
    std::vector<RECORD> stored(2);
    ASSERT_EQ(window.ReadDepthRecords(stored, window.dvwPath, (1010 - 2) / 2, 1), 1);
    EXPECT_STRNE(stored[0].lithology, "50sh50ss");
}

TEST_F(LoopTest, TheScreenCustomTracksAreBuiltOnceFromTheExtendedRecords)
{
    OpenBarePage();
    PaintAt(1000);
    ASSERT_FALSE(window.extRecordBuffer.empty());
    ASSERT_TRUE(window.screenCustomData);
    const CUSTOMDATA* built = window.screenCustomData.get();
    PaintAt(1000);
    EXPECT_EQ(window.screenCustomData.get(), built);
}

TEST_F(LoopTest, UnreadableExtendedRecordsSwitchTheCustomTracksOff)
{
    OpenBarePage();
    ChangeDisplayOptions(window, [&](paint::DisplayOptions& o) { o.customTracksOn = true; });
    window.dvxPath = folder.File("missing/well.dvx");
    PaintAt(1000);
    // A paint reads and never makes the file.
    ASSERT_EQ(messages.Boxes().size(), 1u);
    EXPECT_EQ(messages.Boxes()[0].text, "Load custom data failed");
    EXPECT_FALSE(folder.Exists("missing/well.dvx"));
    EXPECT_FALSE(window.Options().customTracksOn);
    EXPECT_TRUE(window.extRecordBuffer.empty());
    EXPECT_FALSE(window.screenCustomData);
    // The page goes on without them.
    EXPECT_EQ(window.pageHits.rowRecords[1].depth, 1002);
}

// ---- What the first paint hands over and does once.

TEST_F(LoopTest, TheFirstPaintGivesTheDrillerTheRecordAtTheEndOfThePage)
{
    OpenBarePage();
    window.acquisition.driller = std::make_unique<Driller>();
    PaintAt(2940);
    EXPECT_EQ(window.acquisition.driller->currentRecord.depth, 3000);
    PaintAt(1000);
    EXPECT_EQ(window.acquisition.driller->currentRecord.depth, 3000);
}

TEST_F(LoopTest, ThePaintMakesNoBarTheShellMakesItOnceRightAfter)
{
    OpenBarePage();
    PaintAt(1000);
    EXPECT_FALSE(window.quickViewBar) << "a paint only records what must follow it";
    EXPECT_TRUE(window.afterPaint.makeQuickViewBar);

    window.RunAfterPaint();
    ASSERT_TRUE(window.quickViewBar);
    EXPECT_EQ(window.afterPaint, LogWindow::AfterPaint{}) << "each recorded step runs once";
    const QBTNDLG* bar = window.quickViewBar.get();
    PaintAt(1000);
    EXPECT_FALSE(window.afterPaint.makeQuickViewBar);
    window.RunAfterPaint();
    EXPECT_EQ(window.quickViewBar.get(), bar);
}

TEST_F(LoopTest, TheFirstPaintPlacesTheWindowOnlyOnceThePaintIsOver)
{
    OpenBarePage();
    WidgetSurface frame;
    frame.widget.setGeometry(300, 300, 640, 480);
    window.surface = &frame;

    PaintAt(1000);
    ASSERT_TRUE(window.afterPaint.placeWindow);
    EXPECT_EQ(frame.widget.geometry(), QRect(300, 300, 640, 480)) << "the paint moves no window";
    window.RunAfterPaint();
    EXPECT_EQ(frame.widget.geometry().topLeft(), QPoint(10, 20));
    EXPECT_EQ(frame.widget.height(), window.screenHeight - 50);

    PaintAt(1000);
    EXPECT_FALSE(window.afterPaint.placeWindow) << "only the first paint places the window";
    window.RunAfterPaint();
    // The bar lives in the frame: it goes before the frame does.
    window.quickViewBar.reset();
    window.surface = nullptr;
}

TEST_F(LoopTest, AScrollBarMadeForAnEarlierPageFollowsThePaintThatMovedTheRows)
{
    OpenBarePage();
    WidgetSurface frame;
    frame.widget.resize(1000, 2000); // room below every row: the rows decide the page bottom
    window.surface = &frame;
    PaintAt(1000);
    window.RunAfterPaint();
    window.RecreateDepthScrollBar();
    const auto barPlace = [&frame] {
        const QScrollBar* bar = frame.widget.findChild<QScrollBar*>();
        return bar ? bar->geometry() : QRect();
    };
    EXPECT_EQ(barPlace().bottom() + 1, window.visibleBottomY);

    window.logTopY += 30; // a taller heading, as the custom tracks' one, moves the rows down
    window.RecreateDepthScrollBar(); // made by the layout before the page is painted again
    EXPECT_NE(barPlace().bottom() + 1, window.logTopY + window.visibleRows * window.rowHeight);
    PaintAt(1000);
    ASSERT_TRUE(window.afterPaint.fitScrollBar);
    window.RunAfterPaint();
    EXPECT_EQ(barPlace().top(), window.logTopY);
    EXPECT_EQ(barPlace().bottom() + 1, window.logTopY + window.visibleRows * window.rowHeight);

    PaintAt(1000);
    EXPECT_FALSE(window.afterPaint.fitScrollBar) << "an unmoved page leaves the bar alone";
    window.quickViewBar.reset();
    window.verticalScrollBar.reset();
    window.surface = nullptr;
}

TEST_F(LoopTest, ReleaseNotesAreShownOnceAfterThePaintAndTheirDatedCopyStays)
{
    OpenBarePage();
    // The notes are handed to an opener that does nothing, in a configuration of the test's own.
    const TempWellFolder config;
    sys::OverrideFolder(sys::Folder::UserConfig, config.Path());
    ASSERT_TRUE(sys::RegistryFile::User().SetString(sys::kCommandsKey, sys::kOpenCommandValue, "true"));
    const sys::FakeClock clock(sys::SystemTime{2026, 3, 0, 7, 9, 30, 0, 0});
    data.WriteBytes("NEW_FEATURES.TXT", "What is new\n");

    PaintAt(1000);
    EXPECT_FALSE(window.releaseNotesPresent) << "the paint touches no file";
    EXPECT_FALSE(data.Exists("NEW_FEATURES@3-7-26.txt"));
    window.RunAfterPaint();
    EXPECT_TRUE(window.releaseNotesPresent);
    EXPECT_TRUE(data.Exists("NEW_FEATURES.TXT"));
    EXPECT_EQ(data.ReadBytes("NEW_FEATURES@3-7-26.txt"), "What is new\n");

    PaintAt(1000);
    EXPECT_TRUE(data.Exists("NEW_FEATURES.TXT")) << "the paint touches no file";
    window.RunAfterPaint();
    EXPECT_FALSE(data.Exists("NEW_FEATURES.TXT"));
    EXPECT_EQ(data.ReadBytes("NEW_FEATURES@3-7-26.txt"), "What is new\n");
    sys::OverrideFolder(sys::Folder::UserConfig, "");
}

TEST_F(LoopTest, NotesStillToBeShownAreNotRemovedByALaterPaint)
{
    OpenBarePage();
    const TempWellFolder config;
    sys::OverrideFolder(sys::Folder::UserConfig, config.Path());
    ASSERT_TRUE(sys::RegistryFile::User().SetString(sys::kCommandsKey, sys::kOpenCommandValue, "true"));
    data.WriteBytes("NEW_FEATURES.TXT", "What is new\n");

    PaintAt(1000);
    PaintAt(1000);
    window.RunAfterPaint();
    EXPECT_TRUE(window.releaseNotesPresent);
    EXPECT_TRUE(data.Exists("NEW_FEATURES.TXT"));
    sys::OverrideFolder(sys::Folder::UserConfig, "");
}

TEST_F(LoopTest, NoReleaseNotesLeaveNoCopy)
{
    OpenBarePage();
    PaintAt(1000);
    window.RunAfterPaint();
    EXPECT_FALSE(window.releaseNotesPresent);
}

// ---- The zoom view's box follows the window top.

struct ZoomCase {
    const char* name;
    bool imageMade;
    bool rendering;
    int32_t boxY;
};

class ZoomBoxTest : public LoopTest, public ::testing::WithParamInterface<ZoomCase> {};

TEST_P(ZoomBoxTest, BoxYIsTheTopsFeetInZoomPixels)
{
    const ZoomCase c = GetParam();
    OpenBarePage();
    window.zoomViewShown = true;
    window.zoomPixelsPerFoot = 0.25f;
    window.zoomBoxY = -1;
    window.zoomRender = c.rendering;
    if (c.imageMade)
        window.zoomImage = std::make_unique<gfx::Bitmap>(40, 400, gfx::kWhite);
    PaintAt(1000);
    EXPECT_EQ(window.zoomBoxY, c.boxY);
    if (!c.imageMade) {
        EXPECT_TRUE(window.zoomImage) << "a paint without the image builds it";
    }
}

INSTANTIATE_TEST_SUITE_P(Views, ZoomBoxTest,
                         ::testing::Values(ZoomCase{"drawn", true, false, 250},   // 998 ft x 0.25
                                           ZoomCase{"notYetMade", false, false, 0}, // built: the cursor of a window without rows
                                           ZoomCase{"beingRendered", true, true, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The accessory drop target while drilling.

struct TargetCase {
    const char* name;
    bool drilling;
    int32_t bitmaps;
    bool customTracks;
    int32_t lastLithologyDepth;
    bool shown;
};

class DropTargetTest : public LoopTest, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(DropTargetTest, LightYellowTargetIsLabelled)
{
    const TargetCase c = GetParam();
    OpenBarePage();
    window.TakeOptions(window.Options().WithSwitch(LogPainter::kSwitchLithology, 1));
    window.drillingMode = c.drilling;
    window.accessoryBitmapCount = c.bitmaps;
    ChangeDisplayOptions(window,
                         [&](paint::DisplayOptions& o) { o.customTracksOn = c.customTracks; });
    window.depthFacts.lastLithologyDepth = c.lastLithologyDepth;
    const gfx::Rect target{600, 10, 700, 60};
    window.accessoryTargetRect = target;
    PaintAt(1000);

    const gfx::Color yellow = gfx::Rgb(255, 255, 185);
    EXPECT_EQ(page.Pixel(target.right - 3, target.bottom - 3) == yellow, c.shown);
    if (!c.shown)
        return;
    // "+ Acc" sits at the top-left corner, on the yellow.
    bool lettered = false;
    for (int32_t y = target.top; y < target.top + 20; ++y)
        for (int32_t x = target.left; x < target.left + 40; ++x)
            lettered = lettered || page.Pixel(x, y) == gfx::kBlack;
    EXPECT_TRUE(lettered);
    EXPECT_EQ(window.accessoryPick, -1);
}

INSTANTIATE_TEST_SUITE_P(
    Conditions, DropTargetTest,
    ::testing::Values(TargetCase{"drilling", true, 3, false, 2000, true},
                      TargetCase{"notDrilling", false, 3, false, 2000, false},
                      TargetCase{"noBitmaps", true, 0, false, 2000, false},
                      TargetCase{"customTracks", true, 3, true, 2000, false},
                      TargetCase{"shallowData", true, 3, false, 40, false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

// The printed lithology column: rows drawn through the renderer's painters at printer scale into
// a white sheet and read back pixel by pixel.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "LithoFixture.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "wellfile/records/FixedText.h"
#include "support/readback/PlainColours.h"

namespace {

namespace kind = lithology_kind;
using gfx::Rgb;

constexpr gfx::Color kCustomGreen = Rgb(0, 150, 0);

// A printed column of ten 20-px cells from x 40, rows 40 px high from y 20: pattern pen 3 px,
// boundary pen 4 px, heavy pen 8 px.
class PrintedColumn : public LithoTest {
protected:
    static constexpr int32_t kLeft = 40;
    static constexpr int32_t kCell = 20;
    static constexpr int32_t kRight = kLeft + 10 * kCell;
    static constexpr int32_t kRow = 40;
    static constexpr int32_t kY = 20;
    static constexpr int32_t kMid = kY + kRow / 2;

    PrintedColumn()
    {
        store.siteProfile = 1;
        request.scaleMode = 1;
        renderer.lithCells = 10;
        renderer.printLithologyTrackX = kLeft;
        renderer.printLithCellWidth = kCell;
        renderer.printRowHeight = kRow;
        renderer.printFluTrackX = kRight + 60;
        printer.emplace(*this);
    }

    void PrintRow(const std::string& lithology, int32_t y = kY)
    {
        RECORD record;
        record.depth = 1000;
        SetFixedText(record.lithology, lithology);
        renderer.PaintLithologyRow(dc, record, kRow, y, false, false);
    }

    void PrintKind(LithologyKind k, int32_t share, int32_t y = kY)
    {
        renderer.DrawLithologyKindPrinted(dc, k, share, 0, kRow, y, 0);
    }

    gfx::Color At(int32_t x, int32_t y) const { return sheet.Pixel(x, y); }
    bool Black(int32_t x, int32_t y) const { return At(x, y) == gfx::kBlack; }
    // Black pixels of column x between y0 and y1.
    int32_t BlackRun(int32_t x, int32_t y0, int32_t y1) const
    {
        int32_t n = 0;
        for (int32_t y = y0; y < y1; ++y)
            n += Black(x, y) ? 1 : 0;
        return n;
    }

    std::optional<PrinterTarget> printer;
    gfx::Bitmap sheet{400, 240, gfx::kWhite};
    gfx::Canvas dc{sheet};
};

TEST(PrintedLithologyPens, FollowThePrintedCellAndRow)
{
    struct Case {
        int32_t cell, printRow, row;
        int32_t pattern, boundary, heavy;
    };
    const Case cases[] = {
        {20, 40, 40, 3, 4, 8},
        {40, 60, 60, 6, 8, 12},
        {20, 25, 25, 3, 4, 5},   // narrow rows: fixed pattern and boundary widths
        {80, 25, 25, 3, 4, 5},
        {5, 25, 25, 3, 4, 5},
    };
    for (const Case& c : cases) {
        const auto pens = LithoPainter::PrintedLithologyPenWidths(c.cell, c.printRow, c.row);
        EXPECT_EQ(pens.pattern, c.pattern) << c.cell << " " << c.printRow;
        EXPECT_EQ(pens.boundary, c.boundary) << c.cell << " " << c.printRow;
        EXPECT_EQ(pens.heavy, c.heavy) << c.cell << " " << c.printRow;
    }
}

TEST_F(PrintedColumn, ShaleDashIsDrawnWithThePatternPen)
{
    PrintRow("100sh");
    // An even row dashes from 0.75 of a cell in; the dash is the 3-px pattern pen.
    EXPECT_EQ(BlackRun(120, kY + 5, kY + kRow - 5), 3);
}

TEST_F(PrintedColumn, SandstoneAndShaleAreSeparatedByTheBoundaryPen)
{
    PrintRow("60ss,40sh");
    // The separator stands at x - 2 of cell 6 (x 160), four pixels wide, over the whole row.
    const int32_t separator = kLeft + 6 * kCell - 2;
    for (const int32_t x : {separator - 2, separator - 1, separator, separator + 1})
        EXPECT_GE(BlackRun(x, kY + 4, kY + kRow - 2), kRow - 8) << x;
    EXPECT_EQ(BlackRun(separator - 3, kY + 4, kMid - 4), 0);
    EXPECT_EQ(BlackRun(separator + 2, kY + 4, kMid - 4), 0);
    // The shale closed the row: its state is back at the column's left edge.
    EXPECT_EQ(renderer.lithRowShare, 0);
    EXPECT_EQ(renderer.lithCellIndex, 0);
    EXPECT_EQ(renderer.lithPrintX, kLeft);
    EXPECT_EQ(renderer.lithPrevRowKinds[5], kind::kSandstone);
    EXPECT_EQ(renderer.lithPrevRowKinds[6], kind::kShale);
}

TEST_F(PrintedColumn, BlankAfterShaleDrawsTheDoubleBoundaryOverAllCells)
{
    PrintRow("100sh");
    printer->request.printRow = 1;
    const int32_t y = kY + kRow;
    PrintRow("100bl", y);
    for (int32_t x = kLeft + 1; x < kRight - 1; ++x) {
        EXPECT_TRUE(Black(x, y)) << x;
        EXPECT_TRUE(Black(x, y + 1)) << x;
    }
    EXPECT_EQ(renderer.lithPrintX, kLeft);
    EXPECT_EQ(renderer.lithCellIndex, 0);
}

TEST_F(PrintedColumn, BlankOfOnePrintedRowIsDrawnOnceButAlwaysSteps)
{
    renderer.lithPrevRowKinds.fill(kind::kShale);
    printer->request.printRow = 3;
    PrintKind(kind::kBlank, 50, kY);
    EXPECT_EQ(renderer.lithPrintX, kLeft + 5 * kCell);
    EXPECT_TRUE(Black(kLeft + 10, kY));
    // The same printed row again, lower on the sheet: no lines, but the cells are stepped over.
    const int32_t again = kY + 2 * kRow;
    PrintKind(kind::kBlank, 50, again);
    EXPECT_EQ(BlackRun(kLeft + 10, again - 3, again + 3), 0);
    EXPECT_EQ(BlackRun(kLeft + 6 * kCell + 10, again - 3, again + 3), 0);
    EXPECT_EQ(renderer.lithRowShare, 0);
    EXPECT_EQ(renderer.lithPrintX, kLeft);
}

TEST_F(PrintedColumn, WithoutColourOnlyTheAlwaysFilledKindsKeepTheirFills)
{
    renderer.colourTable[static_cast<std::size_t>(kind::kCustom1 + 17)].colour = kCustomGreen;
    // The operator preset that gives anhydrite and salt colours of their own instead of white.
    renderer.operatorPresetA = true;
    struct Case {
        std::string text;
        LithologyKind kind;
        bool filled;
    };
    const Case cases[] = {
        {"100ss", kind::kSandstone, false}, {"100d", kind::kDolomite, false},
        {"100sh", kind::kShale, false},     {"100rsh", kind::kRedShale, false},
        {"100ah", kind::kAnhydrite, true},  {"100ls", kind::kLimestone, true},
        {"100sa", kind::kSalt, true},       {"100co", kind::kCoal, true},
    };
    // Cell 1 near its bottom holds no symbol of any of these kinds on an even row.
    const gfx::Point probe{kLeft + kCell + 3, kY + kRow - 5};
    for (const Case& c : cases) {
        sheet.Fill(gfx::kWhite);
        renderer.lithRowShare = 0;
        renderer.DrawLithologyKindPrinted(dc, c.kind, 100, 0, kRow, kY, 0);
        EXPECT_EQ(At(probe.x, probe.y) != gfx::kWhite, c.filled) << c.text;
    }
    sheet.Fill(gfx::kWhite);
    PrintKind(kind::kCustom1, 100);
    EXPECT_EQ(At(probe.x, probe.y), kCustomGreen);

    printInColour = true;
    printer->Refresh();
    sheet.Fill(gfx::kWhite);
    PrintKind(kind::kSandstone, 100);
    EXPECT_EQ(At(probe.x, probe.y), kYellow);
    // Volcanics print in the kind grey, not in the screen's colour of their own.
    sheet.Fill(gfx::kWhite);
    PrintKind(kind::kVolcanics, 100);
    EXPECT_EQ(At(probe.x, probe.y), Rgb(192, 192, 192));
}

TEST_F(PrintedColumn, FullShaleDashesShortOfTheRightEdgeOnOddRows)
{
    const int32_t shortBy = kCell * 3 / 4;
    printer->request.printRow = 1;
    PrintRow("100sh");
    for (int32_t x = kLeft + 2; x < kRight - shortBy - 2; ++x)
        EXPECT_TRUE(Black(x, kMid)) << x;
    for (int32_t x = kRight - shortBy + 3; x < kRight; ++x)
        EXPECT_FALSE(Black(x, kMid)) << x;

    sheet.Fill(gfx::kWhite);
    printer->request.printRow = 2;
    PrintRow("100sh");
    for (int32_t x = kLeft; x < kLeft + shortBy - 3; ++x)
        EXPECT_FALSE(Black(x, kMid)) << x;
    for (int32_t x = kLeft + shortBy + 2; x < kRight - 2; ++x)
        EXPECT_TRUE(Black(x, kMid)) << x;
}

TEST_F(PrintedColumn, SingleShaleCellDashesHalfACell)
{
    // The drawing order puts the shale after the sandstone, in the last cell.
    const int32_t cell = kLeft + 9 * kCell;
    const int32_t leftHalf = cell + 4;
    const int32_t rightHalf = cell + kCell / 2 + 3;
    printer->request.printRow = 1;
    PrintRow("10sh,90ss");
    EXPECT_TRUE(Black(leftHalf, kMid));
    EXPECT_FALSE(Black(rightHalf, kMid));

    sheet.Fill(gfx::kWhite);
    printer->request.printRow = 2;
    PrintRow("10sh,90ss");
    EXPECT_FALSE(Black(leftHalf, kMid));
    EXPECT_TRUE(Black(rightHalf, kMid));
}

TEST_F(PrintedColumn, DolomiteUnderGlauconiticDolomiteDrawsNoBoundary)
{
    // The boundary pen reaches two pixels above the row's top, the top line's pattern pen one.
    const int32_t y = kY + kRow;
    const int32_t probeX = kLeft + kCell + 10;
    PrintRow("100gd");
    printer->request.printRow = 1;
    PrintRow("100d", y);
    EXPECT_TRUE(Black(probeX, y));
    EXPECT_FALSE(Black(probeX, y - 2));

    sheet.Fill(gfx::kWhite);
    printer->request.printRow = 2;
    PrintRow("100sh");
    printer->request.printRow = 3;
    PrintRow("100d", y);
    EXPECT_TRUE(Black(probeX, y - 2));
}

TEST_F(PrintedColumn, SandDotIsAThirdOfTheCellAcrossAtMidHeight)
{
    renderer.printLithCellWidth = 30;
    PrintKind(kind::kSandstone, 10);
    const int32_t cx = kLeft + 15;
    // A 10-px dot drawn with the 4-px pattern pen: its outline crosses cx +- 5 and m +- 5.
    for (const gfx::Point p : {gfx::Point{cx - 5, kMid}, gfx::Point{cx + 5, kMid},
                               gfx::Point{cx, kMid - 5}, gfx::Point{cx, kMid + 5}})
        EXPECT_TRUE(Black(p.x, p.y)) << p.x << "," << p.y;
    EXPECT_FALSE(Black(cx, kMid));
    for (const gfx::Point p : {gfx::Point{cx - 8, kMid}, gfx::Point{cx + 8, kMid},
                               gfx::Point{cx, kMid - 8}, gfx::Point{cx, kMid + 8}})
        EXPECT_FALSE(Black(p.x, p.y)) << p.x << "," << p.y;
}

} // namespace

// Short reports on the screen log, read back from the pixels of a real image (and, for what the
// lines say, from the text of a PDF the same drawing wrote): where each block lands, which
// blocks a report and the scale show, their boxes for the mouse and their frames.
#include <QPdfWriter>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "support/painting/PaintFixture.h"
#include "reports/PdfTools.h"
#include "support/PackedValue.h"
#include "wellfile/records/FixedText.h"

namespace short_report_painter_test {
namespace {

// Text and fills each have a colour of their own, so one matching pixel tells which block, and
// which part of it, was drawn. Green marks the text of reports that a test must tell from the red
// ones.
constexpr gfx::Color kMechRed = gfx::Rgb(200, 0, 0);
constexpr gfx::Color kMudBlue = gfx::Rgb(0, 0, 200);
constexpr gfx::Color kMechFill = gfx::Rgb(255, 255, 128);
constexpr gfx::Color kMudFill = gfx::Rgb(128, 255, 128);
constexpr gfx::Color kReportGreen = gfx::Rgb(0, 160, 0);
constexpr int32_t kTop = 1000;

// A test sets the list with SetReports, calls Draw, then reads two results: the hit boxes the
// drawing left in the window and the pixels of the page. Expected places come from RowY and
// MemoSlotX.
class ShortReportPaintTest : public PaintTest {
protected:
    void SetUp() override
    {
        OpenWell(3000);
        // The foot is set after the well is opened and before the check below, which measures
        // against it. A failed check here ends the test before its body runs.
        window.visibleBottomY = 700;
        // Every report of these tests lies well inside the page.
        ASSERT_LT(RowY(1060) + 12 * H(), window.visibleBottomY);
    }

    // Slots 2 and 12 keep the two blocks apart, since blocks that share a slot are placed
    // differently. The four mechanical values give four text lines, which the height checks count
    // on.
    static QREPORT Report(int32_t depth, int32_t type = kShortReportBothBlocks)
    {
        QREPORT report;
        report.depth = depth;
        report.blockType = type;
        report.mechanicalSlot = 2;
        report.mudSlot = 12;
        report.mechanicalTextColour = kMechRed;
        report.mudTextColour = kMudBlue;
        SetFixedText(report.weightOnBit, "25");
        SetFixedText(report.rotarySpeed, "120");
        SetFixedText(report.pumpPressure, "2400");
        SetFixedText(report.pumpStrokes, "110");
        SetFixedText(report.mudWeightOut, "10.2 ppg");
        SetFixedText(report.viscosity, "48");
        SetFixedText(report.ph, "9.5");
        return report;
    }
    static QREPORT Framed(QREPORT report)
    {
        report.mechanicalFramed = 1;
        report.mudFramed = 1;
        report.mechanicalBackground = kMechFill;
        report.mudBackground = kMudFill;
        return report;
    }

    // The count is taken before a blank record is appended, so the list holds one element more
    // than shortReportCount: three reports give a count of 3 and a size of 4.
    void SetReports(std::vector<QREPORT> list)
    {
        window.reports.shortReportCount = static_cast<int32_t>(list.size());
        list.emplace_back();
        window.reports.shortReports = std::move(list);
    }

    int32_t H() const { return window.rowHeight; }
    // The log page's origin: one row above the top depth's row, as the page passes it.
    int32_t OriginY() const { return window.logTopY - window.rowHeight; }
    // The multiplication comes before the integer division, so a depth between rows keeps its part
    // of a row. Depth 1050 lies 25 rows below the origin at 2 ft per row, 10 rows at 5 ft and 5
    // rows at 10 ft.
    int32_t RowY(int32_t depth, int32_t feetPerRow = 2) const
    {
        return OriginY() + H() * (depth - kTop) / feetPerRow;
    }

    // The page is wiped first, so colours left by an earlier round of a loop cannot satisfy a
    // later check. With x at 0 the blocks stand in their own slots; another x puts both blocks
    // there.
    void Draw(int32_t x = 0)
    {
        page.Fill(gfx::kWhite);
        gfx::Canvas dc(page);
        window.reports.DrawShortReports(dc, kTop, 0, H(), OriginY(), x);
    }

    // The match is exact, so blended edge pixels do not count. The rectangle is clipped to the
    // page and its right and bottom edges are excluded; an empty one gives false.
    bool ColourIn(gfx::Color colour, const gfx::Rect& r) const
    {
        for (int32_t y = std::max(r.top, 0); y < std::min(r.bottom, page.Height()); ++y)
            for (int32_t x = std::max(r.left, 0); x < std::min(r.right, page.Width()); ++x)
                if (page.Pixel(x, y) == colour)
                    return true;
        return false;
    }
    bool ColourOnPage(gfx::Color colour) const
    {
        return ColourIn(colour, {0, 0, page.Width(), page.Height()});
    }

    // The index follows the order in which blocks were recorded and has meaning only below the
    // matching hit count. The reference points into the window's own list, so another Draw can
    // change what it shows.
    const gfx::Rect& MechBox(int i) const { return window.hits.mechanicalReportBoxes[i]; }
    const gfx::Rect& MudBox(int i) const { return window.hits.mudReportBoxes[i]; }
};

TEST_F(ShortReportPaintTest, AnOddDepthIsDrawnOnTheNextEvenRowAndKeptSoInTheList)
{
    SetReports({Framed(Report(1011))});
    Draw();

    // Drawing changes the list itself: the stored 1011 becomes 1012, and the box below is expected
    // on that row.
    EXPECT_EQ(Value(window.reports.shortReports[0].depth), 1012);
    ASSERT_EQ(window.hits.mechanicalReportCount, 1);
    EXPECT_EQ(MechBox(0).top, RowY(1012));
    EXPECT_EQ(MechBox(0).left, window.MemoSlotX(2));
    // Four lines and one row more; the grab band is the block's first two rows.
    EXPECT_EQ(MechBox(0).Height(), 5 * H());
    EXPECT_EQ(window.hits.mechanicalReportHandles[0],
              (gfx::Rect{MechBox(0).left, MechBox(0).top, MechBox(0).right,
                         MechBox(0).top + 2 * H()}));
    // The probe lies just inside the top right corner, clear of the frame line and of the text
    // that starts at the left.
    EXPECT_EQ(page.Pixel(MechBox(0).right - 3, MechBox(0).top + 2), kMechFill);
    EXPECT_TRUE(ColourIn(kMechRed, MechBox(0)));
    // The mud block keeps its own half-row drop inside its frame.
    ASSERT_EQ(window.hits.mudReportCount, 1);
    EXPECT_EQ(MudBox(0).top, RowY(1012) + H() / 2);
    EXPECT_EQ(MudBox(0).left, window.MemoSlotX(12));
    EXPECT_EQ(page.Pixel(MudBox(0).right - 3, MudBox(0).top + 2), kMudFill);
    EXPECT_TRUE(ColourIn(kMudBlue, MudBox(0)));
}

TEST_F(ShortReportPaintTest, AReportPastTheCurrentDepthEndsTheMechanicalPassButShowsItsMud)
{
    // The report at 1050 is past this depth. The one at 1030 is not, but it follows in the list,
    // so its missing green text shows that the mechanical pass stops there instead of skipping one
    // report.
    window.currentDepth = 1040;
    QREPORT deeper = Report(1050);
    deeper.mechanicalTextColour = kReportGreen;
    QREPORT after = Report(1030);
    after.mechanicalTextColour = kReportGreen;
    after.mudTextColour = 0;
    QREPORT first = Report(1020);
    first.mudTextColour = 0;
    SetReports({first, deeper, after});
    Draw();

    EXPECT_EQ(window.hits.mechanicalReportCount, 1);
    EXPECT_EQ(MechBox(0).top, RowY(1020));
    EXPECT_FALSE(ColourOnPage(kReportGreen));
    // The mud pass goes through the whole list, so box 1 belongs to the second report, the one at
    // 1050. It alone keeps blue mud text.
    ASSERT_EQ(window.hits.mudReportCount, 3);
    EXPECT_EQ(MudBox(1).top, RowY(1050));
    EXPECT_TRUE(ColourIn(kMudBlue, MudBox(1)));
}

TEST_F(ShortReportPaintTest, TheTypeChoosesTheBlocks)
{
    struct Case {
        int32_t type;
        bool mechanical;
        bool mud;
    };
    for (const Case c : {Case{kShortReportBothBlocks, true, true},
                         Case{kShortReportMudOnly, false, true},
                         Case{kShortReportMechanicalOnly, true, false}}) {
        SetReports({Report(1040, c.type)});
        Draw();
        // The rounds share one window, so a count of 0 after a round that gave 1 also shows that
        // each drawing starts its counts afresh.
        EXPECT_EQ(window.hits.mechanicalReportCount, c.mechanical ? 1 : 0) << c.type;
        EXPECT_EQ(window.hits.mudReportCount, c.mud ? 1 : 0) << c.type;
        EXPECT_EQ(ColourOnPage(kMechRed), c.mechanical) << c.type;
        EXPECT_EQ(ColourOnPage(kMudBlue), c.mud) << c.type;
    }
}

TEST_F(ShortReportPaintTest, InOneSlotTheMudBlockStartsSixRowsBelowTheReportsRow)
{
    QREPORT report = Framed(Report(1040));
    // With separate slots the mud block drops only half a row. Here it must clear the mechanical
    // block, which is five rows high, so a start six rows down leaves one row between them.
    report.mudSlot = report.mechanicalSlot;
    SetReports({report});
    Draw();
    EXPECT_EQ(MechBox(0).top, RowY(1040));
    EXPECT_EQ(MudBox(0).top, RowY(1040) + 6 * H());
    EXPECT_EQ(MudBox(0).left, MechBox(0).left);
}

TEST_F(ShortReportPaintTest, OnTheCoarseLogsOnlyBlocksWithTheirCoarseFlagShow)
{
    struct Case {
        int scaleMode;
        uint8_t mechanicalFlag;
        uint8_t mudFlag;
        bool mechanical;
        bool mud;
    };
    // Mode 1 shows both blocks with no flag set, while modes 3 and 4 ask each block for its own
    // flag.
    const Case cases[] = {
        {1, 0, 0, true, true}, {3, 1, 0, true, false}, {4, 0, 1, false, true},
        {3, 0, 0, false, false}, {4, 1, 1, true, true},
    };
    for (const Case& c : cases) {
        window.scaleMode = c.scaleMode;
        // 50 ft below the top is a whole number of rows at 2, 5 and 10 ft per row, so no rounding
        // enters the expected place.
        QREPORT report = Report(1050);
        report.mechanicalOnCoarseLogs = c.mechanicalFlag;
        report.mudOnCoarseLogs = c.mudFlag;
        SetReports({report});
        Draw();
        const std::string name = "mode " + std::to_string(c.scaleMode) + " flags " +
                                 std::to_string(c.mechanicalFlag) + std::to_string(c.mudFlag);
        EXPECT_EQ(ColourOnPage(kMechRed), c.mechanical) << name;
        EXPECT_EQ(ColourOnPage(kMudBlue), c.mud) << name;
        const int32_t feetPerRow = c.scaleMode == 3 ? 10 : c.scaleMode == 4 ? 5 : 2;
        if (c.mechanical) {
            EXPECT_EQ(MechBox(0).top, RowY(1050, feetPerRow)) << name;
        }
    }
}

TEST_F(ShortReportPaintTest, WithACustomTrackXBothBlocksShareItUnframed)
{
    SetReports({Framed(Report(1040))});
    // The given x replaces slots 2 and 12 for both blocks, so the mud block drops six rows as it
    // does in a shared slot. The frames asked for in the report are left out.
    Draw(500);
    EXPECT_EQ(MechBox(0).left, 500);
    EXPECT_EQ(MudBox(0).left, 500);
    EXPECT_EQ(MudBox(0).top, RowY(1040) + 6 * H());
    EXPECT_TRUE(ColourOnPage(kMechRed));
    EXPECT_FALSE(ColourOnPage(kMechFill));
    EXPECT_FALSE(ColourOnPage(kMudFill));
}

TEST_F(ShortReportPaintTest, TheHitListsStopAtTwoHundredAndTheRestIsStillDrawn)
{
    // The first 200 reports fill both hit lists exactly. The ten after them stand in another slot
    // and colour, so their boxes and their text can be told apart.
    std::vector<QREPORT> list(200, Report(1040));
    QREPORT beyond = Report(1040);
    beyond.mechanicalSlot = 5;
    beyond.mechanicalTextColour = kReportGreen;
    list.insert(list.end(), 10, beyond);
    SetReports(list);
    Draw();
    EXPECT_EQ(window.hits.mechanicalReportCount, 200);
    EXPECT_EQ(window.hits.mudReportCount, 200);
    // A box at slot 5 would mean that a report past the limit had overwritten an earlier entry.
    for (int i = 0; i < 200; ++i)
        ASSERT_EQ(MechBox(i).left, window.MemoSlotX(2)) << i;
    EXPECT_TRUE(ColourIn(kReportGreen, {window.MemoSlotX(5), RowY(1040), page.Width(),
                                  RowY(1040) + 5 * H()}));
}

TEST_F(ShortReportPaintTest, ABlockAtTheFootOfTheScreenIsCutThereButKeepsItsWholeBox)
{
    const int32_t depth = 1040;
    // The foot lies two rows below the report's row, so three of the block's five rows fall past
    // it.
    window.visibleBottomY = RowY(depth) + 2 * H();
    SetReports({Framed(Report(depth, kShortReportMechanicalOnly))});
    Draw();
    EXPECT_EQ(MechBox(0).bottom, RowY(depth) + 5 * H());
    EXPECT_TRUE(ColourIn(kMechFill, {0, 0, page.Width(), window.visibleBottomY}));
    EXPECT_FALSE(ColourIn(kMechFill, {0, window.visibleBottomY + 1, page.Width(), page.Height()}));
    // The line whose row reaches the foot is the last one drawn.
    EXPECT_TRUE(ColourIn(kMechRed, {0, RowY(depth) + H(), page.Width(), window.visibleBottomY}));
    // The last line drawn may run below the foot, so the text gets a full row of leeway where the
    // fill gets one pixel.
    EXPECT_FALSE(
        ColourIn(kMechRed, {0, window.visibleBottomY + H(), page.Width(), page.Height()}));
}

// ---- What the lines say, read back from a PDF the drawing wrote.

class ShortReportTextTest : public ShortReportPaintTest {
protected:
    // The text a reader finds where the reports were drawn.
    std::string DrawnText()
    {
        QTemporaryDir dir;
        const std::string pdf = dir.filePath("blocks.pdf").toStdString();
        {
            // The canvas and then the writer go out of scope before the text is read, so the PDF
            // is complete by then. The temporary directory outlives the reading.
            QPdfWriter writer(QString::fromStdString(pdf));
            // The drawing works in screen pixels; at the writer's much finer default resolution
            // the blocks would shrink into a corner of the sheet.
            writer.setResolution(96);
            writer.setPageMargins(QMarginsF(0, 0, 0, 0));
            gfx::Canvas dc(writer);
            window.reports.DrawShortReports(dc, kTop, 0, H(), OriginY(), 0);
        }
        return pdf_tools::PageText(pdf, 1);
    }
    static std::vector<std::string> Lines(const std::string& text)
    {
        // Empty lines are dropped, and so is text after the last line break: "a", a blank line,
        // "b" and an unended "c" give a and b.
        std::vector<std::string> lines;
        std::size_t from = 0;
        for (std::size_t end; (end = text.find('\n', from)) != std::string::npos; from = end + 1)
            if (end > from)
                lines.push_back(text.substr(from, end - from));
        return lines;
    }
};

TEST_F(ShortReportTextTest, AMudValueTypedAfterALessThanSignStandsWithoutItsLabel)
{
    if (!pdf_tools::Installed())
        GTEST_SKIP() << "poppler-utils and qpdf are not installed";
    QREPORT report = Report(1040, kShortReportMudOnly);
    SetFixedText(report.viscosity, "<Thick");
    SetFixedText(report.filterCake, "<Soft");
    SetReports({report});
    const std::string text = DrawnText();
    EXPECT_NE(text.find("Thick"), std::string::npos) << text;
    EXPECT_NE(text.find("Soft"), std::string::npos) << text;
    EXPECT_EQ(text.find("VIS"), std::string::npos) << text;
    EXPECT_EQ(text.find("FIL/CK"), std::string::npos) << text;
    // The pH value and the mud weight's label still show, so the sign affects its own line and not
    // the whole block.
    EXPECT_NE(text.find("9.5"), std::string::npos) << text;
    EXPECT_NE(text.find("WT OUT"), std::string::npos) << text;
}

TEST_F(ShortReportTextTest, AOneCharacterMechanicalLineTakesARowButIsNotDrawn)
{
    if (!pdf_tools::Installed())
        GTEST_SKIP() << "poppler-utils and qpdf are not installed";
    QREPORT report = Report(1040, kShortReportMechanicalOnly);
    SetFixedText(report.mechanicalLines[0], "Q");
    SetFixedText(report.mechanicalLines[1], "Bit balled");
    SetReports({report});
    const std::vector<std::string> lines = Lines(DrawnText());
    EXPECT_EQ(window.hits.mechanicalReportCount, 1);
    // Four values, the two typed lines and one row more make seven, so the undrawn "Q" still
    // counts.
    EXPECT_EQ(MechBox(0).Height(), 7 * H());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Bit balled"), lines.end());
    // Whole lines are compared, so a Q inside some other line would not matter.
    EXPECT_EQ(std::find(lines.begin(), lines.end(), "Q"), lines.end());
}

} // namespace
} // namespace short_report_painter_test

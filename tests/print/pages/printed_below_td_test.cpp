// The printed log below the well's depth: the rows go on to the page's foot with their grid and
// depths, but the rate curve ends at TD, as on the screen and in the image.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "PrintedDemoPages.h"

namespace {

class PrintedBelowTd : public PrintedDemoPages {};

TEST_F(PrintedBelowTd, TheRateCurveEndsAtTdAtEveryScale)
{
    struct Case {
        int scaleMode;
        int32_t start;
    };
    // Each run asks for more than the demo well's 3000 ft, and its first page reaches past them.
    for (const Case& c : {Case{1, 2900}, Case{3, 2400}, Case{4, 2600}}) {
        SCOPED_TRACE(c.scaleMode);
        const Page& page = Printed({Paper::Letter, 300, c.scaleMode, c.start, 3600});
        const std::vector<PdfWordBox> td =
            page.WordsIn({"3000"}, page.rateTrackX, page.gasTrackX);
        ASSERT_FALSE(td.empty()) << "the depth number of TD";

        // Two inches below TD's number, over the rate track's first cell clear of its edges.
        const int h = page.rowHeight;
        const int top = static_cast<int>(td.front().yMax) + 2 * h;
        const QRect band(page.rateTrackX + 3, top, page.widthUnit - 6, 2 * page.dotsPerInch);
        const QImage image = page.Part(band);
        ASSERT_FALSE(image.isNull());
        int curveColumns = 0;
        for (int x = 0; x < image.width(); ++x) {
            int inked = 0;
            for (int y = 0; y < image.height(); ++y)
                inked += image.constScanLine(y)[x] < 128 ? 1 : 0;
            // The grid's row lines ink a column here and there; a curve inks most of it.
            curveColumns += inked * 2 > image.height() ? 1 : 0;
        }
        EXPECT_EQ(curveColumns, 0);
    }
}

// The last page of a one-inch run ends its grid at TD, and the connection marks of the last
// row, which on paper step down a little for each record, stay on it.
TEST_F(PrintedBelowTd, TheLastRowsConnectionMarksStayOnTheGrid)
{
    for (const Paper paper : {Paper::Letter, Paper::A4})
        for (const int dotsPerInch : {300, 600, 1200, 2400}) {
            SCOPED_TRACE(std::string(paper == Paper::Letter ? "Letter " : "A4 ") +
                         std::to_string(dotsPerInch) + " dpi");
            const Page& page = Printed({paper, dotsPerInch, 3, 2400});
            const std::vector<PdfWordBox> marks =
                page.WordsIn({"_c"}, page.depthTrackX, page.gasTrackX);
            ASSERT_FALSE(marks.empty());
            const PdfWordBox lowest = *std::ranges::max_element(marks, {}, &PdfWordBox::yMax);
            // The grid ends where the rate track's left edge stops, a few rows below the mark.
            const int top = static_cast<int>(lowest.yMin);
            const QImage edge =
                page.Part(QRect(page.rateTrackX - 2, top, 5, 6 * page.rowHeight));
            ASSERT_FALSE(edge.isNull());
            int gridBottom = top;
            for (int y = 0; y < edge.height(); ++y)
                for (int x = 0; x < edge.width(); ++x)
                    if (edge.constScanLine(y)[x] < 128)
                        gridBottom = top + y;
            EXPECT_LT(gridBottom, top + 5 * page.rowHeight) << "the grid ends on the part read";
            EXPECT_LE(lowest.yMax, gridBottom + 1.0);
        }
}

// A five-inch run that ends at the well's depth prints TD's depth number, as the screen shows
// it, in the column of the numbers above it and clear of the memo on its row.
TEST_F(PrintedBelowTd, ARunEndingAtTdPrintsTdsDepthNumber)
{
    for (const Paper paper : {Paper::Letter, Paper::A4}) {
        SCOPED_TRACE(paper == Paper::Letter ? "Letter" : "A4");
        const Page& page = Printed({paper, 300, 1, 2800});
        const std::vector<PdfWordBox> above =
            page.WordsIn({"2950"}, page.rateTrackX, page.gasTrackX);
        ASSERT_EQ(above.size(), 1u);
        const std::vector<PdfWordBox> td = page.WordsIn({"3000"}, above.front().xMin - 2,
                                                        above.front().xMax + 2);
        ASSERT_EQ(td.size(), 1u);
        // Readable beside the memo written on TD's row.
        const std::vector<LabelInk> ink = InksOf(page, td);
        ASSERT_TRUE(ink.front().Found());
        EXPECT_FALSE(ink.front().LineOnGlyphs());
    }
}

// A five-inch page that runs on past TD puts the memo written at TD where the screen shows it,
// a row above TD's depth number, at every resolution a queue may print at.
TEST_F(PrintedBelowTd, AMemoAtTdStandsClearOfTdsNumberOnAPageRunningPastIt)
{
    for (const int dotsPerInch : {300, 600, 1200, 2400}) {
        SCOPED_TRACE(dotsPerInch);
        const Page& page = Printed({Paper::Letter, dotsPerInch, 1, 2840, 3600});
        const std::vector<PdfWordBox> below =
            page.WordsIn({"3050"}, page.rateTrackX, page.gasTrackX);
        ASSERT_EQ(below.size(), 1u) << "the page runs on past TD";
        // TD's number in the column of the one below it; the memo's own "3000" stands aside.
        const std::vector<PdfWordBox> td = page.WordsIn({"3000"}, below.front().xMin - 2,
                                                        below.front().xMax + 2);
        ASSERT_EQ(td.size(), 1u);
        // The memo written at TD is the one nearest TD's number.
        const std::vector<PdfWordBox> memos = page.WordsIn({"Circ"}, 0, page.logWidth);
        ASSERT_FALSE(memos.empty());
        const auto distance = [&](const PdfWordBox& word) {
            return std::abs(word.yMin - td.front().yMin);
        };
        const PdfWordBox memo = *std::min_element(
            memos.begin(), memos.end(),
            [&](const PdfWordBox& a, const PdfWordBox& b) { return distance(a) < distance(b); });
        EXPECT_LT(distance(memo), 2 * page.rowHeight);
        EXPECT_LE(memo.yMax, td.front().yMin) << "the memo stands above TD's number";
        const std::vector<LabelInk> ink = InksOf(page, td);
        ASSERT_TRUE(ink.front().Found());
        EXPECT_FALSE(ink.front().LineOnGlyphs());
    }
}

} // namespace

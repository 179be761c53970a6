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

namespace {

class PrintedPastTd : public PrintedDemoPages {
protected:
    // Where the undrilled rows surely begin on a page that runs past TD: two rows below TD's
    // depth number, clear of TD's own row and of the connection mark at its foot.
    static double UndrilledTop(const Page& page)
    {
        const std::vector<PdfWordBox> td = page.WordsIn({"3000"}, page.rateTrackX, page.gasTrackX);
        EXPECT_FALSE(td.empty()) << "TD's depth number";
        return td.empty() ? 0 : td.front().yMax + 2.5 * page.rowHeight;
    }
};

// Below TD a printed page carries its grid and depth numbers and nothing else: no scale label,
// no "0 WOB klb 100", no gas scale, at every scale and at the resolutions a queue prints at.
TEST_F(PrintedPastTd, NoScaleLabelStandsBelowTd)
{
    struct Case {
        int scaleMode;
        int32_t start;
    };
    for (const int dotsPerInch : {300, 600, 1200, 2400})
        for (const Case& c : {Case{1, 2900}, Case{2, 2900}, Case{3, 2400}, Case{4, 2600}}) {
            SCOPED_TRACE(std::to_string(dotsPerInch) + " dpi, scale " +
                         std::to_string(c.scaleMode));
            const Page& page = Printed({Paper::Letter, dotsPerInch, c.scaleMode, c.start, 3600});
            const double undrilled = UndrilledTop(page);
            for (const PdfWordBox& word : page.words) {
                if (word.yMin < undrilled || word.xMax < page.rateTrackX ||
                    word.xMin > page.gasTrackRight)
                    continue;
                // A depth number is the one word the undrilled rows hold.
                const bool depthNumber =
                    word.text.find_first_not_of("0123456789") == std::string::npos &&
                    std::stoi(word.text) >= 3000;
                EXPECT_TRUE(depthNumber) << "\"" << word.text << "\" at y " << word.yMin
                                         << ", the undrilled rows from " << undrilled;
            }
        }
}

// The rows just below TD look as the undrilled rows a hundred feet further down: the gas,
// rate and WOB curves end on TD's row instead of falling to zero along its line.
TEST_F(PrintedPastTd, TheRowsBelowTdHoldTheGridAlone)
{
    for (const int dotsPerInch : {300, 1200}) {
        SCOPED_TRACE(std::to_string(dotsPerInch) + " dpi");
        const Page& page = Printed({Paper::Letter, dotsPerInch, 1, 2900, 3600});
        const int32_t h = page.rowHeight;
        // A row further down, below the connection mark that TD's row writes at its foot.
        const auto top = static_cast<int32_t>(UndrilledTop(page)) + h;
        // Fifty rows down the numbers and heavy lines come round again.
        const QImage near = page.Part(QRect(0, top, page.logWidth, 3 * h));
        const QImage far = page.Part(QRect(0, top + 50 * h, page.logWidth, 3 * h));
        ASSERT_FALSE(near.isNull());
        ASSERT_FALSE(far.isNull());
        const auto inked = [](const QImage& image, int x, int y) {
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int px = x + dx;
                    const int py = y + dy;
                    if (px >= 0 && py >= 0 && px < image.width() && py < image.height() &&
                        image.constScanLine(py)[px] < 128)
                        return true;
                }
            return false;
        };
        int unexplained = 0;
        for (int y = 0; y < near.height(); ++y)
            for (int x = 0; x < near.width(); ++x)
                if (near.constScanLine(y)[x] < 128 && !inked(far, x, y))
                    ++unexplained;
        EXPECT_LE(unexplained, h / 4) << "ink below TD that the grid further down does not have";
    }
}

// A full page ends every track on one line: the show columns' edges stop with the rate track's.
TEST_F(PrintedPastTd, TheShowColumnsEndWithTheOtherTracksAtThePageFoot)
{
    for (const int dotsPerInch : {300, 600, 1200, 2400}) {
        SCOPED_TRACE(std::to_string(dotsPerInch) + " dpi");
        const Page& page = Printed({Paper::Letter, dotsPerInch, 1, 2000, 2600});
        ASSERT_GT(page.cutTrackX, page.depthTrackX);
        // The lowest ink of a column in the last inches of the sheet.
        const auto foot = [&](int32_t x) {
            const int32_t top = 5 * page.dotsPerInch;
            const QImage part = page.Part(QRect(x - 1, top, 3, 6 * page.dotsPerInch - 1));
            int32_t lowest = -1;
            for (int y = 0; y < part.height(); ++y)
                for (int dx = 0; dx < part.width(); ++dx)
                    if (part.constScanLine(y)[dx] < 128)
                        lowest = top + y;
            return lowest;
        };
        const int32_t rateFoot = foot(page.rateTrackX);
        ASSERT_GT(rateFoot, 0);
        EXPECT_NEAR(foot(page.cutTrackX), rateFoot, 2 + page.dotsPerInch / 300);
    }
}

} // namespace

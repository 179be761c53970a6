// What the printed log draws over its rows keeps clear of the depth numbers at every
// resolution: a formation top's line on the one-inch log; the WOB scale's "0" over a slide bar;
// a memo raised over a depth number on the five-inch log.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "PrintedDemoPages.h"

namespace {

constexpr int kClearanceResolutions[] = {300, 600, 1200, 2400};

class PrintedLabelClearance : public PrintedDemoPages {};

TEST_F(PrintedLabelClearance, AFormationTopsLineRunsClearOfTheDepthNumbers)
{
    for (const int dpi : kClearanceResolutions) {
        SCOPED_TRACE(dpi);
        const Page& page = Printed({Paper::Letter, dpi, 3, 2000});
        ASSERT_FALSE(page.WordsIn({"Dunmore"}, 0, page.logWidth).empty()) << "the top's name";
        const std::vector<PdfWordBox> numbers =
            page.WordsIn({"2200", "2300", "2400"}, page.rateTrackX, page.gasTrackX);
        ASSERT_EQ(numbers.size(), 3u);
        const std::vector<LabelInk> inks = InksOf(page, numbers);
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            ASSERT_TRUE(inks[i].Found()) << numbers[i].text;
            EXPECT_FALSE(inks[i].LineOnGlyphs()) << numbers[i].text;
        }
    }
}

// A slide bar runs down the rate track's left edge on the one- and two-inch logs: the WOB
// scale's "0" there stays readable over it.
TEST_F(PrintedLabelClearance, TheWobScalesZeroStaysReadableOverASlideBar)
{
    for (const int dpi : {300, 1200})
        for (const auto& [mode, start] : {std::pair{3, 2400}, std::pair{4, 2200}}) {
            SCOPED_TRACE(std::to_string(dpi) + " dpi, scale " + std::to_string(mode));
            const Page& page = Printed({Paper::Letter, dpi, mode, start, 0, true});
            const std::vector<PdfWordBox> zeros =
                page.WordsIn({"0"}, page.rateTrackX - 1, page.rateTrackX + page.widthUnit);
            ASSERT_FALSE(zeros.empty()) << "the scale's 0";
            for (const LabelInk& ink : InksOf(page, zeros)) {
                ASSERT_TRUE(ink.Found());
                EXPECT_FALSE(ink.LineOnGlyphs());
            }
        }
}

// Whether a row of the part is inked from its left edge to its right, as a row line prints.
bool HasFullRow(const QImage& part)
{
    for (int y = 0; y < part.height(); ++y) {
        const uchar* line = part.constScanLine(y);
        if (std::all_of(line, line + part.width(), [](uchar grey) { return grey < 128; }))
            return true;
    }
    return false;
}

// A memo written on a depth number's row rises a row, clear of the number, as on the screen;
// its white cell ends above the row line over the number, which a 300-dpi printer would
// otherwise print white under the memo.
TEST_F(PrintedLabelClearance, AMemoRaisedOverADepthNumberLeavesTheRowLineBelowItPrinted)
{
    struct Case {
        Paper paper;
        int32_t start;
        int32_t end;
        std::string depth;
    };
    const Case cases[] = {{Paper::Letter, 2200, 0, "2250"},
                          {Paper::A4, 2200, 0, "2250"},
                          {Paper::Letter, 2840, 3600, "3000"}};
    for (const Case& c : cases)
        for (const int dpi : kClearanceResolutions) {
            SCOPED_TRACE(c.depth + (c.paper == Paper::Letter ? " Letter " : " A4 ") +
                         std::to_string(dpi) + " dpi");
            const Page& page = Printed({c.paper, dpi, 1, c.start, c.end});
            // The depth number stands at the rate track's right edge, right of the memo's own.
            const std::vector<PdfWordBox> depths =
                page.WordsIn({c.depth}, page.rateTrackX, page.gasTrackX);
            ASSERT_FALSE(depths.empty());
            const PdfWordBox number = *std::ranges::max_element(depths, {}, &PdfWordBox::xMax);
            const std::vector<PdfWordBox> memos = page.WordsIn({"Circ"}, 0, page.logWidth);
            ASSERT_FALSE(memos.empty());
            const auto distance = [&](const PdfWordBox& word) {
                return std::abs(word.yMin - number.yMin);
            };
            const PdfWordBox memo = *std::ranges::min_element(memos, {}, distance);
            EXPECT_LT(distance(memo), 2 * page.rowHeight) << "the memo beside its record";
            ASSERT_LE(memo.yMax, number.yMin) << "the memo stands above the number";

            const int top = static_cast<int>(std::floor(memo.yMax));
            const QRect between(static_cast<int>(memo.xMin), top,
                                static_cast<int>(memo.xMax - memo.xMin),
                                static_cast<int>(std::ceil(number.yMin)) - top);
            EXPECT_TRUE(HasFullRow(page.Part(between))) << "the row line under the memo";
        }
}

} // namespace

// What the printed log draws over its rows keeps clear of the depth numbers at every
// resolution: a formation top's line on the one-inch log; the WOB scale's "0" over a slide bar.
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

} // namespace

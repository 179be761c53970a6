// What the printed log draws over its rows keeps clear of the depth numbers at every
// resolution: a formation top's line on the one-inch log.
#include <string>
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

} // namespace

// The trip and connection marks of the one- and two-inch logs are written a readable size on paper
// at every resolution, as the screen writes them against its rows.
#include <string>
#include <vector>

#include "PrintedDemoPages.h"

namespace {

constexpr int kMarkResolutions[] = {300, 600, 1200, 2400};
constexpr int kCoarseScales[] = {3, 4};

class PrintedEventMarks : public PrintedDemoPages {};

TEST_F(PrintedEventMarks, TripAndConnectionMarksAreReadableOnTheCoarseLogs)
{
    for (const int mode : kCoarseScales)
        for (const int dpi : kMarkResolutions) {
            SCOPED_TRACE("scale " + std::to_string(mode) + ", " + std::to_string(dpi) + " dpi");
            const Page& page = Printed({Paper::Letter, dpi, mode, 2000});
            const std::vector<PdfWordBox> trips =
                page.WordsIn({"TRIP"}, page.gasTrackX, page.gasTrackRight);
            const std::vector<PdfWordBox> connections =
                page.WordsIn({"_c"}, page.depthTrackX, page.gasTrackX);
            ASSERT_FALSE(trips.empty());
            ASSERT_FALSE(connections.empty());
            // Each mark read back on its own: the two stand far apart on the page.
            for (const PdfWordBox& mark : {trips.front(), connections.front()}) {
                const std::vector<LabelInk> ink = InksOf(page, {mark});
                ASSERT_TRUE(ink.front().Found()) << mark.text;
                EXPECT_GE(ink.front().GlyphPoints(dpi), 4.0) << mark.text;
                EXPECT_GE((mark.yMax - mark.yMin) * 72.0 / dpi, 6.0) << mark.text;
            }
        }
}

} // namespace

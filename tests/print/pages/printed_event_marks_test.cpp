// The trip and connection marks of the one- and two-inch logs are written a readable size on paper
// at every resolution, as the screen writes them against its rows, and stay whole beside the rate
// scale's labels.
#include <algorithm>
#include <cmath>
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

// The inked pixels of a mark's letter, the right half of its word "_c" read back.
int LetterInk(const PrintedDemoPages::Page& page, const PdfWordBox& mark)
{
    const int left = static_cast<int>(std::floor((mark.xMin + mark.xMax) / 2));
    const int top = static_cast<int>(std::floor(mark.yMin));
    const QImage part = page.Part(QRect(left, top, static_cast<int>(std::ceil(mark.xMax)) - left,
                                        static_cast<int>(std::ceil(mark.yMax)) - top));
    int ink = 0;
    for (int y = 0; y < part.height(); ++y)
        ink += static_cast<int>(std::count_if(part.constScanLine(y),
                                              part.constScanLine(y) + part.width(),
                                              [](uchar grey) { return grey < 128; }));
    return ink;
}

// A connection mark written on the row of the rate scale's labels, just right of the last label:
// the label's white box ends at the track's edge and leaves the mark as whole as every other.
TEST_F(PrintedEventMarks, AConnectionMarkBesideARateScaleLabelStaysWhole)
{
    for (const Paper paper : {Paper::Letter, Paper::A4})
        for (const int dpi : kMarkResolutions) {
            SCOPED_TRACE(std::string(paper == Paper::Letter ? "Letter " : "A4 ") +
                         std::to_string(dpi) + " dpi");
            const Page& page = Printed({paper, dpi, 3, 2400});
            const std::vector<PdfWordBox> marks =
                page.WordsIn({"_c"}, page.depthTrackX, page.gasTrackX);
            const std::vector<PdfWordBox> labels =
                page.WordsIn({"5"}, page.depthTrackX - 2 * page.widthUnit, page.gasTrackX);
            ASSERT_GE(marks.size(), 5u);
            std::vector<int> inks;
            for (const PdfWordBox& mark : marks)
                inks.push_back(LetterInk(page, mark));
            std::vector<int> sorted = inks;
            std::ranges::sort(sorted);
            const int usual = sorted[sorted.size() / 2];
            int besideLabels = 0;
            for (std::size_t i = 0; i < marks.size(); ++i) {
                const bool besideLabel = std::ranges::any_of(labels, [&](const PdfWordBox& label) {
                    return label.yMin < marks[i].yMax && marks[i].yMin < label.yMax;
                });
                if (!besideLabel)
                    continue;
                ++besideLabels;
                EXPECT_GE(inks[i] * 10, usual * 9) << "the mark at y " << marks[i].yMin;
            }
            EXPECT_GE(besideLabels, 1) << "a mark on a label row";
        }
}

} // namespace

// "TRIP" reads whole over the rows it is written on: no grid line along its foot and no gas
// curve through its letters, on either paper and at every resolution.
TEST_F(PrintedEventMarks, TripStandsClearOfTheLinesAndCurvesThroughItsRows)
{
    for (const Paper paper : {Paper::Letter, Paper::A4})
        for (const int mode : kCoarseScales)
            for (const int dpi : kMarkResolutions) {
                SCOPED_TRACE(std::string(paper == Paper::Letter ? "Letter" : "A4") + ", scale " +
                             std::to_string(mode) + ", " + std::to_string(dpi) + " dpi");
                const Page& page = Printed({paper, dpi, mode, 2000});
                const std::vector<PdfWordBox> trips =
                    page.WordsIn({"TRIP"}, page.gasTrackX, page.gasTrackRight);
                ASSERT_FALSE(trips.empty());
                // The reader's box and the word's white may differ by a pixel of the 300-dpi
                // page at its top and foot.
                PdfWordBox trip = trips.front();
                const double margin = dpi / 150.0;
                trip.yMin += margin;
                trip.yMax -= margin;
                const LabelInk ink = InksOf(page, {trip}).front();
                ASSERT_TRUE(ink.Found());
                EXPECT_FALSE(ink.LineOnGlyphs());
                // Capitals fill well under the word's box; a curve through it inks it all down.
                EXPECT_LT(ink.glyphBottom - ink.glyphTop + 1, 0.85 * (trip.yMax - trip.yMin));
            }
}

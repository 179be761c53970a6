// The printed log at every resolution a print queue may default to (300, 600, 1200 and 2400 dpi),
// on Letter and A4: each page is the 1200-dpi page scaled, read back from the PDF as pixels: the
// same rows a page, the track edges within a device pixel, and the scale labels readable and
// clear of the lines drawn beside them.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "PrintedDemoPages.h"

namespace {

constexpr int kResolutions[] = {300, 600, 1200, 2400};
constexpr int kReference = 1200;

// The first page of each scale, started where its WOB scale row falls in the band read back.
struct ScaleStart {
    int scaleMode;
    int32_t start;
};
constexpr ScaleStart kScales[] = {{1, 2200}, {3, 2400}, {4, 2200}};

std::string Name(PrintedDemoPages::Paper paper, int dpi, int mode)
{
    return std::string(paper == PrintedDemoPages::Paper::Letter ? "Letter" : "A4") + " " +
           std::to_string(dpi) + " dpi, scale " + std::to_string(mode);
}

// The middles of the runs of adjoining indices that hold, each a printed line, told as the
// middle of its pixels (pixel i spans i to i + 1). A run the part's edge cuts is left out: where
// its line stands cannot be read.
std::vector<double> LineMiddles(const std::vector<bool>& inked)
{
    std::vector<double> middles;
    for (std::size_t i = 0; i < inked.size(); ++i) {
        if (!inked[i])
            continue;
        const std::size_t first = i;
        while (i + 1 < inked.size() && inked[i + 1])
            ++i;
        if (first > 0 && i + 1 < inked.size())
            middles.push_back((static_cast<double>(first) + static_cast<double>(i) + 1) / 2);
    }
    return middles;
}

// The lines of half an inch of the page from `inchesDown`: the track edges (columns inked all the
// way down it) left of `right`, and the grid lines across the rate track (rows inked over nine
// tenths of it), in pixels of the page.
struct PrintedLines {
    std::vector<double> edges;
    std::vector<double> gridLines;
};

PrintedLines LinesOf(const PrintedDemoPages::Page& page, int32_t right, int inchesDown)
{
    const int dpi = page.dotsPerInch;
    const QRect part(0, inchesDown * dpi, right, dpi / 2);
    const QImage image = page.Part(part);
    PrintedLines lines;
    if (image.isNull())
        return lines;
    // The part is grey, a byte a pixel.
    std::vector<bool> columns(static_cast<std::size_t>(image.width()), true);
    std::vector<bool> rows(static_cast<std::size_t>(image.height()));
    const int rateLeft = page.rateTrackX;
    const int rateRight = page.depthTrackX;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* line = image.constScanLine(y);
        int inked = 0;
        for (int x = 0; x < image.width(); ++x) {
            const bool ink = line[x] < 128;
            if (!ink)
                columns[static_cast<std::size_t>(x)] = false;
            if (ink && x >= rateLeft && x < rateRight)
                ++inked;
        }
        rows[static_cast<std::size_t>(y)] = inked * 10 >= (rateRight - rateLeft) * 9;
    }
    lines.edges = LineMiddles(columns);
    lines.gridLines = LineMiddles(rows);
    for (double& y : lines.gridLines)
        y += part.y();
    return lines;
}

// The lines of one list with none of the other within `pixel` of where the ratio scales them:
// lines a coarser printer draws on one pixel count as one.
std::vector<double> Unmatched(const std::vector<double>& lines, const std::vector<double>& others,
                              double ratio, double pixel)
{
    std::vector<double> unmatched;
    for (const double line : lines)
        if (std::ranges::none_of(others, [&](double other) {
                return std::abs(other - line * ratio) <= pixel;
            }))
            unmatched.push_back(line);
    return unmatched;
}

class PrintedResolutions : public PrintedDemoPages {};

TEST_F(PrintedResolutions, EveryResolutionPrintsThePageOfTwelveHundredDpiScaled)
{
    for (const Paper paper : {Paper::Letter, Paper::A4})
        for (const ScaleStart& scale : kScales) {
            const Page& reference = Printed({paper, kReference, scale.scaleMode, scale.start});
            // Left of the lithology.
            const auto lithologyLeft = [](const Page& page) {
                return page.depthTrackX + page.dotsPerInch / 4;
            };
            // Two inches down, below the scale labels' row.
            const PrintedLines referenceLines = LinesOf(reference, lithologyLeft(reference), 2);
            for (const int dpi : kResolutions) {
                SCOPED_TRACE(Name(paper, dpi, scale.scaleMode));
                const Page& page = Printed({paper, dpi, scale.scaleMode, scale.start});
                EXPECT_EQ(page.rowsPerPage, reference.rowsPerPage);
                EXPECT_EQ(page.rowHeight * kReference, reference.rowHeight * dpi);
                const double ratio = static_cast<double>(dpi) / kReference;
                const auto near = [&](int32_t here, int32_t there) {
                    return std::abs(here - there * ratio) <= 1.0;
                };
                EXPECT_TRUE(near(page.rateTrackX, reference.rateTrackX)) << page.rateTrackX;
                EXPECT_TRUE(near(page.depthTrackX, reference.depthTrackX)) << page.depthTrackX;
                EXPECT_TRUE(near(page.gasTrackX, reference.gasTrackX))
                    << page.gasTrackX << " against " << reference.gasTrackX;
                EXPECT_TRUE(near(page.logWidth, reference.logWidth))
                    << page.logWidth << " against " << reference.logWidth;

                const PrintedLines lines = LinesOf(page, lithologyLeft(page), 2);
                ASSERT_GE(lines.edges.size(), 3u);
                ASSERT_GE(lines.gridLines.size(), 3u);
                // Within a pixel of this device, both ways.
                const auto unmatched = [&](const std::vector<double>& here,
                                           const std::vector<double>& there) {
                    return std::pair{Unmatched(there, here, ratio, 1.0),
                                     Unmatched(here, there, 1 / ratio, 1 / ratio)};
                };
                const auto [edgesMissing, edgesAdded] = unmatched(lines.edges, referenceLines.edges);
                EXPECT_THAT(edgesMissing, testing::IsEmpty()) << "edges of the 1200-dpi page";
                EXPECT_THAT(edgesAdded, testing::IsEmpty()) << "edges the 1200-dpi page has not";
                const auto [gridMissing, gridAdded] =
                    unmatched(lines.gridLines, referenceLines.gridLines);
                EXPECT_THAT(gridMissing, testing::IsEmpty()) << "grid lines of the 1200-dpi page";
                EXPECT_THAT(gridAdded, testing::IsEmpty()) << "grid lines the 1200-dpi page has not";
            }
        }
}

// The log as the 1200-dpi printer printed it in its own pixels, before the pages were laid out
// for each resolution, read back three inches down the five-inch page from 2200 ft: the middles
// of the rate track's left edge, the depth column's, the gas track's left and right edges and the
// log's right border, in pixels of 1200 dpi.
struct TrackEdges {
    PrintedDemoPages::Paper paper;
    std::array<double, 5> x;
};
constexpr TrackEdges kTwelveHundredDpiLog[] = {
    {PrintedDemoPages::Paper::Letter, {94.5, 2444, 7049, 9990.5, 10129.5}},
    {PrintedDemoPages::Paper::A4, {90.5, 2340, 6751, 9587.5, 9720.5}},
};

// The printed edge nearest to x, in pixels of the page.
double NearestEdge(const std::vector<double>& edges, double x)
{
    double nearest = -1e9;
    for (const double edge : edges)
        if (std::abs(edge - x) < std::abs(nearest - x))
            nearest = edge;
    return nearest;
}

// Read back from the pixels of one page a resolution, each track stands where the 1200-dpi
// printer put it, and is as wide, within a pixel of the page.
TEST_F(PrintedResolutions, TheTracksStandWhereAndAreAsWideAsOnTheTwelveHundredDpiLog)
{
    for (const TrackEdges& log : kTwelveHundredDpiLog)
        for (const int dpi : kResolutions) {
            SCOPED_TRACE(Name(log.paper, dpi, 1));
            const Page& page = Printed({log.paper, dpi, 1, 2200});
            const double ratio = static_cast<double>(dpi) / kReference;
            // The log's right border, and a little sheet beside it.
            const PrintedLines lines = LinesOf(page, page.logWidth + dpi / 10, 3);
            std::vector<double> found;
            for (const double x : log.x) {
                found.push_back(NearestEdge(lines.edges, x * ratio));
                EXPECT_NEAR(found.back(), x * ratio, 1.0) << "the edge at " << x << " of 1200 dpi";
            }
            for (std::size_t i = 0; i + 1 < found.size(); ++i)
                EXPECT_NEAR(found[i + 1] - found[i], (log.x[i + 1] - log.x[i]) * ratio, 1.0)
                    << "the track from " << log.x[i] << " to " << log.x[i + 1] << " of 1200 dpi";
        }
}

// "0 WOB klb 100" stands over its line at every resolution, its glyphs a readable height.
TEST_F(PrintedResolutions, TheWobScaleRowStandsClearOfItsLineAtEveryResolution)
{
    for (const Paper paper : {Paper::Letter, Paper::A4})
        for (const ScaleStart& scale : kScales)
            for (const int dpi : kResolutions) {
                SCOPED_TRACE(Name(paper, dpi, scale.scaleMode));
                const Page& page = Printed({paper, dpi, scale.scaleMode, scale.start});
                const std::vector<PdfWordBox> words = page.WobScaleWords();
                ASSERT_EQ(words.size(), 4u);
                const std::vector<LabelInk> inks = InksOf(page, words);
                for (std::size_t i = 0; i < words.size(); ++i) {
                    const PdfWordBox& word = words[i];
                    const LabelInk& ink = inks[i];
                    ASSERT_TRUE(ink.Found()) << word.text;
                    EXPECT_FALSE(ink.LineOnGlyphs())
                        << word.text << " at " << word.yMin << ": glyphs " << ink.glyphTop
                        << ".." << ink.glyphBottom << ", line at " << ink.lineRows.front();
                    EXPECT_GE(ink.GlyphPoints(dpi), 4.0) << word.text;
                }
            }
}


} // namespace

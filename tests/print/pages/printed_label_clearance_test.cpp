// What the printed log draws over its rows keeps clear of the depth numbers at every
// resolution: a formation top's line on the one-inch log; the WOB scale's "0" over a slide bar;
// a memo raised over a depth number on the five-inch log; a top's name over a memo on its rows
// and below its line on the page's first row; the WOB scale's line under its own words and off a
// top's line; the rate track's left edge past the scale's "0"; the rate scale's numbers printed
// once where the scale changes beside a label depth; a survey station clear of the gas scale's
// numbers above it.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "PrintedDemoPages.h"

namespace {

constexpr int kClearanceResolutions[] = {300, 600, 1200, 2400};
// Depths of a top whose line would run along the five-inch WOB scale's line of the page from 2700.
constexpr int32_t kTopOnWobLine[] = {2830, 2832};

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
                page.WordsIn({"0"}, page.rateTrackX - 1, page.rateTrackX + 2 * page.widthUnit);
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

// The layouts whose tops are drawn by painters of their own: the installation's, the one-inch
// painter's (profiles 17 and 88, notes on), the small labels of profile 21 and the compact
// layouts of profiles 8 and 31.
constexpr std::pair<uint16_t, PrintedDemoPages::Paper> kTopLayouts[] = {
    {0, PrintedDemoPages::Paper::Letter},
    {0, PrintedDemoPages::Paper::A4},
    {17, PrintedDemoPages::Paper::Letter},
    {88, PrintedDemoPages::Paper::A4},
    {21, PrintedDemoPages::Paper::Letter},
    {8, PrintedDemoPages::Paper::Letter},
    {31, PrintedDemoPages::Paper::Letter}};

std::string LayoutTrace(uint16_t profile, PrintedDemoPages::Paper paper, int dpi)
{
    return std::string(paper == PrintedDemoPages::Paper::Letter ? "Letter " : "A4 ") +
           std::to_string(dpi) + " dpi, profile " + std::to_string(profile);
}

// A short memo written at the "Kestrel Sand" top, on the rows of the top's name and clear of
// the depth number: the name rises clear of the memo, as on the screen, and both read whole, in
// every layout.
TEST_F(PrintedLabelClearance, ATopsNameRisesClearOfAMemoOnItsRows)
{
    const auto overlap = [](const PdfWordBox& a, const PdfWordBox& b) {
        return a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax;
    };
    for (const auto& [profile, paper] : kTopLayouts)
        for (const int dpi : kClearanceResolutions) {
            SCOPED_TRACE(LayoutTrace(profile, paper, dpi));
            Job job{paper, dpi, 1, 1200};
            job.memoDepth = 1250;
            job.memo = "Trip gas";
            job.siteProfile = profile;
            const Page& page = Printed(job);
            const std::vector<PdfWordBox> name = page.WordsIn({"Kestrel", "Sand"}, 0, page.logWidth);
            // The small labels write memos in capitals.
            const std::vector<PdfWordBox> memo =
                page.WordsIn({"Trip", "gas", "TRIP", "GAS"}, 0, page.logWidth);
            ASSERT_EQ(name.size(), 2u) << "the top's name";
            ASSERT_EQ(memo.size(), 2u) << "the memo";
            for (const PdfWordBox& word : name)
                for (const PdfWordBox& written : memo)
                    EXPECT_FALSE(overlap(word, written)) << word.text << " over " << written.text;
            // The name stays by its line, within a few rows of the memo.
            EXPECT_LT(std::abs(memo.front().yMin - name.front().yMin), 3 * page.rowHeight);
            std::vector<PdfWordBox> words = name;
            words.insert(words.end(), memo.begin(), memo.end());
            const std::vector<LabelInk> inks = InksOf(page, words);
            for (std::size_t i = 0; i < inks.size(); ++i) {
                ASSERT_TRUE(inks[i].Found());
                EXPECT_FALSE(inks[i].LineOnGlyphs()) << words[i].text;
            }
        }
}

// A page that opens at the "Kestrel Sand" top (1250 ft) has no row above the top's line for
// the name written over it: the name goes below its line, whole on the page and clear of it, in
// every layout.
TEST_F(PrintedLabelClearance, ATopsNameOnThePagesFirstRowStandsWholeBelowItsLine)
{
    for (const auto& [profile, paper] : kTopLayouts)
        for (const int mode : {1, 2})
            for (const int dpi : kClearanceResolutions) {
                SCOPED_TRACE(LayoutTrace(profile, paper, dpi) + ", scale " + std::to_string(mode));
                Job job{paper, dpi, mode, 1250};
                job.siteProfile = profile;
                const Page& page = Printed(job);
                const std::vector<PdfWordBox> name =
                    page.WordsIn({"Kestrel", "Sand"}, 0, page.logWidth);
                ASSERT_EQ(name.size(), 2u) << "the top's name, whole on the page";
                for (const PdfWordBox& word : name)
                    EXPECT_LT(word.yMax, 3 * page.rowHeight) << "by its line at the page's top";
                for (const LabelInk& ink : InksOf(page, name)) {
                    ASSERT_TRUE(ink.Found());
                    EXPECT_GT(ink.glyphTop, 0) << "the glyphs begin below the page's edge";
                    EXPECT_FALSE(ink.LineOnGlyphs());
                }
            }
}

// Where the WOB scale inks, told by the page printed with the WOB switch on against the same page
// printed with it off: the rows its line fills across the rate track, and the lowest row its
// words ink.
struct WobScaleInk {
    std::vector<int> lineRows;
    int glyphBottom = -1;
};

WobScaleInk WobScaleInkOf(const PrintedDemoPages::Page& page,
                          const PrintedDemoPages::Page& withoutWob,
                          const std::vector<PdfWordBox>& words)
{
    double cellTop = words.front().yMin;
    double cellBottom = words.front().yMax;
    for (const PdfWordBox& word : words) {
        cellTop = std::min(cellTop, word.yMin);
        cellBottom = std::max(cellBottom, word.yMax);
    }
    // The line runs from the track's left edge to the depth column's; a unit in from each end
    // keeps the track edges out.
    const int left = page.rateTrackX + page.widthUnit;
    const int top = static_cast<int>(cellTop);
    const QRect band(left, top, page.depthTrackX - page.widthUnit - left,
                     static_cast<int>(cellBottom) + 2 * page.rowHeight - top);
    const QImage with = page.Part(band);
    const QImage without = withoutWob.Part(band);
    WobScaleInk ink;
    if (with.isNull() || without.isNull() || with.size() != without.size())
        return ink;
    for (int y = 0; y < with.height(); ++y) {
        int added = 0;
        bool onWord = false;
        for (int x = 0; x < with.width(); ++x) {
            if (with.constScanLine(y)[x] >= 128 || without.constScanLine(y)[x] < 128)
                continue;
            ++added;
            const double pageX = band.left() + x;
            const double pageY = band.top() + y;
            onWord = onWord || std::ranges::any_of(words, [&](const PdfWordBox& word) {
                         return pageX >= word.xMin && pageX <= word.xMax && pageY >= word.yMin &&
                                pageY <= word.yMax;
                     });
        }
        // The grid's upright lines cross the scale's line: they were inked before it.
        if (added * 10 >= with.width() * 9)
            ink.lineRows.push_back(band.top() + y);
        else if (onWord)
            ink.glyphBottom = band.top() + y;
    }
    return ink;
}

// "0 WOB klb 100" stands over its line on the PDF device, whose line is the heaviest: the line
// runs whole under the words, a pixel or more below their feet, at every resolution.
TEST_F(PrintedLabelClearance, TheWobScalesLineRunsWholeBelowItsWordsAtEveryResolution)
{
    for (const Paper paper : {Paper::Letter, Paper::A4})
        for (const auto& [mode, start] : {std::pair{1, 2200}, std::pair{3, 2400}, std::pair{4, 2200}})
            for (const int dpi : kClearanceResolutions) {
                SCOPED_TRACE(std::string(paper == Paper::Letter ? "Letter " : "A4 ") +
                             std::to_string(dpi) + " dpi, scale " + std::to_string(mode));
                const Job job{paper, dpi, mode, start, 0, false, true};
                Job withoutWob = job;
                withoutWob.wob = false;
                const Page& page = Printed(job);
                const std::vector<PdfWordBox> words = page.WobScaleWords();
                ASSERT_EQ(words.size(), 4u);
                const WobScaleInk ink = WobScaleInkOf(page, Printed(withoutWob), words);
                ASSERT_GE(ink.glyphBottom, 0) << "the words";
                ASSERT_FALSE(ink.lineRows.empty()) << "a line across the track, under the words too";
                EXPECT_GT(ink.lineRows.front(), ink.glyphBottom + 1)
                    << "the feet at " << ink.glyphBottom;
            }
}

// The columns of the part inked in every row within half a unit of x: the track edge there.
std::vector<int> EdgeColumns(const QImage& part, int x, int unit)
{
    std::vector<int> columns;
    for (int column = std::max(x - unit / 2, 0); column < std::min(x + unit / 2, part.width());
         ++column) {
        bool all = true;
        for (int y = 0; y < part.height() && all; ++y)
            all = part.constScanLine(y)[column] < 128;
        if (all)
            columns.push_back(column);
    }
    return columns;
}

// The WOB scale's "0" stands on white just inside the rate track's left edge: the edge, wider
// than a device pixel at some resolutions, runs whole past it, and the digit starts clear of it.
TEST_F(PrintedLabelClearance, TheRateTracksLeftEdgeRunsWholePastTheWobScalesZero)
{
    for (const Paper paper : {Paper::Letter, Paper::A4})
        for (const auto& [mode, start] : {std::pair{1, 2200}, std::pair{3, 2400}, std::pair{4, 2200}})
            for (const int dpi : kClearanceResolutions) {
                SCOPED_TRACE(std::string(paper == Paper::Letter ? "Letter " : "A4 ") +
                             std::to_string(dpi) + " dpi, scale " + std::to_string(mode));
                const Job job{paper, dpi, mode, start};
                Job withoutWob = job;
                withoutWob.wob = false;
                const Page& page = Printed(job);
                const std::vector<PdfWordBox> words = page.WobScaleWords();
                const auto zero = std::ranges::find(words, std::string("0"), &PdfWordBox::text);
                ASSERT_NE(zero, words.end()) << "the scale's 0";
                const int top = static_cast<int>(std::floor(zero->yMin));
                const int left = page.rateTrackX - page.widthUnit;
                const QRect band(left, top, static_cast<int>(std::ceil(zero->xMax)) - left,
                                 static_cast<int>(std::ceil(zero->yMax)) - top);
                const int edgeX = page.rateTrackX - left;
                const std::vector<int> edge =
                    EdgeColumns(Printed(withoutWob).Part(band), edgeX, page.widthUnit);
                ASSERT_FALSE(edge.empty()) << "the track's edge without the scale";
                const QImage part = page.Part(band);
                EXPECT_EQ(EdgeColumns(part, edgeX, page.widthUnit), edge) << "the edge whole past the 0";
                // The digit starts a pixel or more right of the edge.
                EXPECT_GT(zero->xMin, left + edge.back() + 1.0);
            }
}

// The full header's WOB caption, "0 WOB klb 100" over the rate track, ends its full scale inside
// the track, clear of the track's right edge, at every resolution.
TEST_F(PrintedLabelClearance, TheHeadersWobCaptionEndsInsideTheRateTrack)
{
    for (const int dpi : kClearanceResolutions) {
        SCOPED_TRACE(dpi);
        const Page& page = Printed({Paper::Letter, dpi, 1, 2840, 3000, false, true, true, true});
        // The header's caption is the highest WOB scale on the page.
        const std::vector<PdfWordBox> names = page.WordsIn({"WOB"}, 0, page.rateTrackRight);
        ASSERT_FALSE(names.empty());
        const PdfWordBox& name = std::ranges::min(names, {}, &PdfWordBox::yMin);
        const std::vector<PdfWordBox> fullScales = page.WordsIn({"100"}, 0, page.logWidth);
        const auto fullScale = std::ranges::find_if(fullScales, [&](const PdfWordBox& word) {
            return std::abs(word.yMin - name.yMin) < page.rowHeight / 2.0;
        });
        ASSERT_NE(fullScale, fullScales.end()) << "the caption's 100";
        EXPECT_LT(fullScale->xMax, page.rateTrackRight - page.widthUnit / 4.0);
    }
}

// The rows of the part, inside the rate track's edges, a line fills on the page but not on the
// page it is read against.
std::vector<int> RowsFilledOnlyOn(const PrintedDemoPages::Page& page,
                                  const PrintedDemoPages::Page& against, const QRect& band)
{
    const QImage with = page.Part(band);
    const QImage without = against.Part(band);
    std::vector<int> rows;
    if (with.isNull() || with.size() != without.size())
        return rows;
    const auto full = [](const QImage& image, int y) {
        const uchar* line = image.constScanLine(y);
        return std::all_of(line, line + image.width(), [](uchar grey) { return grey < 128; });
    };
    for (int y = 0; y < with.height(); ++y)
        if (full(with, y) && !full(without, y))
            rows.push_back(band.top() + y);
    return rows;
}

// The "Basal Sand" top moved foot by foot across the five-inch WOB scale's line: the scale gives
// way, its line whole on rows of its own; the top's line stays at the top's depth.
TEST_F(PrintedLabelClearance, TheWobScalesLineKeepsOffATopsLineAtEveryResolution)
{
    for (const Paper paper : {Paper::Letter, Paper::A4})
        for (const int dpi : kClearanceResolutions)
            for (const int32_t topDepth : kTopOnWobLine) {
                SCOPED_TRACE(std::string(paper == Paper::Letter ? "Letter " : "A4 ") +
                             std::to_string(dpi) + " dpi, top at " + std::to_string(topDepth));
                Job job{paper, dpi, 1, 2700};
                Job bare = job;
                bare.wob = false;
                const Page& alone = Printed(job);
                const std::vector<PdfWordBox> words = alone.WobScaleWords();
                ASSERT_EQ(words.size(), 4u);
                // Right of the top's name, which stands on the line at the track's left.
                const int left = (alone.rateTrackX + alone.depthTrackX) / 2;
                // The scale's rows, and the rows it may move to.
                const int top = static_cast<int>(words.front().yMin) - 3 * alone.rowHeight;
                const QRect band(left, top, alone.depthTrackX - alone.widthUnit - left,
                                 9 * alone.rowHeight);
                const std::vector<int> wobAlone = RowsFilledOnlyOn(alone, Printed(bare), band);
                ASSERT_FALSE(wobAlone.empty()) << "the scale's line";

                job.lastTopDepth = topDepth;
                bare.lastTopDepth = topDepth;
                Job bareWithoutTop = bare;
                bareWithoutTop.lastTopDepth = 0;
                const std::vector<int> topLine =
                    RowsFilledOnlyOn(Printed(bare), Printed(bareWithoutTop), band);
                ASSERT_FALSE(topLine.empty()) << "the top's line";
                // A grid line may run along part of the scale's line, never the top's line.
                const std::vector<int> wob = RowsFilledOnlyOn(Printed(job), Printed(bare), band);
                EXPECT_FALSE(wob.empty()) << "the scale's line";
                for (const int row : wob)
                    for (const int topRow : topLine)
                        EXPECT_GT(std::abs(row - topRow), 1) << "the lines meet at " << row;
            }
}

} // namespace

namespace {

class PrintedRateLabels : public PrintedDemoPages {};

// Where the rate scale changes a row from a label depth (at 2000 ft on the one-inch log), the
// new scale's numbers are printed on one row, not once for the change and once for the depth.
TEST_F(PrintedRateLabels, AScaleChangeBesideALabelDepthPrintsItsNumbersOnce)
{
    for (const Paper paper : {Paper::Letter, Paper::A4})
        for (const int dotsPerInch : {300, 600, 1200, 2400}) {
            SCOPED_TRACE(std::string(paper == Paper::Letter ? "Letter " : "A4 ") +
                         std::to_string(dotsPerInch) + " dpi");
            const Page& page = Printed({paper, dotsPerInch, 3, 1600});
            const std::vector<PdfWordBox> numbers =
                page.WordsIn({"1900", "2100"}, page.rateTrackX, page.gasTrackX);
            ASSERT_EQ(numbers.size(), 2u);
            const auto [above, below] = std::minmax(numbers.front().yMin, numbers.back().yMin);
            int sevens = 0;
            for (const PdfWordBox& seven :
                 page.WordsIn({"7"}, page.rateTrackX, page.depthTrackX))
                sevens += seven.yMin > above && seven.yMin < below ? 1 : 0;
            EXPECT_EQ(sevens, 1);
        }
}

} // namespace

namespace {

class PrintedStationClearance : public PrintedDemoPages {};

// The survey station written on the one-inch log just below the gas scale's numbers (2070 ft on
// a page from 2000 ft) stands clear of them: white between the numbers' feet and its letters.
TEST_F(PrintedStationClearance, AStationBelowTheGasScalesNumbersStandsClearOfThem)
{
    for (const Paper paper : {Paper::Letter, Paper::A4})
        for (const int dotsPerInch : {300, 600, 1200, 2400}) {
            SCOPED_TRACE(std::string(paper == Paper::Letter ? "Letter " : "A4 ") +
                         std::to_string(dotsPerInch) + " dpi");
            const Page& page = Printed({paper, dotsPerInch, 3, 2000});
            // The station's TVD, its first word.
            const auto stationAt = std::ranges::find_if(page.words, [](const PdfWordBox& word) {
                return word.text.starts_with("2067.39");
            });
            ASSERT_NE(stationAt, page.words.end());
            const PdfWordBox& station = *stationAt;
            const LabelInk stationInk = InksOf(page, {station}).front();
            ASSERT_TRUE(stationInk.Found());
            int labelsAbove = 0;
            for (const PdfWordBox& label :
                 page.WordsIn({"25", "50", "75", "100", "125", "150", "175"}, page.gasTrackX,
                              page.logWidth)) {
                // The numbers over the station's first word, on the row above it.
                const bool over = label.xMin < station.xMax && station.xMin < label.xMax &&
                                  label.yMax <= station.yMax &&
                                  label.yMax > station.yMin - page.rowHeight;
                if (!over)
                    continue;
                ++labelsAbove;
                const LabelInk labelInk = InksOf(page, {label}).front();
                ASSERT_TRUE(labelInk.Found()) << label.text;
                const double gapPoints =
                    (stationInk.glyphTop - labelInk.glyphBottom - 1) * 72.0 / dotsPerInch;
                EXPECT_GE(gapPoints, 1.5) << label.text;
            }
            EXPECT_GE(labelsAbove, 1);
        }
}

} // namespace

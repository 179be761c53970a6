// The chart data listing and "chartdata.txt": the bytes printf gives for the listed columns,
// the 16-bit fields read as unsigned, values no whole number holds read 0.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "gasmon/setup/ChartListing.h"
#include "wellfile/records/FormatText.h"

namespace {

// The expected whole numbers are written out by hand, so the test does not repeat the conversion
// it checks.
struct ChartLineCase {
    CHARTSAMPLE sample;
    int32_t hotWire;       // as listed
    int32_t chromatograph;
};

// The depths are passed as signed 16-bit values so that a case can set the top bit. Day, minute
// and second are the same in every case.
CHARTSAMPLE ChartSampleAt(int16_t lagDepth, int16_t depth, float hotWire, float chromatograph,
                   int16_t hour, uint16_t step)
{
    CHARTSAMPLE s;
    s.lagDepth = lagDepth;
    s.depth = depth;
    s.hotWire = hotWire;
    s.chromatograph = chromatograph;
    s.day = 28;
    s.hour = hour;
    s.minute = 59;
    s.second = 58;
    s.step = step;
    return s;
}

TEST(ChartListing, ColumnsAreTheBytesOfThePrintfLayout)
{
    // Fractions are cut toward zero: 12.9 gives 12, -4.7 gives -4 and -0.5 gives 0. NAN and 1e30
    // fit no whole number and give 0. A step of 65535 is wider than its two-place column and must
    // still print whole.
    const std::vector<ChartLineCase> cases = {
        {ChartSampleAt(4999, 5010, 12.9f, 3.2f, 7, 3), 12, 3},
        {ChartSampleAt(-30536, -1, 123456.0f, -4.7f, 23, 7), 123456, -4},   // 35000 and 65535 ft
        {ChartSampleAt(0, 0, NAN, 1e30f, 0, 0), 0, 0},
        {ChartSampleAt(1, 2, -0.5f, 99999.9f, 12, 65535), 0, 99999},
    };
    std::vector<CHARTSAMPLE> samples;
    for (const ChartLineCase& c : cases)
        samples.push_back(c.sample);
    const std::vector<std::string> lines = ChartListingLines(samples);
    const std::string text = ChartDataText(samples);
    ASSERT_EQ(lines.size(), cases.size());

    // The space after the heading's line break comes once, before the first record; later lines
    // start at the margin.
    std::string expectedText = std::string(kChartListingHeading) + "\n ";
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const CHARTSAMPLE s = cases[i].sample;
        // Going through uint16_t drops the sign: -30536 becomes 35000 and -1 becomes 65535. A
        // direct cast to int would keep them negative.
        const auto u = [](int16_t field) { return static_cast<int>(static_cast<uint16_t>(field)); };
        const std::string listed = FormatText(
            "%-5d    %-5d   %-5d  %-5d %-2d  %-2d   %-2d   %-2d      %-2d", u(s.lagDepth),
            u(s.depth), cases[i].hotWire, cases[i].chromatograph, u(s.day), u(s.hour),
            u(s.minute), u(s.second), static_cast<int>(s.step));
        // The listing runs backwards, so case 0 is expected at index 3, while the file text below
        // grows in case order.
        EXPECT_EQ(lines[cases.size() - 1 - i], listed) << i;
        // The file layout differs from the listing only in the gap before the step: four spaces
        // instead of six.
        expectedText += FormatText("%-5d    %-5d   %-5d  %-5d %-2d  %-2d   %-2d   %-2d    %-2d",
                                   u(s.lagDepth), u(s.depth), cases[i].hotWire,
                                   cases[i].chromatograph, u(s.day), u(s.hour), u(s.minute),
                                   u(s.second), static_cast<int>(s.step)) +
                        "\n";
    }
    EXPECT_EQ(text, expectedText);
}

TEST(ChartListing, AnEmptyDayListsNothingAndSavesTheHeading)
{
    EXPECT_TRUE(ChartListingLines({}).empty());
    EXPECT_EQ(ChartDataText({}), std::string(kChartListingHeading) + "\n ");
}

} // namespace

// The chart data listing and "chartdata.txt". A full day is 43,200 lines, so the columns are
// laid out by hand with the bytes printf's "%-5d" would give. The 16-bit fields of the sample
// are read as unsigned, so depths past 32,767 ft list as they are.
#include "gasmon/setup/ChartListing.h"

#include <charconv>
#include <cstdint>
#include <string_view>

#include "wellfile/records/StoredNumber.h"

namespace {

// The index column has six blanks before it in the listing and four in the file.
constexpr std::string_view kListedIndexGap = "      ";
constexpr std::string_view kFiledIndexGap = "    ";
constexpr std::size_t kChartLineLength = 64;

// printf's "%-<width>d": the number, then blanks up to the width.
void AppendLeftJustified(std::string& out, int32_t value, std::size_t width)
{
    char digits[12];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
    const auto length = static_cast<std::size_t>(end - digits);
    out.append(digits, length);
    if (length < width)
        out.append(width - length, ' ');
}

int32_t Unsigned(int16_t field)
{
    return static_cast<uint16_t>(field);
}

// "%-5d    %-5d   %-5d  %-5d %-2d  %-2d   %-2d   %-2d<gap>%-2d"
void AppendChartLine(std::string& out, const CHARTSAMPLE& stored, std::string_view indexGap)
{
    const CHARTSAMPLE s = stored;
    AppendLeftJustified(out, Unsigned(s.lagDepth), 5);
    out += "    ";
    AppendLeftJustified(out, Unsigned(s.depth), 5);
    out += "   ";
    AppendLeftJustified(out, Whole(s.hotWire), 5);
    out += "  ";
    AppendLeftJustified(out, Whole(s.chromatograph), 5);
    out += ' ';
    AppendLeftJustified(out, Unsigned(s.day), 2);
    out += "  ";
    AppendLeftJustified(out, Unsigned(s.hour), 2);
    out += "   ";
    AppendLeftJustified(out, Unsigned(s.minute), 2);
    out += "   ";
    AppendLeftJustified(out, Unsigned(s.second), 2);
    out += indexGap;
    AppendLeftJustified(out, s.step, 2);
}

} // namespace

std::vector<std::string> ChartListingLines(std::span<const CHARTSAMPLE> samples)
{
    std::vector<std::string> lines;
    lines.reserve(samples.size());
    for (auto it = samples.rbegin(); it != samples.rend(); ++it) {
        std::string line;
        line.reserve(kChartLineLength);
        AppendChartLine(line, *it, kListedIndexGap);
        lines.push_back(std::move(line));
    }
    return lines;
}

std::string ChartDataText(std::span<const CHARTSAMPLE> samples)
{
    std::string text = kChartListingHeading;
    text += "\n ";
    text.reserve(text.size() + samples.size() * kChartLineLength);
    for (const CHARTSAMPLE& sample : samples) {
        AppendChartLine(text, sample, kFiledIndexGap);
        text += '\n';
    }
    return text;
}

// The lines, sections and data section of a LAS text, and the number conversion its readers share.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

#include "curves/TextFieldParsers.h"
#include "las/reading/LasReading.h"
#include "platform/sys/NoCase.h"

namespace {

constexpr std::string_view kLineBreaks = "\r\n";
constexpr std::string_view kDataSection = "~A";
// Between the reversed data lines, as the importers of reversed files expect them.
constexpr std::string_view kReversedLineEnd = "\n\r";

} // namespace

double LasTextNumber(std::string_view text)
{
    // One field with no bounds: the column reader's number conversion, exponents included.
    return ParseColumnValue(text, 1, 0, std::numeric_limits<double>::lowest());
}

float LasTextFloat(std::string_view text)
{
    const double value = LasTextNumber(text);
    return std::fabs(value) <= FLT_MAX ? static_cast<float>(value) : 0.0f;
}

std::vector<std::string_view> LasLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t at = text.find_first_not_of(kLineBreaks);
    while (at != std::string_view::npos) {
        const std::size_t end = std::min(text.find_first_of(kLineBreaks, at), text.size());
        lines.push_back(text.substr(at, end - at));
        at = text.find_first_not_of(kLineBreaks, end);
    }
    return lines;
}

bool IsLasComment(std::string_view line) { return line.starts_with('#'); }

bool IsLasSection(std::string_view line, std::string_view mark)
{
    return sys::StartsWithNoCase(line, mark);
}

std::vector<std::string_view> LasDataLines(std::string_view text)
{
    return LasDataSection(text).value_or(std::vector<std::string_view>());
}

std::optional<std::vector<std::string_view>> LasDataSection(std::string_view text)
{
    const std::vector<std::string_view> lines = LasLines(text);
    auto at = lines.begin();
    while (at != lines.end() && !IsLasSection(*at, kDataSection))
        ++at;
    if (at == lines.end())
        return std::nullopt;
    ++at;
    while (at != lines.end() && IsLasComment(*at))
        ++at;
    std::vector<std::string_view> data;
    for (; at != lines.end() && !IsLasSection(*at, kDataSection); ++at)
        data.push_back(*at);
    return data;
}

int ReverseLasDataLines(std::string_view text, std::string& out)
{
    const std::vector<std::string_view> lines = LasDataLines(text);
    out.clear();
    if (lines.empty())
        return 0;
    out.reserve(text.size() + kReversedLineEnd.size() * lines.size());
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        out += *line;
        out += kReversedLineEnd;
    }
    return 1;
}

bool ListedDeepestFirst(const LASHEADER& header)
{
    return header.startDepth > header.stopDepth || header.depthStep < 0;
}

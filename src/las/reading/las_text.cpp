// The lines, sections and data section of a LAS text, and the number conversion its readers share.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>
#include <span>

#include "common/TextFieldParsers.h"
#include "las/reading/LasReading.h"
#include "platform/sys/NoCase.h"

namespace {

constexpr std::string_view kBlanks = " \t";
// What a text holding no line at all consists of.
constexpr std::string_view kLineBreaksAndBlanks = "\r\n \t";
// Editors on Windows put this in front of a text saved as UTF-8; it is no part of the first line.
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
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
    if (text.starts_with(kUtf8ByteOrderMark))
        text.remove_prefix(kUtf8ByteOrderMark.size());
    std::vector<std::string_view> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] == '\r' || text[at] == '\n') {
            ++at;
            continue;
        }
        // A line ends at either break: the carriage return is looked for only up to the next
        // line feed, so a file without them is not searched to its end for every line.
        const std::size_t feed = std::min(text.find('\n', at), text.size());
        const std::size_t end = std::min(text.substr(0, feed).find('\r', at), feed);
        const std::string_view line = text.substr(at, end - at);
        // A line of blanks is as empty as no line: counted as a row it would shift the rest.
        if (line.find_first_not_of(kBlanks) != std::string_view::npos)
            lines.push_back(line);
        at = end;
    }
    return lines;
}

bool HasLasLines(std::string_view text)
{
    if (text.starts_with(kUtf8ByteOrderMark))
        text.remove_prefix(kUtf8ByteOrderMark.size());
    return text.find_first_not_of(kLineBreaksAndBlanks) != std::string_view::npos;
}

bool IsLasComment(std::string_view line) { return line.starts_with('#'); }

bool IsLasSection(std::string_view line, std::string_view mark)
{
    return sys::StartsWithNoCase(line, mark);
}

bool IsLasCurveSectionLine(std::string_view line)
{
    return IsLasSection(line, "~C") || sys::EqualsNoCase(line, "~LOG_Definition");
}

std::size_t LasValueCount(std::string_view line)
{
    std::vector<std::string_view> fields;
    SplitColumnFields(line, fields);
    return fields.size();
}

namespace {

// The curve lines of the first curve section, comments left out; 0 without one.
std::size_t CurveLineCount(std::span<const std::string_view> lines)
{
    auto at = std::find_if(lines.begin(), lines.end(), IsLasCurveSectionLine);
    if (at == lines.end())
        return 0;
    std::size_t count = 0;
    for (++at; at != lines.end() && !IsLasSection(*at, "~"); ++at)
        count += IsLasComment(*at) ? 0 : 1;
    return count;
}

// Every line of the data section, a last row cut short included.
std::optional<std::vector<std::string_view>> DataSectionLines(
    std::span<const std::string_view> lines)
{
    auto at = lines.begin();
    while (at != lines.end() && !IsLasSection(*at, kDataSection))
        ++at;
    if (at == lines.end())
        return std::nullopt;
    ++at;
    while (at != lines.end() && IsLasComment(*at))
        ++at;
    const auto end = std::find_if(at, lines.end(), [](std::string_view line) {
        return IsLasSection(line, kDataSection);
    });
    return std::vector<std::string_view>(at, end);
}

// A file cut off inside its last row leaves that row with fewer values than the row above it
// (or, alone, than the curve section lists).
bool EndsInsideARow(std::span<const std::string_view> data, std::size_t curves)
{
    if (data.empty() || IsLasComment(data.back()))
        return false;
    std::size_t expected = curves;
    for (auto row = data.rbegin() + 1; row != data.rend(); ++row) {
        if (!IsLasComment(*row)) {
            expected = LasValueCount(*row);
            break;
        }
    }
    return LasValueCount(data.back()) < expected;
}

// The depth a data row begins with; none for a comment or a row whose first field, as the
// column readers split it, holds no digit. Read without splitting the row: every row of an
// import passes here.
std::optional<double> RowDepth(std::string_view row)
{
    if (IsLasComment(row))
        return std::nullopt;
    std::size_t at = 0;
    while (at < row.size() && (row[at] == ' ' || row[at] == '\t'))
        ++at;
    std::size_t end = at;
    bool digit = false;
    for (; end < row.size() && row[end] != ' ' && row[end] != '\t' && row[end] != ','; ++end)
        digit = digit || (row[end] >= '0' && row[end] <= '9');
    if (!digit)
        return std::nullopt;
    return ColumnFieldNumber(row.substr(at, end - at)).value_or(0.0);
}

} // namespace

std::vector<std::string_view> LasDataLines(std::string_view text)
{
    return LasDataSection(text).value_or(std::vector<std::string_view>());
}

std::size_t DropRepeatedDepths(std::vector<std::string_view>& data)
{
    std::optional<double> previous;
    const auto repeated = std::remove_if(data.begin(), data.end(), [&](std::string_view row) {
        const std::optional<double> depth = RowDepth(row);
        if (!depth)
            return false;
        const bool repeats = previous == depth;
        previous = depth;
        return repeats;
    });
    const auto count = static_cast<std::size_t>(data.end() - repeated);
    data.erase(repeated, data.end());
    return count;
}

std::optional<std::vector<std::string_view>> LasDataSection(std::string_view text)
{
    const std::vector<std::string_view> lines = LasLines(text);
    std::optional<std::vector<std::string_view>> data = DataSectionLines(lines);
    // Only whole rows are data: the values of a row cut short would fill the wrong columns.
    if (data && EndsInsideARow(*data, CurveLineCount(lines)))
        data->pop_back();
    return data;
}

LasRowsCheck CheckLasDataRows(std::string_view text)
{
    const std::vector<std::string_view> lines = LasLines(text);
    LasRowsCheck check;
    check.curves = CurveLineCount(lines);
    const std::vector<std::string_view> data = DataSectionLines(lines).value_or(
        std::vector<std::string_view>());
    if (check.curves > 0) {
        for (const std::string_view row : data) {
            if (IsLasComment(row))
                continue;
            const std::size_t values = LasValueCount(row);
            if (values > check.curves) {
                check.widerRow = row;
                check.widerRowValues = values;
                break;
            }
        }
    }
    if (EndsInsideARow(data, check.curves))
        check.cutOffRow = data.back();
    return check;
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

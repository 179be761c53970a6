// The column reader of the text imports (drilling rates, horizontal targets) and their lines.
#include "las/LasHost.h"
#include "las/text/TextLines.h"

#include "common/TextFieldParsers.h"
#include "wellfile/records/StoredNumber.h"

namespace {

constexpr std::string_view kColumnBlanks = " \t";

bool ColumnStartsWithDigit(std::string_view field)
{
    return !field.empty() && field.front() >= '0' && field.front() <= '9';
}

// A field's number as a float can hold it; no number, or one beyond a float, is 0.
double ColumnFloatValue(std::string_view field)
{
    return FloatValueOr(ColumnFieldNumber(field).value_or(0.0), 0.0);
}

// The field that starts at `at`: up to the next blank or tab, however long.
std::string_view ColumnFieldAt(std::string_view line, std::size_t at)
{
    const std::size_t end = std::min(line.find_first_of(kColumnBlanks, at), line.size());
    return line.substr(at, end - at);
}

std::size_t SkipColumnBlanks(std::string_view line, std::size_t at)
{
    return std::min(line.find_first_not_of(kColumnBlanks, at), line.size());
}

} // namespace

std::vector<std::string_view> NonEmptyTextLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = std::min(text.find_first_of("\r\n", at), text.size());
        if (end > at)
            lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

float LasHost::ReadColumnValue(std::string_view line, int column, float /*upper*/, float lower)
{
    // Only blanks and tabs part the fields: a comma belongs to its number.
    std::size_t at = SkipColumnBlanks(line, 0);
    if (column <= 0) {
        // A depth column starts with a digit, or the line has no depth.
        const std::string_view field = ColumnFieldAt(line, at);
        return ColumnStartsWithDigit(field) ? static_cast<float>(ColumnFloatValue(field)) : 0.0f;
    }
    for (int skipped = 0; skipped < column && at < line.size(); ++skipped)
        at = SkipColumnBlanks(line, at + ColumnFieldAt(line, at).size());
    const double value = ColumnFloatValue(ColumnFieldAt(line, at));
    return value < lower ? 0.0f : static_cast<float>(value);
}

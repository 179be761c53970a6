#include "curves/TextFieldParsers.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

constexpr std::string_view kFieldSeparators = " \t,";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }


// Leading blanks and tabs come before the first field; a leading comma ends an empty one.
std::size_t FirstFieldStart(std::string_view line)
{
    return std::min(line.find_first_not_of(" \t"), line.size());
}

std::size_t FieldEnd(std::string_view line, std::size_t at)
{
    return std::min(line.find_first_of(kFieldSeparators, at), line.size());
}

std::size_t NextFieldStart(std::string_view line, std::size_t end)
{
    return std::min(line.find_first_not_of(kFieldSeparators, end), line.size());
}

} // namespace

double ParseFirstNumber(std::string_view text)
{
    double value = 0;
    bool inDigits = false;
    for (const char c : text) {
        if (IsDigit(c)) {
            value = value * 10 + (c - '0');
            inDigits = true;
        } else if (inDigits) {
            break;
        }
    }
    return value;
}

double ParseColumnValue(std::string_view line, int n, double maximum, double minimum)
{
    std::size_t at = FirstFieldStart(line);
    for (int field = 1; field < n && at < line.size(); ++field)
        at = NextFieldStart(line, FieldEnd(line, at));
    return ColumnFieldValue(line.substr(at, FieldEnd(line, at) - at), maximum, minimum);
}

void SplitColumnFields(std::string_view line, std::vector<std::string_view>& fields)
{
    fields.clear();
    for (std::size_t at = FirstFieldStart(line); at < line.size();) {
        const std::size_t end = FieldEnd(line, at);
        fields.push_back(line.substr(at, end - at));
        at = NextFieldStart(line, end);
    }
}

std::optional<double> ColumnFieldNumber(std::string_view field)
{
    // As much of a decimal number as the field begins with ("12abc" is 12).
    if (!field.empty() && field.front() == '+')
        field.remove_prefix(1);
    double value = 0;
    const auto result = std::from_chars(field.data(), field.data() + field.size(), value);
    if (result.ec != std::errc() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

double ColumnFieldValue(std::string_view field, double maximum, double minimum)
{
    const double value = ColumnFieldNumber(field).value_or(0.0);
    if (value < minimum)
        return 0;
    if (maximum > 0 && value > maximum)
        return 0;
    return value;
}

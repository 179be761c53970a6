#include "curves/TextFieldParsers.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Fields are separated by blanks, tabs and commas. Tested character by character: the scans run
// over every byte of a data section, where a search for any of a set of characters costs a call
// per byte.
bool IsFieldSeparator(char c) { return c == ' ' || c == '\t' || c == ','; }

// Leading blanks and tabs come before the first field; a leading comma ends an empty one.
std::size_t FirstFieldStart(std::string_view line)
{
    std::size_t at = 0;
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t'))
        ++at;
    return at;
}

std::size_t FieldEnd(std::string_view line, std::size_t at)
{
    while (at < line.size() && !IsFieldSeparator(line[at]))
        ++at;
    return at;
}

std::size_t NextFieldStart(std::string_view line, std::size_t end)
{
    while (end < line.size() && IsFieldSeparator(line[end]))
        ++end;
    return end;
}

struct ReadNumber {
    std::optional<double> number;
    const char* end; // just after the number read; the text's start when there is none
};

// As much of a decimal number as the text begins with ("12abc" is 12). No separator can be part
// of a number, so a field's number reads the same from the whole rest of its line.
ReadNumber LeadingNumber(const char* begin, const char* end)
{
    const char* at = begin;
    if (at < end && *at == '+')
        ++at;
    double value = 0;
    const auto result = std::from_chars(at, end, value);
    if (result.ec != std::errc())
        return {std::nullopt, begin};
    if (!std::isfinite(value))
        return {std::nullopt, result.ptr};
    return {value, result.ptr};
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
    ColumnFieldCursor cursor(line);
    for (std::string_view field; cursor.Next(field);)
        fields.push_back(field);
}

ColumnFieldCursor::ColumnFieldCursor(std::string_view line)
    : line_(line), at_(FirstFieldStart(line))
{
}

bool ColumnFieldCursor::Next(std::string_view& field)
{
    if (at_ >= line_.size())
        return false;
    const std::size_t end = FieldEnd(line_, at_);
    field = line_.substr(at_, end - at_);
    at_ = NextFieldStart(line_, end);
    return true;
}

bool ColumnFieldCursor::NextNumber(std::optional<double>& number)
{
    if (at_ >= line_.size())
        return false;
    const ReadNumber read = LeadingNumber(line_.data() + at_, line_.data() + line_.size());
    number = read.number;
    // The field goes on past its number only when more than a number was written in it.
    at_ = NextFieldStart(line_, FieldEnd(line_, static_cast<std::size_t>(read.end - line_.data())));
    return true;
}

std::optional<double> ColumnFieldNumber(std::string_view field)
{
    return LeadingNumber(field.data(), field.data() + field.size()).number;
}

double ColumnFieldValue(std::string_view field, double maximum, double minimum)
{
    return BoundedFieldValue(ColumnFieldNumber(field), maximum, minimum);
}

double BoundedFieldValue(std::optional<double> number, double maximum, double minimum)
{
    const double value = number.value_or(0.0);
    if (value < minimum)
        return 0;
    if (maximum > 0 && value > maximum)
        return 0;
    return value;
}

#include "common/TextFieldParsers.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstddef>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Fields are separated by blanks, tabs and commas. Tested character by character: the scans run
// over every byte of a data section, where a search for any of a set of characters costs a call
// per byte.
bool IsColumnSeparator(char c) { return c == ' ' || c == '\t' || c == ','; }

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
    while (at < line.size() && !IsColumnSeparator(line[at]))
        ++at;
    return at;
}

std::size_t NextFieldStart(std::string_view line, std::size_t end)
{
    while (end < line.size() && IsColumnSeparator(line[end]))
        ++end;
    return end;
}

struct FieldNumberRead {
    std::optional<double> number;
    const char* end; // just after the number read; the text's start when there is none
};

// As much of a decimal number as the text begins with ("12abc" is 12). No separator can be part
// of a number, so a field's number reads the same from the whole rest of its line.
FieldNumberRead LeadingFieldNumber(const char* begin, const char* end)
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

// The digits after the point of a number's text; -1 for the exponent form, whose precision is
// no count of decimals. Read from the number's end: only its decimals are passed over.
int8_t WrittenDecimals(const char* begin, const char* end)
{
    const char* at = end;
    while (at > begin && at[-1] >= '0' && at[-1] <= '9')
        --at;
    if (at == begin)
        return 0;
    const char before = at[-1];
    if (before == '.')
        return static_cast<int8_t>(std::min<std::ptrdiff_t>(end - at, INT8_MAX));
    // A sign after the start belongs to an exponent; so does the exponent's letter.
    if (before == 'e' || before == 'E' || at - 1 > begin)
        return -1;
    return 0;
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

void ReadColumnNumbers(std::string_view line, std::span<const int32_t> slotOfField, double none,
                       double* out)
{
    std::size_t at = FirstFieldStart(line);
    for (std::size_t field = 1; field < slotOfField.size() && at < line.size(); ++field) {
        std::size_t end = at;
        if (const int32_t slot = slotOfField[field]; slot >= 0) {
            const FieldNumberRead read =
                LeadingFieldNumber(line.data() + at, line.data() + line.size());
            out[slot] = read.number.value_or(none);
            // The field goes on past its number only when more than a number was written in it.
            end = static_cast<std::size_t>(read.end - line.data());
        }
        at = NextFieldStart(line, FieldEnd(line, end));
    }
}

int FieldNumberDecimals(std::string_view line, int n)
{
    std::size_t at = FirstFieldStart(line);
    for (int field = 1; field < n && at < line.size(); ++field)
        at = NextFieldStart(line, FieldEnd(line, at));
    const FieldNumberRead read = LeadingFieldNumber(line.data() + at, line.data() + line.size());
    return read.number ? WrittenDecimals(line.data() + at, read.end) : -1;
}

std::optional<double> ColumnFieldNumber(std::string_view field)
{
    return LeadingFieldNumber(field.data(), field.data() + field.size()).number;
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

// The field and number parsers shared by the export readers of the gas monitor and the result
// file readers of the WITS link.
#include "gasmon/feeds/ResultNumbers.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "wellfile/records/StoredNumber.h"

namespace {

// Cuts text into fields and converts them, giving 0 for whatever is missing, unreadable or out of
// range, so a caller cannot tell these from a real zero. NthField finds the field and FieldNumber
// converts it; GetNthNumber and GetNthValue differ in the leading separators they skip and in how
// they treat max. LinesAfterRunLine matches "RUN" in capitals only, so its text must go through
// UpperCased first.
bool IsFieldSeparator(char c)
{
    return c == ' ' || c == '\t' || c == ',';
}

// The n-th field after skipping the leading separators that skipLeading accepts.
std::string_view NthField(std::string_view text, int n, bool (*skipLeading)(char))
{
    std::size_t at = 0;
    while (at < text.size() && skipLeading(text[at]))
        ++at;
    for (int field = 1;; ++field) {
        const std::size_t start = at;
        while (at < text.size() && !IsFieldSeparator(text[at]))
            ++at;
        if (field >= n)
            return text.substr(start, at - start);
        // A run of separators counts as one, so only the first field can be empty.
        while (at < text.size() && IsFieldSeparator(text[at]))
            ++at;
        if (at >= text.size())
            return {};
    }
}

// A field that holds no number a float can keep ("nan", "inf", 1e999, a run of 50 digits) reads 0.
float FieldNumber(std::string_view field)
{
    // strtod needs a terminating null, which a view into a longer line does not have.
    const std::string terminated(field);
    return static_cast<float>(FloatValueOr(std::strtod(terminated.c_str(), nullptr), 0));
}

bool IsBlankOrTab(char c)
{
    return c == ' ' || c == '\t';
}

} // namespace

float GetNthNumber(std::string_view text, int n, float max, float min)
{
    const float value = FieldNumber(NthField(text, n, IsFieldSeparator));
    return value < min || value > max ? 0.0f : value;
}

float GetNthValue(std::string_view text, int n, float max, float min)
{
    const float value = FieldNumber(NthField(text, n, IsBlankOrTab));
    // A max of 0 or less switches the upper limit off.
    if (value < min || (max > 0 && value > max))
        return 0.0f;
    return value;
}

float GetDigitsValue(std::string_view text)
{
    const auto first = std::find_if(text.begin(), text.end(),
                                    [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    const auto end = std::find_if(first, text.end(),
                                  [](char c) { return !std::isdigit(static_cast<unsigned char>(c)); });
    // Without a digit, first is the end of the text and must not be dereferenced below.
    if (first == end)
        return 0.0f;
    const float value =
        FieldNumber(std::string_view(&*first, static_cast<std::size_t>(end - first))) * 0.0001f;
    // The limit applies after scaling: "12500" gives 1.25, and a sign before the digits is
    // ignored.
    return value > kLargestResultValue ? 0.0f : value;
}

std::string UpperCased(std::string_view text)
{
    std::string upper(text);
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

std::vector<std::string> LinesAfterRunLine(const std::string& upperText)
{
    std::vector<std::string> lines;
    const std::size_t run = upperText.find("RUN");
    if (run == std::string::npos)
        return lines;
    std::size_t at = upperText.find_first_of("\r\n", run);
    while (at != std::string::npos) {
        // Skipping the whole run of line ends drops empty lines and treats a CR LF pair as one
        // break.
        at = upperText.find_first_not_of("\r\n", at);
        if (at == std::string::npos)
            break;
        const std::size_t end = upperText.find_first_of("\r\n", at);
        lines.push_back(upperText.substr(at, end == std::string::npos ? end : end - at));
        at = end;
    }
    return lines;
}

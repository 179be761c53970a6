/*
 * Each reader parses with strtod or strtoll, then bounds the result before narrowing it, because
 * converting an out-of-range floating value is undefined.
 */
#include "common/TypedNumbers.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

double LeadingTypedNumber(std::string_view text)
{
    // The C parser needs a terminating null, which a string_view does not promise.
    const std::string terminated(text);
    const double value = std::strtod(terminated.c_str(), nullptr);
    return std::isfinite(value) ? value : 0.0;
}

// NaN would pass both comparisons, so callers must hand in a number.
int32_t HeldInInt32(double value)
{
    constexpr double lowest = std::numeric_limits<int32_t>::min();
    constexpr double highest = std::numeric_limits<int32_t>::max();
    if (value <= lowest)
        return std::numeric_limits<int32_t>::min();
    if (value >= highest)
        return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(value);
}

} // namespace

int32_t TypedInteger(std::string_view text)
{
    const std::string terminated(text);
    // Stops at a point or exponent: "1e3" gives 1 here but 1000 from TypedTruncatedNumber.
    // Overflow saturates, and HeldInInt32 then narrows it.
    const long long value = std::strtoll(terminated.c_str(), nullptr, 10);
    return HeldInInt32(static_cast<double>(value));
}

double TypedNumber(std::string_view text)
{
    return LeadingTypedNumber(text);
}

int32_t TypedTruncatedNumber(std::string_view text)
{
    return HeldInInt32(std::trunc(LeadingTypedNumber(text)));
}

float TypedFloat(std::string_view text)
{
    const double value = LeadingTypedNumber(text);
    constexpr double largest = std::numeric_limits<float>::max();
    // "1e39" gives the largest float, but "1e999" is already 0 from LeadingTypedNumber.
    if (std::fabs(value) > largest)
        return value < 0 ? -std::numeric_limits<float>::max() : std::numeric_limits<float>::max();
    return static_cast<float>(value);
}

#pragma once

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

// Numbers typed into the editors' edit controls: leading blanks, an optional sign and the digits
// that follow; anything else ends the number, and no digits give 0.

// A whole number beyond 32 bits is held at the nearest end.
inline int32_t EditInteger(std::string_view text)
{
    const std::string copy(text);
    const long long value = std::strtoll(copy.c_str(), nullptr, 10);
    if (value > INT32_MAX)
        return INT32_MAX;
    if (value < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(value);
}

// A decimal number; one that is not finite counts as 0.
inline double EditNumber(std::string_view text)
{
    const std::string copy(text);
    const double value = std::strtod(copy.c_str(), nullptr);
    return std::isfinite(value) ? value : 0.0;
}

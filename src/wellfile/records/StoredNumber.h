#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

// A floating-point value read from a file becomes a whole number (truncated toward zero) only
// when it is a number that fits 32 bits: damaged files hold NaN, infinities and 1e30 as well.
inline std::optional<int32_t> StoredWhole(double value)
{
    if (!std::isfinite(value) || value <= -2147483649.0 || value >= 2147483648.0)
        return std::nullopt;
    return static_cast<int32_t>(value);
}

inline int32_t StoredWholeOr(double value, int32_t fallback)
{
    return StoredWhole(value).value_or(fallback);
}

// A measured value shown or stored as a whole number; what no whole number can hold reads 0.
inline int32_t Whole(double value)
{
    return StoredWholeOr(value, 0);
}

// A number read from outside (a feed, a result file) that a 32-bit float field can hold: NaN, the
// infinities and values beyond the float's range are no reading, and give the fallback.
inline double FloatValueOr(double value, double fallback)
{
    constexpr double largest = std::numeric_limits<float>::max();
    return std::isfinite(value) && std::fabs(value) <= largest ? value : fallback;
}

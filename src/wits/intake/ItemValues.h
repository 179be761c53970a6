// wits/intake: the WITS feed's items taken in: drilling items, depth, gas, gamma, the sample.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>

#include "wellfile/records/StoredNumber.h"

// A WITS item value as a number: as much of a decimal number as the text begins with. A value
// that no field can hold ("nan", "inf", 1e999) is no reading and reads 0, as the rig's "NAN"
// does, so it meets each item's range as 0 and never reaches a sample or the well.
inline double ItemNumber(const char* text)
{
    return FloatValueOr(std::strtod(text, nullptr), 0);
}

// A WITS item value that may not be negative: a negative one is stored as 0.
template <class T>
constexpr T NotNegative(T value)
{
    return value < 0 ? T{0} : value;
}

// A whole value for a 16-bit field of a sample: its whole part when the field holds it, else 0.
// A value wider than its field is no reading of it, never a wrapped one.
template <class Field>
Field Whole16(double value)
{
    static_assert(sizeof(Field) == 2);
    const std::optional<int32_t> whole = StoredWhole(value);
    if (!whole || *whole < std::numeric_limits<Field>::min() ||
        *whole > std::numeric_limits<Field>::max())
        return Field{0};
    return static_cast<Field>(*whole);
}

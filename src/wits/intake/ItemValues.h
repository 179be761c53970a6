// wits/intake: the WITS feed's items taken in: drilling items, depth, gas, gamma, the sample.
#pragma once

#include <cstdlib>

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

// wits/intake: the WITS feed's items taken in: drilling items, depth, gas, gamma, the sample.
#pragma once

// A WITS item value that may not be negative: a negative one is stored as 0.
template <class T>
constexpr T NotNegative(T value)
{
    return value < 0 ? T{0} : value;
}

#pragma once

#include <algorithm>
#include <initializer_list>

// True when `value` is one of the listed numbers (site profiles, gas systems).
inline bool OneOf(int value, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

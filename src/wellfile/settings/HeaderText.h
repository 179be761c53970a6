#pragma once

#include <string_view>

// Numbers typed into header texts ("3,500 ft", "25'").

// The number formed by the digits and points of the text, ignoring everything else; 0 for none.
double DigitsAndPointsValue(std::string_view text);

// The leading whole number of the text, as the C library reads it (blanks and a sign first).
int WholeNumberValue(std::string_view text);

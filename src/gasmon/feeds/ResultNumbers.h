#pragma once

#include <string>
#include <string_view>
#include <vector>

// Number parsers of the chromatograph export and analyser result lines, whose fields are
// separated by blanks, tabs or commas.

// The largest value a result or export line may give.
inline constexpr float kLargestResultValue = 1000000;

// The n-th field (from 1) as a decimal number, leading separators skipped; 0 when it lies
// below min or above max.
float GetNthNumber(std::string_view text, int n, float max, float min);
// The same, but a leading comma starts an empty first field and max holds only above 0.
float GetNthValue(std::string_view text, int n, float max, float min);
// The first run of decimal digits times 0.0001; 0 when the text holds none or it gives more than
// the largest value.
float GetDigitsValue(std::string_view text);

// A result file's text in upper case, and its lines after the line that holds "RUN" (split at
// carriage returns and line feeds, empty lines dropped); nothing when there is no "RUN".
std::string UpperCased(std::string_view text);
std::vector<std::string> LinesAfterRunLine(const std::string& upperText);

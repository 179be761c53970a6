#pragma once

#include <string_view>

// The two readers of a LAS file's text fields that the importers share. Both read numbers the
// same way whatever the locale ("1.5", never "1,5").

// The first run of decimal digits in the text, with no sign and no decimal point ("KB -12.5 ft"
// gives 12); 0 when the text holds no digit.
double ParseFirstNumber(std::string_view text);

// Field n (from 1) of a data line whose fields are separated by blanks, tabs and commas (several
// in a row count as one; leading blanks and tabs are skipped), read as a number. 0 when it is
// not a number or below the minimum, or when the maximum is above 0 and the value exceeds it.
double ParseColumnValue(std::string_view line, int n, double maximum, double minimum);

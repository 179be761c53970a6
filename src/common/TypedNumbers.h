#pragma once

#include <cstdint>
#include <string_view>

// Numbers as the user typed them into a dialog or an editor, the program's one reader of them:
// leading blanks, then as much of a number as the text holds. A text that holds no number reads
// as 0, and a number beyond the range of the result is held at its nearest end, so no typed text
// can overflow a field.
int32_t TypedInteger(std::string_view text);
// A decimal number; one that is not finite counts as 0.
double TypedNumber(std::string_view text);
// A decimal number, truncated toward zero.
int32_t TypedTruncatedNumber(std::string_view text);
float TypedFloat(std::string_view text);

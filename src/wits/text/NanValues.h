#pragma once

#include <cstddef>

// Rig systems send "NAN" (any case) for a value they do not have. Each item value that is
// exactly "nan" becomes "0" in place; codes, names and every other byte stay as received.
// Answers the new length of the zero-terminated text.
std::size_t ZeroNanValues(char* text, std::size_t length);

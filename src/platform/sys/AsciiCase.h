#pragma once

#include <span>
#include <string>
#include <string_view>

namespace sys {

// Letter case of stored texts: only the ASCII letters change, whatever the locale; other
// Windows-1252 bytes stay as they are.
std::string UpperAscii(std::string_view text);
// The same where the text stands, for the many texts of a file's records.
void UpperAsciiInPlace(std::span<char> text);
std::string LowerAscii(std::string_view text);

} // namespace sys

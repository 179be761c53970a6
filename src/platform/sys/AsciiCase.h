#pragma once

#include <string>
#include <string_view>

namespace sys {

// Letter case of stored texts: only the ASCII letters change, whatever the locale; other
// Windows-1252 bytes stay as they are.
std::string UpperAscii(std::string_view text);
std::string LowerAscii(std::string_view text);

} // namespace sys

#pragma once

#include <string>
#include <string_view>

// Letter case of stored texts: only ASCII letters change, other Windows-1252 bytes stay.
std::string UpperAscii(std::string_view text);
std::string LowerAscii(std::string_view text);

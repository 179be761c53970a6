#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace transfer {

// A file time as ctime() writes it, in local time: "Thu Jan  1 13:05:09 2026\n".
std::string CtimeText(int64_t secondsSince1970);

// The words of such a text, split at blanks, line breaks and ":": weekday, month, day, hour,
// minute, second, year.
std::vector<std::string> CtimeFields(std::string_view text);

// 1 to 12 for a month's three letters in any case, 0 for anything else.
int CtimeMonth(std::string_view field);

} // namespace transfer

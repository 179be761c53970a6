#pragma once

#include <string>
#include <string_view>

namespace gfx {

// A text that is only shown (read as FromShownText reads it) in capitals as a reader reads it:
// every letter, those of a file name in the system's UTF-8 and those of Windows-1252 alike.
// ASCII stays as it is; every other character comes back in UTF-8, which shows as that
// character. A byte that starts no UTF-8 character shows as before, in its capital.
std::string ShownInCapitals(std::string_view text);

} // namespace gfx

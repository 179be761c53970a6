#pragma once

#include <string_view>

namespace ui {

// True when a top-level window of the program, shown or hidden, has exactly this caption
// (Windows-1252). The desktop does not tell one program the windows of another.
bool TopLevelWindowExists(std::string_view caption);

} // namespace ui

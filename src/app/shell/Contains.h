#pragma once

#include <string_view>

// True when `part` occurs in `text`, letters compared as given.
inline bool Contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

#pragma once

#include <string_view>

// The marks a description line may begin with: '>' copies its block into the one-inch lines,
// '~' posts it to the horizontal view, '\' keeps it from moving the next description depth.
inline bool LineBeginsWith(std::string_view line, char mark)
{
    return !line.empty() && line.front() == mark;
}

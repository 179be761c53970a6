#pragma once

#include <cstdio>
#include <string>

// printf-style formatting into a string, for the fixed message and journal texts whose exact
// bytes ("%d %3.1f", "%2d:%02d %s") are part of what users and support read.
template <class... Args>
std::string FormatText(const char* format, Args... args)
{
    const int length = std::snprintf(nullptr, 0, format, args...);
    if (length <= 0)
        return {};
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), format, args...);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

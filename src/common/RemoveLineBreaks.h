#pragma once

#include <algorithm>
#include <string>

// Removes every carriage return and line feed of the text in place, joining the pieces between
// them in order; the joined text keeps at most 1023 characters, as its 1024-byte buffer did.
inline void RemoveLineBreaks(std::string& text)
{
    constexpr std::size_t kJoinedLimit = 1023;
    text.erase(std::remove_if(text.begin(), text.end(),
                              [](char c) { return c == '\r' || c == '\n'; }),
               text.end());
    if (text.size() > kJoinedLimit)
        text.resize(kJoinedLimit);
}

#pragma once

#include <algorithm>
#include <string>

// Removes every carriage return and line feed of the text in place, joining the pieces between
// them in order.
inline void RemoveLineBreaks(std::string& text)
{
    text.erase(std::remove_if(text.begin(), text.end(),
                              [](char c) { return c == '\r' || c == '\n'; }),
               text.end());
}

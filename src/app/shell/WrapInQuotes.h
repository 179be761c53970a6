#pragma once

#include <string>

// Encloses the text in double quotes in place, for the external programs and text fields that
// take a quoted value whole.
inline void WrapInQuotes(std::string& text)
{
    text.insert(text.begin(), '"');
    text.push_back('"');
}

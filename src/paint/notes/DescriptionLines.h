#pragma once

#include <algorithm>
#include <cctype>
#include <string_view>

// "space" (any case) holds a description line's place without being shown.
inline bool IsSpacerLine(std::string_view text)
{
    constexpr std::string_view kSpacer = "space";
    return text.size() == kSpacer.size() &&
           std::equal(text.begin(), text.end(), kSpacer.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}

#pragma once

#include <string_view>
#include <vector>

// The lines of a text file the text imports read: split at every carriage return and line feed,
// empty lines left out. The views point into the text.
std::vector<std::string_view> NonEmptyTextLines(std::string_view text);

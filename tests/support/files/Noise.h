#pragma once

#include <cstddef>
#include <random>
#include <string>

// Bytes no program wrote, the same for a seed every run: what a broken disk or a bad copy
// leaves, and what no archive packs smaller.
inline std::string Noise(std::size_t bytes, unsigned seed = 7)
{
    std::mt19937 noise(seed);
    std::string text(bytes, '\0');
    for (char& c : text)
        c = static_cast<char>(noise());
    return text;
}

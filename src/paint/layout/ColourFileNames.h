#pragma once

#include <string>
#include <string_view>

// The names of the well's colour file and line-and-fill file; the store says in which folder
// this station keeps them. The operators of the shared option keep one line-and-fill file for
// all their wells.
inline std::string WellColourName(std::string_view baseName)
{
    return std::string(baseName) + ".clr";
}

inline std::string LineFillName(std::string_view baseName, bool shared)
{
    return std::string(shared ? std::string_view("ZKVLOG") : baseName) + ".lfg";
}

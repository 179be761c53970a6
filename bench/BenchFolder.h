#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

// A fresh temporary folder for a benchmark's well, ending in '/'; a benchmark without its
// folder cannot run, so failing to make it stops the program.
inline std::string MakeBenchFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "drevano-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        std::abort();
    return pattern + "/";
}

#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

// The benchmarks' temporary folders, removed with everything in them when the program ends, so
// no run leaves files behind, whichever benchmarks it ran.
struct MadeBenchFolders {
    ~MadeBenchFolders()
    {
        for (const std::string& folder : folders)
            std::filesystem::remove_all(folder);
    }
    std::vector<std::string> folders;
};
inline MadeBenchFolders madeBenchFolders;

// A fresh temporary folder for a benchmark's well, ending in '/'; a benchmark without its
// folder cannot run, so failing to make it stops the program.
inline std::string MakeBenchFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "drevano-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        std::abort();
    madeBenchFolders.folders.push_back(pattern);
    return pattern + "/";
}

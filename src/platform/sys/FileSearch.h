#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sys {

// One entry a search found: its name in its folder as it is spelled on disk.
struct FoundFile {
    std::string name;
    bool isFolder = false;
    std::uint64_t size = 0;
    std::int64_t modified = 0; // seconds since 1970, UTC
};

// A search takes a folder and a name pattern ("/data/wells/*.dvw", "C:\Drevano\*.5??"): the
// folder is found without regard to case (CaseLookup.h) and names match the pattern as in
// NoCase.h; a name without wildcards finds that one entry in any case. Files and folders are
// both found, "." and ".." never. Results come sorted without regard to case. Each call reads
// the folder afresh and keeps no state, so searches may run inside one another and on any thread.
std::vector<FoundFile> FindFiles(std::string_view pattern);

// The names alone, in the same order.
std::vector<std::string> ListMatchingNames(std::string_view pattern);

// The first name in that order, or "" when nothing matches.
std::string FirstMatchingFile(std::string_view pattern);

std::size_t CountMatchingFiles(std::string_view pattern);

// True when a path or a pattern names at least one file or folder.
bool Exists(std::string_view pathOrPattern);

} // namespace sys

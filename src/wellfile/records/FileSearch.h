#pragma once

#include <cstddef>
#include <vector>

#include "platform/sys/FileSearch.h"

// What a search reports about one entry: its name as spelled on disk, size and write time.
using FindData = sys::FoundFile;

// A search begun by WellStore::FindFirstFile and walked on by FindNextFile. It holds the entries
// found when it began; it is invalid (false) when nothing matched. Nothing needs closing.
struct FileSearch {
    std::vector<sys::FoundFile> entries;
    std::size_t next = 0;

    explicit operator bool() const { return !entries.empty(); }
};

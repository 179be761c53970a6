#pragma once

#include <string_view>

// Copies of the open well's files that belong to the running program rather than to the store.
class WellFileCopies {
public:
    // Copies the open well's file of the extension (data folder + base name + extension) into
    // folder, a folder inside the data folder when relative, the live-update share when empty,
    // unless the copy there is larger. 0 when the copy could not be written, else 1 (also when
    // there was nothing to copy).
    virtual int CopyWellFileToFolder(std::string_view extension, std::string_view folder) = 0;

protected:
    ~WellFileCopies() = default;
};

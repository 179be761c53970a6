#pragma once

#include <string>

// Sets or clears a file's immutable attribute, which refuses every write, root's too, as a
// read-only file refuses a logger. False where the file system or the rights do not allow it.
bool SetImmutable(const std::string& path, bool on);

#pragma once

#include <string_view>

// Deletes the file, read-only or not, and answers 1; a memo file (".MEM" in any case) only with
// force, else 0 and the file stays.
int DeleteFileUnlessMemo(std::string_view path, bool force);

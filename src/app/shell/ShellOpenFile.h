#pragma once

#include <string_view>

class LogWindow;

// Opens a document with the configured opener (the desktop's by default), without waiting; true
// when the opener started.
bool ShellOpenFile(LogWindow& window, std::string_view path);

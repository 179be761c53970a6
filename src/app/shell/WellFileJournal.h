#pragma once

#include <string>
#include <string_view>

class LogWindow;

// The journal line of a well file command: its label, the well's path, the user, the current
// depth, the time and the date.
void JournalWellFileCommand(LogWindow& window, std::string_view label, const std::string& path);

#pragma once

#include <string>
#include <string_view>

class LogWindow;

// Opens a document with the configured opener (the desktop's by default), without waiting; true
// when the opener started.
bool ShellOpenFile(LogWindow& window, std::string_view path);
// Tells the logger that no opener started for a cuttings picture, the picture's path as the
// caption. The opener is the one program a picture goes to: nothing else is tried.
void SayPictureNotOpened(const std::string& path);

#pragma once

#include <string>

// How every message about a file that is there and cannot be read begins: the file, then the
// system's reason ("Permission denied"), under one caption.
inline constexpr char kUnreadableFileCaption[] = "Unreadable File";

inline std::string CannotBeReadText(const std::string& path, const std::string& reason)
{
    return path + "\ncannot be read: " + reason + ".";
}

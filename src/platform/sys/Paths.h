#pragma once

#include <string>
#include <string_view>

namespace sys {

// The one path joiner: exactly one `/` between folder and name; `\` in either becomes `/`.
// An empty folder gives the name alone.
std::string JoinPath(std::string_view folder, std::string_view name);

// A stored or composed path as this machine names it: `\` becomes `/`, and a drive path maps
// onto the folders that stand for the Windows drives: "C:\Drevano\x" (any letter case) beneath
// the program folder, other "C:\x" beneath the root folder, and "D:\x" beneath the user data
// folder's "D" folder, unless the folders key maps that letter to a volume (see Folders.h). Other paths only have their separators turned.
std::string NativePath(std::string_view path);

// The folder part of a path including its last `/` ("" for a bare name), and the part after it.
std::string FolderOf(std::string_view path);
std::string NameOf(std::string_view path);

// The first `characters` characters of a name in the system's UTF-8: a cut never splits one.
std::string FirstNameCharacters(std::string_view name, std::size_t characters);

} // namespace sys

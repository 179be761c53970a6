#pragma once

#include <string>

namespace ui {

// The name and version of the operating system as the system itself gives them (for example
// "Debian GNU/Linux 12 (bookworm)"), in Windows-1252 like every text the program shows.
std::string OperatingSystemName();

} // namespace ui

#pragma once

#include <string>
#include <string_view>

namespace sys {

// The path as it really exists on disk: the path is made native (Paths.h) and every component,
// folders and the final name, is matched without regard to case, so "wells/well.dvw" finds
// "Wells/WELL.DVW". An exact spelling wins; among several spellings of one name the first in
// case-insensitive order is taken. From the first component that does not exist on, the rest
// is kept as given, so the answer is also the right name for a file about to be created.
// Every function of this layer that takes a path passes it through here.
std::string ActualPath(std::string_view path);

} // namespace sys

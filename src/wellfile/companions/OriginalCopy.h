#pragma once

#include <string>

// Before a file of an older form is converted in place, its original bytes are kept beside it
// as path + ".old", so a wrong conversion can be undone by hand. False when no copy was made.
bool KeepOriginalCopy(const std::string& path);

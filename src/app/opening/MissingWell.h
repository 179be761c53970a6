#pragma once

#include <string>
#include <string_view>

class WellStore;

// A well file a list remembers (the start-up file, the recent wells) that is no longer where
// the list says. The logger is told it does not exist and, when Archive All moved it, which
// archive holds its files now.
std::string MissingWellText(const WellStore& store, std::string_view path);
// The recent list the store holds no longer offers the well, in the file as in the window.
void ForgetMissingWell(WellStore& store, std::string_view path);

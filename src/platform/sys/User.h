#pragma once

#include <string>

namespace sys {

// The login name of the user running the program: the password database's entry for the
// user id, else $USER, else the user id as digits.
std::string UserName();

// $HOME when it is absolute, else the password database's entry, else "/".
std::string HomeFolder();

} // namespace sys

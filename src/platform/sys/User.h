#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sys {

// The login name of the user running the program: the password database's entry for the
// user id, else $USER, else the user id as digits.
std::string UserName();

// $HOME when it is absolute, else the password database's entry, else "/".
std::string HomeFolder();

// The home folder the password database gives the user; "" for a user it does not know.
std::string HomeFolderOf(std::string_view user);

// The people of this machine, in the password database's order: accounts from user id 1000 on
// whose shell lets them log in (system and service accounts left out).
std::vector<std::string> LoginUserNames();

} // namespace sys

#include "platform/sys/User.h"

#include <cstdlib>
#include <optional>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace sys {

namespace {

struct Account {
    std::string name;
    std::string home;
};

// The reentrant lookup, because worker threads may ask too.
std::optional<Account> CurrentAccount()
{
    passwd entry{};
    passwd* found = nullptr;
    std::vector<char> buffer(16384);
    if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr)
        return std::nullopt;
    return Account{found->pw_name != nullptr ? found->pw_name : "", found->pw_dir != nullptr ? found->pw_dir : ""};
}

} // namespace

std::string UserName()
{
    if (const auto account = CurrentAccount(); account && !account->name.empty())
        return account->name;
    if (const char* user = std::getenv("USER"); user != nullptr && user[0] != '\0')
        return user;
    return std::to_string(geteuid());
}

std::string HomeFolder()
{
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/')
        return home;
    if (const auto account = CurrentAccount(); account && !account->home.empty())
        return account->home;
    return "/";
}

} // namespace sys

/*
 * Answers who runs the program, where home folders are and which accounts people log in to, from
 * the account database and the environment. UserName asks the database first, HomeFolder the
 * environment first, and both end in a value that is never empty. A failed lookup is not reported,
 * only passed over.
 */
#include "platform/sys/User.h"

#include <cstdlib>
#include <optional>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace sys {

namespace {

// Owns copies, because the looked-up entry points into a buffer that ends with the lookup; a
// missing field is empty.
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
    // Goes by the effective user. An unknown user returns 0 with found null, so both must be
    // tested.
    if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr)
        return std::nullopt;
    return Account{found->pw_name != nullptr ? found->pw_name : "", found->pw_dir != nullptr ? found->pw_dir : ""};
}

constexpr uid_t kFirstPersonUid = 1000;
constexpr uid_t kNobodyUid = 65534;

// Shells of accounts nobody logs in to.
bool LoginShell(const char* shell)
{
    // A missing shell becomes an empty path and counts as a login shell.
    const std::string_view path = shell != nullptr ? shell : "";
    return !path.ends_with("/nologin") && !path.ends_with("/false") && !path.ends_with("/sync");
}

} // namespace

std::string HomeFolderOf(std::string_view user)
{
    passwd entry{};
    passwd* found = nullptr;
    std::vector<char> buffer(16384);
    const std::string name(user);
    // An unknown user, a failed lookup and an empty name all give an empty text.
    if (name.empty() || getpwnam_r(name.c_str(), &entry, buffer.data(), buffer.size(), &found) != 0 ||
        found == nullptr || found->pw_dir == nullptr)
        return {};
    return found->pw_dir;
}

std::vector<std::string> LoginUserNames()
{
    std::vector<std::string> names;
    // Starts from the first entry. The position is shared by the whole process, so two of these
    // walks must not overlap.
    setpwent();
    while (const passwd* entry = getpwent()) {
        if (entry->pw_name != nullptr && entry->pw_uid >= kFirstPersonUid &&
            entry->pw_uid != kNobodyUid && LoginShell(entry->pw_shell))
            names.emplace_back(entry->pw_name);
    }
    endpwent();
    return names;
}

std::string UserName()
{
    if (const auto account = CurrentAccount(); account && !account->name.empty())
        return account->name;
    if (const char* user = std::getenv("USER"); user != nullptr && user[0] != '\0')
        return user;
    // With neither account name nor USER, the numeric user id serves as the name.
    return std::to_string(geteuid());
}

std::string HomeFolder()
{
    // A relative HOME is passed over, since it would depend on the current folder.
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/')
        return home;
    if (const auto account = CurrentAccount(); account && !account->home.empty())
        return account->home;
    return "/";
}

} // namespace sys

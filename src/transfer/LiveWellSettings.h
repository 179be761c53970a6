#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sys {
class RegistryFile;
}

// What an installation says about its live wells, kept in the registry file under
// "SOFTWARE\DREVANO\LIVE WELLS". Lists are separated by ";". Nobody sees a shared well by
// anything but these lists: a user name of a given form grants nothing.
struct LiveWellSettings {
    // A pair of "CLIENT CODES": a user whose name contains the keyword follows the shared
    // folders whose names contain the code.
    struct ClientCode {
        std::string keyword;
        std::string code;
    };

    std::string sharedRoot;               // "SHARED ROOT": one folder per shared well; ends in "/"
    std::vector<std::string> privilegedUsers; // "PRIVILEGED USERS": they see every shared well
    std::string privateRootUser;          // "PRIVATE ROOT USER": a privileged user with a root
    std::string privateRoot;              // "PRIVATE ROOT": of their own; ends in "/"
    std::vector<ClientCode> clientCodes;  // "CLIENT CODES": "keyword=code;keyword=code"
    std::vector<std::string> clientNames; // "CLIENT NAMES": offered by the live user setup
    // "PROFILES FOLDER": every user's profile, group-writable for those who share it; ends in
    // "/". Empty: each user keeps the own profile in the documents folder.
    std::string profilesFolder;
    // "USERS": the users the live user setup offers; empty: the password database's people.
    std::vector<std::string> users;
};

LiveWellSettings ReadLiveWellSettings(const sys::RegistryFile& registry);

// The user names one of the privileged users, in any letter case.
bool IsPrivilegedLiveUser(const LiveWellSettings& settings, std::string_view user);
// The client code of the first pair whose keyword the user name contains (letter case aside);
// "" when none does.
std::string LiveClientCode(const LiveWellSettings& settings, std::string_view user);
// The folder of shared wells the user looks in: the private root for its one user, else the
// shared root.
std::string LiveWellRoot(const LiveWellSettings& settings, std::string_view user);

// Where the profiles of the users who follow live wells are kept, and who those users are.
#include "platform/sys/AsciiCase.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/NoCase.h"
#include "platform/sys/Paths.h"
#include "platform/sys/User.h"
#include "services/Installation.h"
#include "transfer/WellTransfer.h"
#include "wellfile/records/SingleRecordFile.h"

namespace {

// Folders of a Windows users folder that belong to no person.
constexpr const char* kNoPersonWords[] = {"PUBLIC", "USERS", "DEFAULT"};

// Decides whether a name may become a profile file name. A dot or a slash anywhere rejects it, so
// "a.b" fails as well as "..", and so does an empty name.
bool NamesAPerson(std::string_view user)
{
    if (user.empty() || user.find('.') != std::string_view::npos ||
        user.find('/') != std::string_view::npos)
        return false;
    // The words are sought anywhere in the name and in any case, so "Default User" and "public2"
    // drop out too.
    const std::string upper = sys::UpperAscii(user);
    for (const char* word : kNoPersonWords)
        if (upper.find(word) != std::string::npos)
            return false;
    return true;
}

} // namespace

// The result is empty when no home folder is found, which callers test before use. They add names
// straight onto it, so it has to end in a separator.
std::string WellTransfer::UserDocumentsFolder(std::string_view user) const
{
    const Installation& installed = Installed();
    if (sys::EqualsNoCase(user, installed.UserName()))
        return installed.DocumentsFolder();
    const std::string home = sys::HomeFolderOf(user);
    return home.empty() ? std::string() : sys::JoinPath(home, "Documents/Drevano/");
}

// An empty path means the user has no profile here: LoadUserProfile then returns 0 and the setup
// dialog's WriteProfile reports a save error. The installed user's own name is accepted even where
// NamesAPerson would refuse it.
std::string WellTransfer::UserProfilePath(std::string_view user) const
{
    const Installation& installed = Installed();
    // A name that could leave the folder names no profile.
    if (!NamesAPerson(user) && !sys::EqualsNoCase(user, installed.UserName()))
        return {};
    const std::string file = std::string(user) + ".usr";
    if (!liveWells.profilesFolder.empty())
        return sys::JoinPath(liveWells.profilesFolder, file);
    // Without a shared profiles folder only the installed user's own profile can be reached.
    if (!sys::EqualsNoCase(user, installed.UserName()))
        return {};
    return sys::JoinPath(installed.DocumentsFolder(), file);
}

int WellTransfer::LoadUserProfile(std::string_view user, USERPROFILE& profile) const
{
    // Blanked before anything can fail, so a user without a path does not keep the values of the
    // profile loaded before.
    profile = USERPROFILE{};
    const std::string path = UserProfilePath(user);
    if (path.empty())
        return 0;
    if (ReadSingleRecord(path, profile))
        return 1;
    // The older private file is tried only when the shared one does not exist. A shared file that
    // is there but cannot be read gives 0, so old data does not quietly take its place.
    const Installation& installed = Installed();
    // The followed wells of the time before the shared folder are not lost.
    if (!liveWells.profilesFolder.empty() && sys::EqualsNoCase(user, installed.UserName()) &&
        !sys::Exists(path))
        return ReadSingleRecord(
                   sys::JoinPath(installed.DocumentsFolder(), std::string(user) + ".usr"), profile)
                   ? 1
                   : 0;
    return 0;
}

std::vector<std::string> WellTransfer::LiveUserNames() const
{
    std::vector<std::string> candidates;
    // The configured users win over the login names, and those are asked for only when a shared
    // profiles folder is set. The filter below runs on whichever source was taken, so the result
    // can be empty.
    if (!liveWells.users.empty())
        candidates = liveWells.users;
    else if (!liveWells.profilesFolder.empty())
        candidates = sys::LoginUserNames();
    else
        candidates = {Installed().UserName()};
    std::vector<std::string> users;
    for (const std::string& user : candidates)
        if (NamesAPerson(user))
            users.push_back(user);
    return users;
}

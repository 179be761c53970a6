/*
 * Reads the live-well part of the registry into a LiveWellSettings and answers questions about a
 * user from it. ReadLiveWellSettings does all the registry reading, through helpers that trim
 * text, split lists at semicolons and end folders with a slash. The three lookups below it work
 * only on the settings passed in, so a registry change shows once the settings are read again. A
 * missing value reads as an empty text or list, not as an error.
 */
#include "transfer/LiveWellSettings.h"

#include <algorithm>

#include "platform/sys/AsciiCase.h"
#include "platform/sys/NoCase.h"
#include "platform/sys/Paths.h"
#include "platform/sys/RegistryFile.h"

namespace {

constexpr std::string_view kLiveWellsKey = "SOFTWARE\\DREVANO\\LIVE WELLS";

std::string TrimmedLiveText(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    // Text of nothing but blanks has no first character to cut from, so it counts as empty.
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

// Splits at ";", trims each piece and drops empty ones: " A ;; B;" gives "A" and "B".
std::vector<std::string> LiveListValue(const sys::RegistryFile& registry, std::string_view name)
{
    std::vector<std::string> items;
    const std::string value = registry.GetString(kLiveWellsKey, name).value_or("");
    std::size_t from = 0;
    while (from <= value.size()) {
        // The last piece has no ";" after it. Clamping to the size keeps end + 1 from wrapping to
        // 0, which would restart the loop for ever.
        const std::size_t end = std::min(value.find(';', from), value.size());
        if (std::string item = TrimmedLiveText(std::string_view(value).substr(from, end - from));
            !item.empty())
            items.push_back(std::move(item));
        from = end + 1;
    }
    return items;
}

std::string LiveFolderValue(const sys::RegistryFile& registry, std::string_view name)
{
    std::string folder =
        sys::NativePath(TrimmedLiveText(registry.GetString(kLiveWellsKey, name).value_or("")));
    // An empty folder stays empty, meaning not set; adding the slash would turn it into the root
    // "/".
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}

} // namespace

LiveWellSettings ReadLiveWellSettings(const sys::RegistryFile& registry)
{
    LiveWellSettings settings;
    settings.sharedRoot = LiveFolderValue(registry, "SHARED ROOT");
    settings.privilegedUsers = LiveListValue(registry, "PRIVILEGED USERS");
    settings.privateRootUser =
        TrimmedLiveText(registry.GetString(kLiveWellsKey, "PRIVATE ROOT USER").value_or(""));
    settings.privateRoot = LiveFolderValue(registry, "PRIVATE ROOT");
    for (const std::string& pair : LiveListValue(registry, "CLIENT CODES")) {
        // Split at the first "=", so "AB=1=2" gives keyword "AB" and code "1=2". A pair without
        // "=" is skipped.
        const std::size_t equals = pair.find('=');
        if (equals == std::string::npos)
            continue;
        LiveWellSettings::ClientCode entry{TrimmedLiveText(pair.substr(0, equals)),
                                           TrimmedLiveText(pair.substr(equals + 1))};
        // An empty keyword would match every user, an empty code every folder.
        if (!entry.keyword.empty() && !entry.code.empty())
            settings.clientCodes.push_back(std::move(entry));
    }
    settings.clientNames = LiveListValue(registry, "CLIENT NAMES");
    settings.profilesFolder = LiveFolderValue(registry, "PROFILES FOLDER");
    settings.users = LiveListValue(registry, "USERS");
    return settings;
}

bool IsPrivilegedLiveUser(const LiveWellSettings& settings, std::string_view user)
{
    for (const std::string& name : settings.privilegedUsers)
        if (sys::EqualsNoCase(name, user))
            return true;
    return false;
}

std::string LiveClientCode(const LiveWellSettings& settings, std::string_view user)
{
    // The keyword may stand anywhere in the user name and the first match wins, so the order of
    // the registry list decides between overlapping keywords.
    for (const LiveWellSettings::ClientCode& entry : settings.clientCodes)
        if (sys::ContainsNoCase(user, entry.keyword))
            return entry.code;
    return {};
}

std::string LiveWellRoot(const LiveWellSettings& settings, std::string_view user)
{
    // The private root needs the user to be both the private root user and on the privileged list;
    // otherwise the shared root is returned, which may be empty.
    if (!settings.privateRoot.empty() && !settings.privateRootUser.empty() &&
        sys::EqualsNoCase(settings.privateRootUser, user) && IsPrivilegedLiveUser(settings, user))
        return settings.privateRoot;
    return settings.sharedRoot;
}

#include "app/shell/InstallationSettings.h"

#include <limits>
#include <string_view>

#include "platform/sys/RegistryFile.h"

namespace {

// Every installation setting lives under one key.
constexpr std::string_view kSiteKey = "SOFTWARE\\DREVANO\\SITE";
// The file-synchronisation client's names have a key of their own.
constexpr std::string_view kSyncKey = "SOFTWARE\\DREVANO\\SYNC";

bool SwitchOn(const sys::RegistryFile& registry, std::string_view name)
{
    return registry.GetInt(kSiteKey, name).value_or(0) == 1;
}

// A value that is missing or no 16-bit number keeps the default.
void ReadUint16(const sys::RegistryFile& registry, std::string_view name, uint16_t& value)
{
    const auto number = registry.GetInt(kSiteKey, name);
    if (number && *number >= 0 && *number <= std::numeric_limits<uint16_t>::max())
        value = static_cast<uint16_t>(*number);
}

} // namespace

InstallationSettings ReadInstallationSettings(const sys::RegistryFile& registry)
{
    InstallationSettings settings;
    settings.office = SwitchOn(registry, "OFFICE INSTALLATION");
    settings.developerSwitch = SwitchOn(registry, "DEVELOPER SWITCH");
    settings.remoteMonitor = SwitchOn(registry, "REMOTE MONITOR");
    ReadUint16(registry, "SITE PROFILE", settings.siteProfile);
    ReadUint16(registry, "INSTALLATION NUMBER", settings.installationNumber);
    settings.companyCode = registry.GetString(kSiteKey, "COMPANY CODE").value_or("");
    settings.companyName = registry.GetString(kSiteKey, "COMPANY NAME").value_or("");
    settings.bannerText = registry.GetString(kSiteKey, "BANNER TEXT").value_or("");
    if (auto contact = registry.GetString(kSiteKey, "SUPPORT CONTACT"); contact && !contact->empty())
        settings.supportContact = *contact;
    // An empty word would match every path and every file name: it keeps the default.
    if (auto marker = registry.GetString(kSyncKey, "SYNC MARKER"); marker && !marker->empty())
        settings.syncMarker = *marker;
    if (auto word = registry.GetString(kSyncKey, "CONFLICT WORD"); word && !word->empty())
        settings.conflictWord = *word;
    settings.liveWells = ReadLiveWellSettings(registry);
    return settings;
}

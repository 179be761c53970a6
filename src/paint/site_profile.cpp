#include "paint/LogPainter.h"

#include <cstdint>
#include <limits>
#include <string_view>

#include "platform/sys/RegistryFile.h"

namespace {

// Where an installation records its site profile in the registry file.
constexpr std::string_view kSiteKey = "SOFTWARE\\DREVANO\\SITE";
constexpr std::string_view kSiteProfileValue = "SITE PROFILE";

} // namespace

uint16_t LogPainter::ReadSiteProfile(const sys::RegistryFile& registry)
{
    const std::optional<int64_t> value = registry.GetInt(kSiteKey, kSiteProfileValue);
    if (!value || *value < 0 || *value > std::numeric_limits<uint16_t>::max())
        return kDefaultSiteProfile;
    return static_cast<uint16_t>(*value);
}

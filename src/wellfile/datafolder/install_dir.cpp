// The installation folder as the installer recorded it in the registry file.
#include "wellfile/WellStore.h"
#include "platform/sys/Folders.h"
#include "platform/sys/Paths.h"
#include "platform/sys/RegistryFile.h"

namespace {

// The value's room in the registry of the original installations, terminator included.
constexpr std::size_t kInstallDirRoom = 256;

} // namespace

int WellStore::ReadInstallDir(std::string& folder)
{
    const std::optional<std::string> value =
        sys::RegistryFile::User().GetString(sys::kInstallKey, sys::kInstallValue);
    if (!value)
        return 0;
    folder = sys::NativePath(std::string_view(*value).substr(0, kInstallDirRoom - 1));
    return 1;
}

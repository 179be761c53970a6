// The import settings file: the data folder's "default.ifg" when there is one, else the well's
// own ".ifg" beside it.
#include "las/import/ImportSettingsFile.h"

#include <cstring>

#include "las/import/IMPORTCFG.h"
#include "platform/sys/FileOps.h"
#include "wellfile/WellStore.h"

std::string ImportCfgPath(const WellStore& well)
{
    const std::string office = well.dataFolder + "default.ifg";
    return well.FileExists(office) ? office : well.dataFolder + well.wellBaseName + ".ifg";
}

int ReadImportCfg(const WellStore& well, IMPORTCFG& buffer)
{
    buffer = {};
    const std::string path = ImportCfgPath(well);
    const std::optional<std::uint64_t> size = sys::FileSize(path);
    if (!size || *size > sizeof buffer)
        return 0;
    const std::optional<std::string> bytes = sys::ReadWholeFile(path);
    if (!bytes || bytes->size() > sizeof buffer)
        return 0;
    // A shorter file fills the start; the rest stays zero.
    if (!bytes->empty())
        std::memcpy(&buffer, bytes->data(), bytes->size());
    return 1;
}

int WriteImportCfg(WellStore& well, const IMPORTCFG& buffer)
{
    if (well.wellBaseName.empty())
        return 0;
    // Replaced whole: a longer file left behind would never be read again.
    return well.SaveRecordFile(ImportCfgPath(well), buffer) ? 1 : 0;
}

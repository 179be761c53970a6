// The import settings file: the data folder's "default.ifg" when there is one, else the well's
// own ".ifg" beside it.
#include <cstring>

#include "app/LogWindow.h"
#include "las/import/IMPORTCFG.h"
#include "platform/sys/FileOps.h"

std::string LasHost::ImportCfgPath() const
{
    const LogWindow& w = win();
    const std::string office = w.dataFolder + "default.ifg";
    return w.FileExists(office) ? office : w.dataFolder + w.wellBaseName + ".ifg";
}

int LasHost::ReadImportCfg(IMPORTCFG& buffer) const
{
    buffer = {};
    const std::string path = ImportCfgPath();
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

int LasHost::WriteImportCfg(const IMPORTCFG& buffer)
{
    LogWindow& w = win();
    if (w.wellBaseName.empty())
        return 0;
    // Replaced whole: a longer file left behind would never be read again.
    return w.SaveRecordFile(ImportCfgPath(), buffer) ? 1 : 0;
}

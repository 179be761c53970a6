// The curve selection file "lasCFG.cfg" of the data folder, read and written whole.
#include "las/catalogue/LasSelectionFile.h"

#include <cstring>

#include "las/catalogue/LASCFG.h"
#include "platform/sys/FileOps.h"
#include "platform/ui/MessageHost.h"
#include "wellfile/WellStore.h"

std::string LasCfgPath(const WellStore& well) { return well.dataFolder + "lasCFG.cfg"; }

int ReadLasCfg(const WellStore& well, LASCFG& record)
{
    record.on[las_switch::kDepth] = 0;
    const std::string path = LasCfgPath(well);
    (void)sys::ClearReadOnly(path);
    const std::optional<std::string> bytes = sys::ReadWholeFile(path);
    if (!bytes)
        return 0;
    if (bytes->size() > sizeof record) {
        ui::MessageBox(path, "size error");
        return 0;
    }
    // A shorter file fills only its own length; the caller's values stand behind it.
    if (!bytes->empty())
        std::memcpy(&record, bytes->data(), bytes->size());
    return 1;
}

int WriteLasCfg(WellStore& well, const LASCFG& record)
{
    if (well.wellBaseName.empty())
        return 0;
    return well.SaveRecordFile(LasCfgPath(well), record) ? 1 : 0;
}

// The curve selection file "lasCFG.cfg" of the data folder, read and written whole.
#include <cstring>

#include "app/LogWindow.h"
#include "las/catalogue/LASCFG.h"
#include "platform/sys/FileOps.h"
#include "platform/ui/MessageHost.h"

std::string LasHost::LasCfgPath() const
{
    return win().dataFolder + "lasCFG.cfg";
}

int LasHost::ReadLasCfg(LASCFG& record) const
{
    record.on[las_switch::kDepth] = 0;
    const std::string path = LasCfgPath();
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

int LasHost::WriteLasCfg(const LASCFG& record)
{
    LogWindow& w = win();
    if (w.wellBaseName.empty())
        return 0;
    return w.SaveRecordFile(LasCfgPath(), record) ? 1 : 0;
}

// The "&Hotwire" switch: the total gas is the measured (hot-wire) total rather than the sum of
// the components. It is the one display switch the well settings keep.
#include "app/LogWindow.h"
#include "common/CommandIds.h"
#include "platform/ui/menus/MenuBar.h"

void LogWindow::CmHotwire()
{
    hotWireTotal = !hotWireTotal;
    if (menu)
        menu->Check(kCmHotwire, hotWireTotal);
    WELLSETTINGS record;
    if (!LoadWellSettings(record))
        return;
    record.hotwireDisplay = hotWireTotal ? 1 : 0;
    SaveWellSettings(record);
}

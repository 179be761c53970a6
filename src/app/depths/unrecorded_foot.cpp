// The current depth one foot past the last record: the record file cannot hold it, the well
// settings carry it from a correction to the next opening.
#include "app/LogWindow.h"

void LogWindow::StoreCurrentDepth()
{
    if (wellLock.HeldElsewhere())
        return;
    WELLSETTINGS settings;
    if (!LoadWellSettings(settings))
        return;
    settings.currentDepth = currentDepth;
    (void)SaveWellSettings(settings);
}

void LogWindow::TakeUnrecordedFoot(const WELLSETTINGS& record)
{
    if (record.currentDepth == currentDepth + 1)
        currentDepth = record.currentDepth;
}

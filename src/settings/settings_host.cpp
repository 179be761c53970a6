#include "settings/SettingsHost.h"

void SettingsHost::CmLinesAndScales()
{
    // Not yet built: runs the lines and scales setup and relays out the log.
}


// The header stamp: the last logged depth and date written into the well header while drilling.
#include "settings/SettingsHost.h"

void SettingsHost::StampHeaderDepthAndDate()
{
    // Not yet built: writes the current depth and date into the well header; nothing is written.
}

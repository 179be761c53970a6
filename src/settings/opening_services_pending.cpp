// Services the well opening calls before this subsystem builds them.
#include "app/LogWindow.h"

int SettingsHost::ReadSchemes()
{
    // Not yet built: reads the display schemes of the open well.
    return 0;
}

int SettingsHost::WriteSchemes()
{
    // Not yet built: writes the display schemes of the open well.
    return 0;
}

void SettingsHost::ApplyScheme(int, bool)
{
    // Not yet built: sets the track switches of a display scheme.
}

std::string SettingsHost::SchemeName(int) const
{
    // Not yet built: answers the name of a display scheme of the scheme file.
    return {};
}

int SettingsHost::RepairScheme(int)
{
    // Not yet built: replaces an empty display scheme with the defaults and writes the file.
    return 0;
}

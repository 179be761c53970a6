// Services the well opening calls before this subsystem builds them.
#include "app/LogWindow.h"

float LasHost::ReadKbElevation(const std::string&)
{
    // Not yet built: reads the kelly-bushing elevation from a well's header.
    return 0;
}

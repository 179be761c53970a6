// The custom LAS 2.0 file: the curves of the user's selection.
#include "las/LasHost.h"

bool LasHost::WriteCustomLas(int32_t, int32_t, int, int)
{
    // Not yet built: writes the custom LAS 2.0 file of a depth interval into "mudloglas".
    return false;
}

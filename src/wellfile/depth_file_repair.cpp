#include "wellfile/WellStore.h"

int WellStore::LoadAndRepairDepthFile()
{
    // Not yet built: loads, repairs and rewrites every record of the main record file.
    return 0;
}

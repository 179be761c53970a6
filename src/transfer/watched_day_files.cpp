#include "transfer/WellTransfer.h"

int WellTransfer::HasWatchedFileChanged(const std::string&)
{
    // Not yet built: compares the watched chart day file's last-write time with the remembered one.
    return 0;
}

void WellTransfer::ReloadChartFileIfChanged()
{
    // Not yet built: rereads the WITS chart's watched day file when its last-write time changed.
}

#include "transfer/WellTransfer.h"

int WellTransfer::HasWatchedFileChanged(const std::string&)
{
    // Not yet built: compares the watched chart day file's last-write time with the remembered one.
    return 0;
}

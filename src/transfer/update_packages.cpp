// Update packages for the remote office, built by the depth step before transfer is built.
#include "transfer/WellTransfer.h"

int WellTransfer::BuildUpdatePackage(int)
{
    // Not yet built: stages the last feet as a package and starts the package copy thread.
    return 0;
}

// The print setup dialog that fills the options of a log print run.
#include "print/PrintHost.h"

bool PrintHost::RunPrintSetup(PRINTOPTIONS&)
{
    // Not yet built: runs the print setup dialog on the options; answers Cancel.
    return false;
}

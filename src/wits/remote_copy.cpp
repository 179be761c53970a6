// The remote copy of the staged WITS samples, until its thread is built.
#include "wits/Wits.h"

void Wits::EndRemoteCopy()
{
    // Not yet built: ends the remote-copy thread when one runs.
}

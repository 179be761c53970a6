// The remote copy of the staged WITS samples, until its thread is built.
#include "wits/Wits.h"

void Wits::EndRemoteCopy()
{
    // Not yet built: ends the remote-copy thread when one runs.
}

void Wits::StartRemoteCopy()
{
    // Not yet built: starts the thread that copies the staged samples to the remote folder.
}

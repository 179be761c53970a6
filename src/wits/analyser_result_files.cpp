// The analyser result files on the WITS link, until they are built.
#include "wits/Wits.h"

void Wits::ReadResultFiles()
{
    // Not yet built: reads the analyser's result files and refreshes the analyser readout.
}

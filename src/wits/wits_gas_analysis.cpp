// The gas analysis of the WITS link's components.
#include "wits/Wits.h"

void Wits::CompleteWitsAnalysis()
{
    // Not yet built: computes the component fractions, the outgoing values and the readout of
    // the latest components.
}

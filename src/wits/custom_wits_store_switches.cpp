// The custom WITS link's switches that the WITS link's lagged-gas store reads.
#include "wits/CUSTWITS.h"

bool CUSTWITS::ArmEnabled() const
{
    // Not yet built: "ARM Enabled" of the custom link's settings, copied at its start.
    return false;
}

bool CUSTWITS::TakesLaggedGasRecord() const
{
    // Not yet built: neither of the custom link's lagged-store switches is set.
    return false;
}

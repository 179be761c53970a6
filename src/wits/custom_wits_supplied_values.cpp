// The values the custom WITS link feeds in place of the WITS link.
#include "wits/CUSTWITS.h"

bool CUSTWITS::SuppliesGasItems() const
{
    // Not yet built: whether the custom link's own items give item 0133 and the further gases.
    return false;
}

// The custom WITS link's outgoing block of each tick.
#include "wits/CUSTWITS.h"

int CUSTWITS::BuildOutgoingBlock(std::string&)
{
    // Not yet built: builds the tick's block, relay text or memo records of the link's role.
    return 1;
}

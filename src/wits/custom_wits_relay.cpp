// The custom WITS link's relay input, until the custom link is built.
#include "wits/CUSTWITS.h"

void CUSTWITS::TakeRelayedText(std::string_view)
{
    // Not yet built: copies the WITS link's reply into the custom link's input.
}

// The stop side of the WITS links, called by drilling mode before the links are built.
#include "wits/CUSTWITS.h"
#include "wits/TGAWITS.h"
#include "wits/Wits.h"

void Wits::Close()
{
    // Not yet built: kills timer 4, closes the connection and ends the link's threads.
}

void CUSTWITS::Stop()
{
    // Not yet built: kills timer 8, closes the connection and the analyser link.
}

void TGAWITS::Close()
{
    // Not yet built: kills timer 12 and closes the connection.
}

#include "wits/CUSTWITS.h"
#include "wits/TGAWITS.h"
#include "wits/Wits.h"
#include "wits/WitsLinks.h"

Wits::Wits(LogWindow& owner) : owner_(owner) {}

void Wits::Tick()
{
    // Not yet built: serves the WITS link every period of timer 4.
}

void CUSTWITS::Tick()
{
    // Not yet built: serves the custom WITS link every period of timer 8.
}

void TGAWITS::Tick()
{
    // Not yet built: serves the total-gas analyser link every period of timer 12.
}

void WitsLinks::CmWitsMonitor()
{
    // Not yet built: opens or closes the WITS link.
}

void WitsLinks::CmCustomWits()
{
    // Not yet built: starts or stops the custom WITS link.
}

void WitsLinks::EvWitsData(std::uintptr_t, std::intptr_t)
{
    // Not yet built: hands a WITS serial reply to the WITS link's receive routine.
}

void WitsLinks::EvCustomWitsData(std::uintptr_t, std::intptr_t)
{
    // Not yet built: hands a reply to the custom WITS link's receive routine.
}

void WitsLinks::EvTgaWitsData(std::uintptr_t, std::intptr_t)
{
    // Not yet built: hands a reply to the total-gas analyser link's receive routine.
}

int WitsLinks::DeleteOldWitsTextFiles()
{
    // Not yet built: deletes the WITS text files older than yesterday from the data folder.
    return 0;
}

void WitsLinks::RestartWitsLink()
{
    // Not yet built: shows the wait cursor, closes the WITS link, waits a second and opens it again.
}

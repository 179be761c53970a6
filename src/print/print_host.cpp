#include "print/PrintHost.h"

void PrintHost::PrintLog()
{
    // Not yet built: prints the log on the chosen printer or into a PDF file.
}

void PrintHost::PageSetup()
{
    // Not yet built: runs the page set-up of the printer.
}

void PrintHost::CmSaveAsImage()
{
    // Not yet built: writes a depth interval of the log into an image file.
}

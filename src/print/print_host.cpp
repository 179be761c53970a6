/*
 * Defaults both members where Printer is complete, as destroying the owned printer requires.
 */
#include "print/PrintHost.h"

#include "platform/print/Printer.h"

PrintHost::PrintHost() = default;
PrintHost::~PrintHost() = default;

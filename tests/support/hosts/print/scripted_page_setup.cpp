/*
 * Uses up one queued answer per dialog and lets an OK's choice act on the printer.
 */
#include "support/hosts/print/ScriptedPageSetup.h"

namespace print {

ScriptedPageSetup::ScriptedPageSetup() : previous_(SetPageSetupDialogHost(this)) {}

ScriptedPageSetup::~ScriptedPageSetup()
{
    SetPageSetupDialogHost(previous_);
}

bool ScriptedPageSetup::Run(Printer& printer)
{
    ++shown_;
    if (answers_.empty())
        return false;
    const Choice choice = std::move(answers_.front());
    answers_.pop_front();
    // A queued Cancel is an empty function, which must not be called.
    if (!choice)
        return false;
    choice(printer);
    return true;
}

} // namespace print

#include "support/hosts/print/ScriptedPrintDialog.h"

namespace print {

ScriptedPrintDialog::ScriptedPrintDialog() : previous_(SetPrintDialogHost(this)) {}

ScriptedPrintDialog::~ScriptedPrintDialog()
{
    SetPrintDialogHost(previous_);
}

bool ScriptedPrintDialog::Run(Printer&)
{
    ++shown_;
    if (answers_.empty())
        return false;
    const bool print = answers_.front();
    answers_.pop_front();
    return print;
}

} // namespace print

#include "support/hosts/print/ScriptedPrintDialog.h"

#include <QPrinter>

#include "platform/print/Printer.h"

namespace print {

ScriptedPrintDialog::ScriptedPrintDialog() : previous_(SetPrintDialogHost(this)) {}

ScriptedPrintDialog::~ScriptedPrintDialog()
{
    SetPrintDialogHost(previous_);
}

bool ScriptedPrintDialog::Run(Printer& printer)
{
    ++shown_;
    offered_ = printer.WritesPdfFile() ? printer.QtPrinter().outputFileName().toStdString() : "";
    if (answers_.empty())
        return false;
    const bool print = answers_.front();
    answers_.pop_front();
    return print;
}

} // namespace print

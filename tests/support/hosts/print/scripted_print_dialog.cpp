/*
 * Plays one queued answer per dialog: its choice acts on the printer, its flag is the result.
 */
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
    // Read before the choice runs, so a change of queue does not alter it.
    offered_ = printer.WritesPdfFile() ? printer.QtPrinter().outputFileName().toStdString() : "";
    if (answers_.empty())
        return false;
    const Answered answer = answers_.front();
    answers_.pop_front();
    if (answer.choice)
        answer.choice(printer);
    return answer.print;
}

std::function<void(Printer&)> ScriptedPrintDialog::ChooseQueue(const std::string& name)
{
    // The name is copied in, as the choice may run after the caller's string is gone.
    return [name](Printer& printer) {
        printer.QtPrinter().setPrinterName(QString::fromStdString(name));
    };
}

} // namespace print

// The print and page set-up dialogs: Qt's on screen, or the hosts a test installed.
#include "platform/print/PrintDialog.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

#include "platform/print/Printer.h"

namespace print {
namespace {

// The dialog works directly on the QPrinter inside Printer, so accepted choices need no copying
// back; if another queue was picked, Printer notices the changed name when next measured or
// printed and takes that queue's resolution.
class QtPrintDialogHost final : public PrintDialogHost {
public:
    bool Run(Printer& printer) override
    {
        QPrintDialog dialog(&printer.QtPrinter());
        // Blocks until the dialog closes; Cancel and closing the window both give false.
        return dialog.exec() == QDialog::Accepted;
    }
};

class QtPageSetupDialogHost final : public PageSetupDialogHost {
public:
    bool Run(Printer& printer) override
    {
        QPageSetupDialog dialog(&printer.QtPrinter());
        return dialog.exec() == QDialog::Accepted;
    }
};

// Borrowed, never deleted here: a host must outlive its installation. Null selects Qt's dialog.
PrintDialogHost* installedPrintDialogHost = nullptr;
PageSetupDialogHost* installedPageSetupDialogHost = nullptr;

} // namespace

// Returns the host replaced, null if none, so a caller can put it back afterwards.
PrintDialogHost* SetPrintDialogHost(PrintDialogHost* host)
{
    PrintDialogHost* previous = installedPrintDialogHost;
    installedPrintDialogHost = host;
    return previous;
}

bool RunPrintDialog(Printer& printer)
{
    static QtPrintDialogHost qtHost;
    PrintDialogHost& host = installedPrintDialogHost ? *installedPrintDialogHost : qtHost;
    return host.Run(printer);
}

PageSetupDialogHost* SetPageSetupDialogHost(PageSetupDialogHost* host)
{
    PageSetupDialogHost* previous = installedPageSetupDialogHost;
    installedPageSetupDialogHost = host;
    return previous;
}

bool RunPageSetupDialog(Printer& printer)
{
    static QtPageSetupDialogHost qtHost;
    // Chosen anew at each call and independently of the print dialog's host, so replacing one
    // leaves the other on screen.
    PageSetupDialogHost& host =
        installedPageSetupDialogHost ? *installedPageSetupDialogHost : qtHost;
    return host.Run(printer);
}

} // namespace print

// The print dialog: Qt's on screen, or the host a test installed.
#include "platform/print/PrintDialog.h"

#include <QPrintDialog>
#include <QPrinter>

#include "platform/print/Printer.h"

namespace print {
namespace {

class QtPrintDialogHost final : public PrintDialogHost {
public:
    bool Run(Printer& printer) override
    {
        QPrintDialog dialog(&printer.QtPrinter());
        return dialog.exec() == QDialog::Accepted;
    }
};

PrintDialogHost* installedPrintDialogHost = nullptr;

} // namespace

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

} // namespace print

#pragma once

namespace print {

class Printer;

// The system's print dialog on a printer: printer, pages and copies chosen by the user, kept in
// the printer for its next print. Every call of the program goes through the installed host:
// Qt's print dialog on screen, a scripted host in tests.
class PrintDialogHost {
public:
    virtual ~PrintDialogHost() = default;
    // True when the user chose to print; Cancel answers false.
    virtual bool Run(Printer& printer) = 0;
};

// Installs a host (nullptr restores the Qt host) and returns the one it replaces.
PrintDialogHost* SetPrintDialogHost(PrintDialogHost* host);

bool RunPrintDialog(Printer& printer);

// The system's page set-up dialog on a printer: paper and orientation, kept in the printer for
// its next print. Through the installed host as the print dialog is.
class PageSetupDialogHost {
public:
    virtual ~PageSetupDialogHost() = default;
    // True when the user confirmed the set-up; Cancel answers false and changes nothing.
    virtual bool Run(Printer& printer) = 0;
};

PageSetupDialogHost* SetPageSetupDialogHost(PageSetupDialogHost* host);

bool RunPageSetupDialog(Printer& printer);

} // namespace print

#pragma once

#include <memory>
#include <optional>
#include <string>

class QPrinter;

namespace print {

class Printout;

// Where printers send their pages instead of the system's printer: a PDF file at a fixed
// resolution, with no margins, so that device pixel (0, 0) is the page's corner.
struct PdfTarget {
    std::string path;
    int dotsPerInch = 300;
};

// Until cleared (nullopt), every printer made from here on prints to the PDF target. Tests use
// it to read a printout back; the program never sets it.
void RedirectPrintersToPdf(std::optional<PdfTarget> target);

// The system's default printer (or the redirected PDF target), kept by the window that prints.
class Printer {
public:
    Printer();
    ~Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    // Runs the page loop of the printout without a print dialog: BeginPrinting, then each page
    // while HasPage answers true, then EndPrinting. False when the printer could not be opened
    // (no printer installed, a PDF that cannot be written); no page is drawn then.
    bool Print(Printout& printout);

    // Device pixels per inch of the page.
    int DotsPerInch() const;

    // The Qt printer behind it, for the print dialog to set up.
    QPrinter& QtPrinter() { return *printer_; }

private:
    std::unique_ptr<QPrinter> printer_;
};

} // namespace print

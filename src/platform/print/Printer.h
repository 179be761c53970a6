#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/gfx/Geometry.h"
#include "platform/print/PrintJobs.h"
#include "platform/print/PrintQueue.h"

class QPrinter;

namespace print {

class Printer;
class Printout;

// Where printers send their pages instead of the system's printer: a PDF file at a fixed
// resolution and paper, with no margins, so that device pixel (0, 0) is the page's corner. The
// device name stands for the system's name of the printer the test pretends to print on.
struct PdfTarget {
    std::string path;
    int dotsPerInch = 300;
    gfx::Size paperPoints{612, 792};      // Letter; PDF pages measure whole points
    std::string deviceName = "PDF";
    bool colour = true;
    PageMargins unprintable{};            // a device that cannot print to the sheet's edges
};

// Until cleared (nullopt), every printer made from here on prints to the PDF target. Tests use
// it to read a printout back; the program never sets it.
void RedirectPrintersToPdf(std::optional<PdfTarget> target);

// A printer whose device name holds "PDF" or "pdf" writes PDF files (the spelling as written).
bool IsPdfDeviceName(std::string_view deviceName);

// The printers that letter their labels and narrow text in their own way: a device name holding
// "V305", "v305", "LEX" or "Lex" (the spelling as written).
bool IsModelPrinterName(std::string_view deviceName);

// The device that print queues stand for when the system has none: pages go to a PDF file.
inline constexpr const char* kFileDeviceName = "Print to File (PDF)";

// Prints the job and tells the user how it went, the same for every printout: " Error
// Communicating With Printer" when the device could not be opened, what the print queue did when
// it refused, stopped or holds the job, "Printed to" and the file when it wrote a PDF. True when
// the device took the job.
bool PrintAndTell(Printer& printer, Printout& printout);
// The telling alone, for a caller that first puts back what it changed for the job: the boxes'
// own event loop repaints the windows under them.
void TellHowItWent(const Printer& printer, bool printed);

// The system's default print queue with its default paper and resolution (or the redirected PDF
// target, or without any queue a PDF file), kept by the window that prints: the device and paper
// chosen in its dialogs stay chosen for its next print. A print queue prints at its own default
// resolution, read again at each job from the queue the job goes to.
class Printer {
public:
    Printer();
    ~Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    // Runs the page loop of the printout without a print dialog: BeginPrinting, then each page
    // while HasPage answers true, then EndPrinting. Between pages the abort dialog may end the
    // job: the printout is asked for the next page once more with JobCancelled() set, then the
    // job is dropped (a PDF being written is removed), as is the job of a printout that abandons
    // it. A PDF printer writes the file that the
    // printout named in BeginPrinting, when it named one. A job sent to a print queue is then
    // looked up in the queue. False when the printer could not be opened (no printer installed,
    // a PDF that cannot be written; no page is drawn then) or the queue refused the job.
    bool Print(Printout& printout);
    // The PDF file the last job wrote; empty when it went to a printer or was dropped.
    const std::string& WrittenPdf() const { return writtenPdf_; }
    // What the print queue did with the last job; Taken for a job that went to no queue.
    const JobOutcome& LastJob() const { return lastJob_; }

    // True when there is a device to print on: an installed printer or the redirected PDF.
    bool HasDevice() const;
    // The system's name of the chosen device; empty without one.
    std::string DeviceName() const;
    // Device pixels per inch of the page.
    int DotsPerInch() const;
    // The whole sheet in device pixels.
    gfx::Size PaperPixels() const;
    // The part of the sheet the device prints on, in device pixels: the printout's page, whose
    // pixel (0, 0) is that part's corner.
    gfx::Size PagePixels() const;
    // The device's set-up asks for colour.
    bool PrintsInColour() const;
    // The device writes a PDF file of its own: the file that stands for a missing print queue,
    // or printing to a file chosen in the print dialog.
    bool WritesPdfFile() const;
    // The file such a device writes, and the print dialog shows, unless the user names another
    // there; other devices ignore it.
    void OfferPdfFile(const std::string& path);

    // The Qt printer behind it, for the print and page set-up dialogs to set up.
    QPrinter& QtPrinter() { return *printer_; }

private:
    // A PDF writer with this printer's paper, resolution and colour, for a PDF printer's run
    // into the printout's own file.
    std::unique_ptr<QPrinter> PdfWriterLikeThis(const std::string& path) const;
    // The system's print queue the next job goes to; empty for a PDF file.
    std::string JobQueue() const;
    // Takes the resolution of the queue the next job goes to: at every job, and before that
    // whenever a dialog has chosen another queue, so the page is laid out for the device that
    // prints it.
    void FollowQueueResolution(bool everyJob) const;

    std::unique_ptr<QPrinter> printer_;
    std::optional<std::string> redirectedName_; // the PDF target's device name
    bool fileDevice_ = false;             // no print queue: the pages go to a PDF file
    std::string queueName_;               // the system's default queue it was made on
    mutable std::string resolutionOf_;    // the queue whose resolution the printer has
    std::string writtenPdf_;
    JobOutcome lastJob_;
};

} // namespace print

// The printer: Qt's printer on the system's default print queue, or a PDF file.
#include "platform/print/Printer.h"

#include <QFile>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>
#include <array>

#include "platform/gfx/Canvas.h"
#include "platform/print/AbortDialog.h"
#include "platform/print/PrintQueue.h"
#include "platform/print/Printout.h"
#include "platform/sys/FileSearch.h"
#include "platform/ui/MessageHost.h"

namespace print {

namespace {

std::optional<PdfTarget>& RedirectedTarget()
{
    static std::optional<PdfTarget> target;
    return target;
}

// The device prints within the margins: device pixel (0, 0) is the corner of what it can print,
// the sheet's own corner on a device that prints to the edges.
void UsePrintableArea(QPrinter& printer, const PageMargins& unprintable)
{
    printer.setFullPage(false);
    printer.setPageMargins(QMarginsF(unprintable.left, unprintable.top, unprintable.right,
                                     unprintable.bottom),
                           QPageLayout::Point);
}

void SetPaper(QPrinter& printer, gfx::Size points)
{
    printer.setPageSize(QPageSize(QSize(points.cx, points.cy), QPageSize::Point, QString(),
                                  QPageSize::FuzzyMatch));
}

// A PDF file needs no device resolution; this one keeps the printed log's lines fine.
constexpr int kFileDeviceDotsPerInch = 600;

} // namespace

void RedirectPrintersToPdf(std::optional<PdfTarget> target)
{
    RedirectedTarget() = std::move(target);
}

bool IsPdfDeviceName(std::string_view deviceName)
{
    return deviceName.find("PDF") != std::string_view::npos ||
           deviceName.find("pdf") != std::string_view::npos;
}

bool IsModelPrinterName(std::string_view deviceName)
{
    constexpr std::array<std::string_view, 4> kMarks = {"V305", "v305", "LEX", "Lex"};
    return std::any_of(kMarks.begin(), kMarks.end(), [&](std::string_view mark) {
        return deviceName.find(mark) != std::string_view::npos;
    });
}

Printer::Printer() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    if (const std::optional<PdfTarget>& pdf = RedirectedTarget()) {
        redirectedName_ = pdf->deviceName;
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setOutputFileName(QString::fromStdString(pdf->path));
        printer_->setResolution(pdf->dotsPerInch);
        printer_->setPageSize(QPageSize(QSize(pdf->paperPoints.cx, pdf->paperPoints.cy),
                                        QPageSize::Point, QString(), QPageSize::ExactMatch));
        printer_->setColorMode(pdf->colour ? QPrinter::Color : QPrinter::GrayScale);
        UsePrintableArea(*printer_, pdf->unprintable);
        return;
    }
    const std::optional<PrintQueue> queue = DefaultPrintQueue();
    if (!queue) {
        fileDevice_ = true;
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setResolution(kFileDeviceDotsPerInch);
        SetPaper(*printer_, PrintQueue{}.paperPoints);
        printer_->setColorMode(QPrinter::Color);
        UsePrintableArea(*printer_, {});
        return;
    }
    // The queue's own paper and resolution until the user's dialogs choose others.
    queueName_ = queue->name;
    resolutionOf_ = queue->name;
    printer_->setPrinterName(QString::fromStdString(queue->name));
    SetPaper(*printer_, queue->paperPoints);
    if (queue->dotsPerInch > 0)
        printer_->setResolution(queue->dotsPerInch);
    printer_->setColorMode(queue->colour ? QPrinter::Color : QPrinter::GrayScale);
    UsePrintableArea(*printer_, queue->unprintable);
}

Printer::~Printer() = default;

bool Printer::HasDevice() const
{
    // The print dialog's "print to file" is a device too, once it has a file name.
    return redirectedName_.has_value() || fileDevice_ || !DeviceName().empty() ||
           (printer_->outputFormat() == QPrinter::PdfFormat &&
            !printer_->outputFileName().isEmpty());
}

std::string Printer::DeviceName() const
{
    if (redirectedName_)
        return *redirectedName_;
    if (fileDevice_)
        return kFileDeviceName;
    const std::string chosen = printer_->printerName().toStdString();
    return chosen.empty() ? queueName_ : chosen;
}

std::string Printer::JobQueue() const
{
    if (redirectedName_ || fileDevice_ || printer_->outputFormat() != QPrinter::NativeFormat)
        return {};
    return printer_->printerName().toStdString();
}

void Printer::FollowQueueResolution(bool everyJob) const
{
    const std::string queueName = JobQueue();
    if (queueName.empty() || (!everyJob && queueName == resolutionOf_))
        return;
    resolutionOf_ = queueName;
    const std::optional<PrintQueue> queue = NamedPrintQueue(queueName);
    if (queue && queue->dotsPerInch > 0)
        printer_->setResolution(queue->dotsPerInch);
}

int Printer::DotsPerInch() const
{
    FollowQueueResolution(false);
    return printer_->resolution();
}

gfx::Size Printer::PaperPixels() const
{
    FollowQueueResolution(false);
    const QRectF paper = printer_->paperRect(QPrinter::DevicePixel);
    return {static_cast<int32_t>(qRound(paper.width())), static_cast<int32_t>(qRound(paper.height()))};
}

gfx::Size Printer::PagePixels() const
{
    FollowQueueResolution(false);
    const QRectF page = printer_->pageRect(QPrinter::DevicePixel);
    return {static_cast<int32_t>(page.width()), static_cast<int32_t>(page.height())};
}

bool Printer::PrintsInColour() const
{
    return printer_->colorMode() == QPrinter::Color;
}

bool Printer::WritesPdfFile() const
{
    return !redirectedName_ && printer_->outputFormat() == QPrinter::PdfFormat;
}

void Printer::OfferPdfFile(const std::string& path)
{
    if (WritesPdfFile())
        printer_->setOutputFileName(QString::fromStdString(path));
}

std::unique_ptr<QPrinter> Printer::PdfWriterLikeThis(const std::string& path) const
{
    auto writer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    writer->setOutputFormat(QPrinter::PdfFormat);
    writer->setOutputFileName(QString::fromStdString(path));
    writer->setResolution(printer_->resolution());
    writer->setPageLayout(printer_->pageLayout());
    writer->setColorMode(printer_->colorMode());
    writer->setDocName(printer_->docName());
    writer->setFullPage(printer_->fullPage());
    return writer;
}

bool Printer::Print(Printout& printout)
{
    FollowQueueResolution(true);
    printer_->setDocName(QString::fromStdString(printout.Title()));
    // A printout laid out at a resolution of its own gets its page in those pixels, and its
    // drawing is scaled to the device's.
    const gfx::Size devicePage = PagePixels();
    const int layoutDpi = printout.LayoutDotsPerInch();
    const double scale =
        layoutDpi > 0 ? static_cast<double>(printer_->resolution()) / layoutDpi : 1.0;
    printout.devicePageSize_ = devicePage;
    printout.SetPageSize({static_cast<int32_t>(devicePage.cx / scale),
                          static_cast<int32_t>(devicePage.cy / scale)});
    printout.pdfFile_.clear();
    printout.cancelled_ = false;
    printout.abandoned_ = false;
    printout.BeginPrinting();

    // A PDF printer writes the printout's own file; the device chosen stays as it was.
    std::unique_ptr<QPrinter> pdfWriter;
    if (IsPdfDeviceName(DeviceName()) && !printout.PdfFile().empty())
        pdfWriter = PdfWriterLikeThis(printout.PdfFile());
    QPrinter& device = pdfWriter ? *pdfWriter : *printer_;
    // The queue tells nothing of a job it refused: its own list shows whether the job came.
    const std::string queue = pdfWriter ? std::string() : JobQueue();
    const int newestBefore = queue.empty() ? 0 : NewestJobNumber(queue);

    AbortDialogHost& abortDialog = InstalledAbortDialog();
    bool opened = false;
    bool cancelled = false;
    {
        gfx::Canvas dc(device);
        if (scale != 1.0)
            dc.ScaleToDevice(scale);
        opened = dc.IsOpen();
        if (opened)
            abortDialog.JobStarted(printout.Title());
        for (int page = 1; opened && !printout.abandoned_ && printout.HasPage(page); ++page) {
            if (page > 1) {
                cancelled = abortDialog.UserCancelled(page);
                if (!cancelled)
                    device.newPage();
            }
            printout.cancelled_ = cancelled;
            printout.PrintPage(page, dc);
            if (cancelled)
                break;
        }
        if (opened && (cancelled || printout.abandoned_))
            device.abort();
        if (opened)
            abortDialog.JobEnded();
    }
    const bool dropped = cancelled || printout.abandoned_;
    // A dropped job leaves no half-written PDF behind.
    if (dropped && device.outputFormat() == QPrinter::PdfFormat)
        QFile::remove(device.outputFileName());
    printout.EndPrinting();
    lastJob_ = {};
    if (opened && !dropped && !queue.empty())
        lastJob_ = SentJobOutcome(queue, printout.Title(), newestBefore);
    writtenPdf_.clear();
    // A redirected printer stands for the device it names: a file only when that is a PDF one.
    const bool pdfDevice = !redirectedName_ || IsPdfDeviceName(*redirectedName_);
    if (opened && !dropped && pdfDevice && device.outputFormat() == QPrinter::PdfFormat)
        writtenPdf_ = device.outputFileName().toStdString();
    return opened && lastJob_.fate != JobOutcome::Fate::Refused;
}

bool PrintAndTell(Printer& printer, Printout& printout)
{
    const bool printed = printer.Print(printout);
    TellHowItWent(printer, printed);
    return printed;
}

void TellHowItWent(const Printer& printer, bool printed)
{
    const std::string queueSays = JobOutcomeText(printer.LastJob());
    if (!queueSays.empty()) {
        ui::MessageBox(queueSays, "Printer Error");
        return;
    }
    if (!printed) {
        ui::MessageBox(" Error Communicating With Printer", "Printer Error");
        return;
    }
    // Nothing else shows that a PDF was written, nor where.
    if (!printer.WrittenPdf().empty() && sys::Exists(printer.WrittenPdf()))
        ui::MessageBox("Printed to\n" + printer.WrittenPdf(), "Print");
}

} // namespace print

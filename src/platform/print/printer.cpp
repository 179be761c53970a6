// The printer: Qt's printer on the system's default print queue, or a PDF file.
#include "platform/print/Printer.h"

#include <QFile>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/gfx/Canvas.h"
#include "platform/print/AbortDialog.h"
#include "platform/print/Printout.h"

namespace print {

namespace {

std::optional<PdfTarget>& RedirectedTarget()
{
    static std::optional<PdfTarget> target;
    return target;
}

// Full page and no margins: device pixel (0, 0) is the corner of the sheet.
void UseWholeSheet(QPrinter& printer)
{
    printer.setFullPage(true);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
}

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

Printer::Printer() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    const std::optional<PdfTarget>& pdf = RedirectedTarget();
    if (!pdf)
        return;
    redirectedName_ = pdf->deviceName;
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setOutputFileName(QString::fromStdString(pdf->path));
    printer_->setResolution(pdf->dotsPerInch);
    printer_->setPageSize(QPageSize(QSize(pdf->paperPoints.cx, pdf->paperPoints.cy),
                                    QPageSize::Point, QString(), QPageSize::ExactMatch));
    printer_->setColorMode(pdf->colour ? QPrinter::Color : QPrinter::GrayScale);
    UseWholeSheet(*printer_);
}

Printer::~Printer() = default;

bool Printer::HasDevice() const
{
    // The print dialog's "print to file" is a device too, once it has a file name.
    return redirectedName_.has_value() || !printer_->printerName().isEmpty() ||
           (printer_->outputFormat() == QPrinter::PdfFormat &&
            !printer_->outputFileName().isEmpty());
}

std::string Printer::DeviceName() const
{
    return redirectedName_ ? *redirectedName_ : printer_->printerName().toStdString();
}

int Printer::DotsPerInch() const
{
    return printer_->resolution();
}

gfx::Size Printer::PaperPixels() const
{
    const QRectF paper = printer_->paperRect(QPrinter::DevicePixel);
    return {static_cast<int32_t>(qRound(paper.width())), static_cast<int32_t>(qRound(paper.height()))};
}

bool Printer::PrintsInColour() const
{
    return printer_->colorMode() == QPrinter::Color;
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
    UseWholeSheet(*writer);
    return writer;
}

bool Printer::Print(Printout& printout)
{
    printer_->setDocName(QString::fromStdString(printout.Title()));
    printout.SetPageSize(PaperPixels());
    printout.pdfFile_.clear();
    printout.cancelled_ = false;
    printout.BeginPrinting();

    // A PDF printer writes the printout's own file; the device chosen stays as it was.
    std::unique_ptr<QPrinter> pdfWriter;
    if (IsPdfDeviceName(DeviceName()) && !printout.PdfFile().empty())
        pdfWriter = PdfWriterLikeThis(printout.PdfFile());
    QPrinter& device = pdfWriter ? *pdfWriter : *printer_;

    AbortDialogHost& abortDialog = InstalledAbortDialog();
    bool opened = false;
    bool cancelled = false;
    {
        gfx::Canvas dc(device);
        opened = dc.IsOpen();
        if (opened)
            abortDialog.JobStarted(printout.Title());
        for (int page = 1; opened && printout.HasPage(page); ++page) {
            if (page > 1) {
                cancelled = abortDialog.UserCancelled(page);
                if (!cancelled)
                    device.newPage();
            }
            printout.cancelled_ = cancelled;
            printout.PrintPage(page, dc);
            if (cancelled) {
                device.abort();
                break;
            }
        }
        if (opened)
            abortDialog.JobEnded();
    }
    // A cancelled job leaves no half-written PDF behind.
    if (cancelled && device.outputFormat() == QPrinter::PdfFormat)
        QFile::remove(device.outputFileName());
    printout.EndPrinting();
    return opened;
}

} // namespace print

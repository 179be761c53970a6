// The printer: Qt's printer on the system's default print queue, or a PDF file.
#include "platform/print/Printer.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPrinter>

#include "platform/gfx/Canvas.h"
#include "platform/print/Printout.h"

namespace print {

namespace {

std::optional<PdfTarget>& RedirectedTarget()
{
    static std::optional<PdfTarget> target;
    return target;
}

} // namespace

void RedirectPrintersToPdf(std::optional<PdfTarget> target)
{
    RedirectedTarget() = std::move(target);
}

Printer::Printer() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    const std::optional<PdfTarget>& pdf = RedirectedTarget();
    if (!pdf)
        return;
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setOutputFileName(QString::fromStdString(pdf->path));
    printer_->setResolution(pdf->dotsPerInch);
    printer_->setFullPage(true);
    printer_->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
}

Printer::~Printer() = default;

int Printer::DotsPerInch() const
{
    return printer_->resolution();
}

bool Printer::Print(Printout& printout)
{
    printer_->setDocName(QString::fromStdString(printout.Title()));
    printout.BeginPrinting();
    bool opened = false;
    {
        gfx::Canvas dc(*printer_);
        opened = dc.IsOpen();
        for (int page = 1; opened && printout.HasPage(page); ++page) {
            if (page > 1)
                printer_->newPage();
            printout.PrintPage(page, dc);
        }
    }
    printout.EndPrinting();
    return opened;
}

} // namespace print

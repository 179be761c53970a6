// The system's print queues as the print service describes them.
#include "platform/print/PrintQueue.h"

#include <cmath>

#include <cups/cups.h>

#include <QMarginsF>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

namespace print {
namespace {

// The resolution the queue prints at unless a job asks for another: its print service's
// default; 0 when it names none.
int DefaultDotsPerInch(const std::string& queueName)
{
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queueName.c_str(), nullptr);
    if (!dest)
        return 0;
    int dotsPerInch = 0;
    if (cups_dinfo_t* info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest)) {
        if (ipp_attribute_t* resolution =
                cupsFindDestDefault(CUPS_HTTP_DEFAULT, dest, info, "printer-resolution")) {
            int vertical = 0;
            ipp_res_t units = IPP_RES_PER_INCH;
            const int horizontal = ippGetResolution(resolution, 0, &vertical, &units);
            dotsPerInch = units == IPP_RES_PER_CM
                              ? static_cast<int>(std::lround(horizontal * 2.54))
                              : horizontal;
        }
        cupsFreeDestInfo(info);
    }
    cupsFreeDests(1, dest);
    return dotsPerInch > 0 ? dotsPerInch : 0;
}

class SystemPrintQueues final : public PrintQueueHost {
public:
    std::optional<PrintQueue> DefaultQueue() override
    {
        return Describe(QPrinterInfo::defaultPrinter());
    }
    std::optional<PrintQueue> NamedQueue(const std::string& name) override
    {
        return Describe(QPrinterInfo::printerInfo(QString::fromStdString(name)));
    }

private:
    static std::optional<PrintQueue> Describe(const QPrinterInfo& info)
    {
        if (info.isNull() || info.printerName().isEmpty())
            return std::nullopt;
        PrintQueue queue;
        queue.name = info.printerName().toStdString();
        const QSize paper = info.defaultPageSize().sizePoints();
        if (paper.isValid() && !paper.isEmpty())
            queue.paperPoints = {paper.width(), paper.height()};
        // The queue's own default, not the finest it offers: a 2,400-dpi page of a queue that
        // prints at 300 is a file sixty times the size for nothing. Without a default the
        // driver's stays.
        queue.dotsPerInch = DefaultDotsPerInch(queue.name);
        QPrinter device(info, QPrinter::HighResolution);
        device.setPageSize(info.defaultPageSize());
        QPageLayout layout = device.pageLayout();
        layout.setUnits(QPageLayout::Point);
        const QMarginsF margins = layout.minimumMargins();
        queue.unprintable = {qRound(margins.left()), qRound(margins.top()),
                             qRound(margins.right()), qRound(margins.bottom())};
        queue.colour = info.supportedColorModes().contains(QPrinter::Color);
        return queue;
    }
};

PrintQueueHost* installedHost = nullptr;

PrintQueueHost& InstalledHost()
{
    static SystemPrintQueues system;
    return installedHost ? *installedHost : system;
}

} // namespace

PrintQueueHost* SetPrintQueueHost(PrintQueueHost* host)
{
    PrintQueueHost* previous = installedHost;
    installedHost = host;
    return previous;
}

std::optional<PrintQueue> DefaultPrintQueue()
{
    return InstalledHost().DefaultQueue();
}

std::optional<PrintQueue> NamedPrintQueue(const std::string& name)
{
    return InstalledHost().NamedQueue(name);
}

} // namespace print

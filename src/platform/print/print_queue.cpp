// The system's default print queue as the print service describes it.
#include "platform/print/PrintQueue.h"

#include <algorithm>

#include <QMarginsF>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

namespace print {
namespace {

class SystemPrintQueues final : public PrintQueueHost {
public:
    std::optional<PrintQueue> DefaultQueue() override
    {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull() || info.printerName().isEmpty())
            return std::nullopt;
        PrintQueue queue;
        queue.name = info.printerName().toStdString();
        const QSize paper = info.defaultPageSize().sizePoints();
        if (paper.isValid() && !paper.isEmpty())
            queue.paperPoints = {paper.width(), paper.height()};
        // The finest resolution the queue offers; a queue that lists none leaves the driver's.
        const QList<int> resolutions = info.supportedResolutions();
        if (!resolutions.isEmpty())
            queue.dotsPerInch = *std::max_element(resolutions.begin(), resolutions.end());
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

} // namespace

PrintQueueHost* SetPrintQueueHost(PrintQueueHost* host)
{
    PrintQueueHost* previous = installedHost;
    installedHost = host;
    return previous;
}

std::optional<PrintQueue> DefaultPrintQueue()
{
    static SystemPrintQueues system;
    PrintQueueHost& host = installedHost ? *installedHost : system;
    return host.DefaultQueue();
}

} // namespace print

#pragma once

#include <optional>
#include <string>

#include "platform/gfx/Geometry.h"

namespace print {

// The part of a sheet a device cannot print on, in points from each edge.
struct PageMargins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// What the system tells of a print queue.
struct PrintQueue {
    std::string name;
    gfx::Size paperPoints{612, 792};      // the queue's default paper
    int dotsPerInch = 0;                  // its default resolution; 0 when it names none
    PageMargins unprintable{};
    bool colour = true;
};

// The system's print queues through the installed host: the print service's on a machine, a
// scripted host in tests.
class PrintQueueHost {
public:
    virtual ~PrintQueueHost() = default;
    // None when the system has no print queue.
    virtual std::optional<PrintQueue> DefaultQueue() = 0;
    // The queue of that name; none when the system has no such queue.
    virtual std::optional<PrintQueue> NamedQueue(const std::string& name) = 0;
};

// Installs a host (nullptr restores the system's) and returns the one it replaces.
PrintQueueHost* SetPrintQueueHost(PrintQueueHost* host);

std::optional<PrintQueue> DefaultPrintQueue();
std::optional<PrintQueue> NamedPrintQueue(const std::string& name);

} // namespace print

// support/hosts/print: the system's print queues as a test describes them.
#pragma once

#include <optional>
#include <string>

#include "platform/print/PrintQueue.h"

namespace print {

// Installs itself for its lifetime and answers with the default queue it was given, or with
// none: a machine without any print queue.
class ScriptedPrintQueue final : public PrintQueueHost {
public:
    explicit ScriptedPrintQueue(std::optional<PrintQueue> queue = std::nullopt);
    ~ScriptedPrintQueue() override;
    ScriptedPrintQueue(const ScriptedPrintQueue&) = delete;
    ScriptedPrintQueue& operator=(const ScriptedPrintQueue&) = delete;

    std::optional<PrintQueue> DefaultQueue() override { return queue_; }
    std::optional<PrintQueue> NamedQueue(const std::string& name) override
    {
        return queue_ && queue_->name == name ? queue_ : std::nullopt;
    }

private:
    PrintQueueHost* previous_;
    std::optional<PrintQueue> queue_;
};

} // namespace print

/*
 * Swaps itself in as print queue host and puts the previous one back when destroyed.
 */
#include "support/hosts/print/ScriptedPrintQueue.h"

namespace print {

ScriptedPrintQueue::ScriptedPrintQueue(std::optional<PrintQueue> queue)
    : previous_(SetPrintQueueHost(this)), queue_(std::move(queue))
{
}

ScriptedPrintQueue::~ScriptedPrintQueue()
{
    SetPrintQueueHost(previous_);
}

} // namespace print

// The lagged gas into the main record file, kept with the drilled feet when the file refuses it.
#include "app/LogWindow.h"
#include "drilling/Driller.h"
#include "wits/laggedgas/LaggedGasRow.h"

void WriteLaggedGasRecords(LogWindow& w, std::span<const RECORD> records, int32_t firstIndex,
                           std::size_t lagged)
{
    const IntakeStep step(w);
    const auto count = static_cast<int32_t>(records.size());
    if (w.WriteDepthRecords(records, w.dvwPath, firstIndex, count) >= count)
        return;
    // The refusal was told by the store; only the gas changed, so only its record waits.
    if (w.driller && lagged < records.size())
        w.driller->waitingDepthRecords.push_back(records[lagged]);
}

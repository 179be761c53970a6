// The lagged gas into the main record file, kept with the drilled feet when the file refuses it.
#include "drilling/Driller.h"
#include "wellfile/WellStore.h"
#include "wits/laggedgas/LaggedGasRow.h"

void WriteLaggedGasRecords(WellStore& store, Driller* driller, std::span<const RECORD> records,
                           int32_t firstIndex, std::size_t lagged)
{
    const IntakeStep step(store);
    const auto count = static_cast<int32_t>(records.size());
    if (store.WriteDepthRecords(records, store.dvwPath, firstIndex, count) >= count)
        return;
    // The refusal was told by the store; only the gas changed, so only its record waits.
    if (driller && lagged < records.size())
        driller->KeepLaggedGasWaiting(records[lagged]);
}

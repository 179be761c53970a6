// The open entry dialog's record of a foot that takes lagged WITS gas.
#include "services/EditState.h"
#include "wellfile/records/RECORD.h"
#include "wits/laggedgas/LaggedGasRow.h"

// The entry dialog's own gas edits win: while the gas entry is open its window is left alone.
// Only the gas values go over; the record's other fields may hold the user's unsaved edits.
void CopyLaggedGasIntoEntryWindow(EditState& edits, const RECORD& stored)
{
    const std::span<RECORD> window = edits.EntryWindowRecords();
    if (window.size() < 2 || edits.GasEntryOpen())
        return;
    const int32_t firstDepth = window[0].depth;
    const int32_t secondDepth = window[1].depth;
    if (secondDepth - firstDepth != kRecordSpacing)
        return;
    const int32_t depth = stored.depth;
    for (RECORD& held : window) {
        const int32_t heldDepth = held.depth;
        if (heldDepth != depth)
            continue;
        held.totalGas = stored.totalGas;
        held.c1 = stored.c1;
        held.c2 = stored.c2;
        held.c3 = stored.c3;
        held.ic4 = stored.ic4;
        held.nc4 = stored.nc4;
        held.ic5 = stored.ic5;
        held.nc5 = stored.nc5;
        return;
    }
}

// wits/laggedgas: the WITS gas of the foot at the surface, into its depth record, row and entry.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

class Driller;
class EditState;
class WellStore;
struct RECORD;

// Writes back the records read around the lag depth, the lag depth's at `lagged`. A record file
// that refuses the write keeps that record waiting with the drilled feet, which write it in its
// place once the file takes writes again (without a drilling run, nothing waits).
void WriteLaggedGasRecords(WellStore& store, Driller* driller, std::span<const RECORD> records,
                           int32_t firstIndex, std::size_t lagged);

// The open entry dialog's record of the stored foot takes its gas values (not while the gas
// entry is open).
void CopyLaggedGasIntoEntryWindow(EditState& edits, const RECORD& stored);

#pragma once

#include <string>

class WellStore;
struct LASCFG;

// The custom LAS file's curve selection: the data folder's "lasCFG.cfg".
std::string LasCfgPath(const WellStore& well);
// Clears switch 0, then reads the file into the record's start (a shorter file leaves the rest
// as the caller put it). 1 when read; 0 when the file cannot be read, or is longer than the
// record (shown, caption "size error").
int ReadLasCfg(const WellStore& well, LASCFG& record);
// 1 when written whole; 0 with no well open, or when the write failed (reported).
int WriteLasCfg(WellStore& well, const LASCFG& record);

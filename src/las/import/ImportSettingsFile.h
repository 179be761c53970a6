#pragma once

#include <string>

class WellStore;
struct IMPORTCFG;

// The import settings file of the open well: the data folder's "default.ifg" when it exists,
// else the well's base name with ".ifg" there.
std::string ImportCfgPath(const WellStore& well);
// 1 when read (a shorter file fills the buffer's start); 0 when the file is missing or longer
// than the record. The buffer is zeroed first either way.
int ReadImportCfg(const WellStore& well, IMPORTCFG& buffer);
// 1 when written; 0 with no well open, or when the write failed (reported).
int WriteImportCfg(WellStore& well, const IMPORTCFG& buffer);

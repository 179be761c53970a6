#pragma once

// The data-as-text window (depth records or e-log curve records).
#include <cstdint>
#include <vector>

#include "wellfile/records/RECORD.h"

class LogWindow;

class TextDlg {
public:
    TextDlg() = default;
    // The window for the owner from dialog resourceId: mode 1 curve records, mode 2 depth records.
    TextDlg(LogWindow& owner, int resourceId, int mode);
    virtual ~TextDlg() = default;

    // Creates the modeless window beside the log.
    void Create();
    // True once the window has closed, or when Create opened none.
    bool Ended() const;

    // One line per row in view: form 1 from 96-byte curve records, form 2 from depth records.
    void FillRows(const void* rows, int32_t count, int form);
    std::vector<RECORD> records;          // the depth records the window shows
};

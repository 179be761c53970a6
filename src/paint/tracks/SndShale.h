#pragma once

#include <cstdint>

#include "platform/gfx/Canvas.h"
#include "wellfile/records/RECORD.h"

class LogWindow;

// The sand and shale track: each row's shale and sand share drawn from its lithology text.
class SndShale {
public:
    SndShale(LogWindow& window, const RECORD* records, gfx::Canvas& dc);
    // Draws count rows from y down; 1.
    int Paint(gfx::Canvas& dc, const RECORD* first, int32_t y, int32_t count);
};

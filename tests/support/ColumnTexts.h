#pragma once

#include <cstdint>

#include "paint/LogPainter.h"

// True when (x, y) lies on or just beside a text the depth column wrote on the last page: the
// curves pass under those texts, so a row drawn without the column (live, or while typing)
// shows its curve there and the page does not.
inline bool BesideColumnText(const LogPainter& painter, int32_t x, int32_t y)
{
    constexpr int32_t kAir = 3;
    for (const gfx::Rect& text : painter.columnTexts)
        if (x >= text.left - kAir && x < text.right + kAir && y >= text.top - kAir &&
            y < text.bottom + kAir)
            return true;
    return false;
}

#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "reports/QREPORT.h"

namespace gfx {
class Canvas;
}

// The text lines of a short report's two blocks on the log, in their fixed order. A line that
// is built takes a row of its block even when it is not drawn.
std::vector<std::string> MechanicalBlockLines(const QREPORT& report);
// A mud value typed as "<" + text stands as that text, without its label.
std::vector<std::string> MudBlockLines(const QREPORT& report);
// The width of the widest line in the canvas's current font.
int32_t WidestLine(const gfx::Canvas& dc, std::span<const std::string> lines);

inline bool HasMechanicalBlock(int32_t blockType)
{
    return blockType == kShortReportBothBlocks || blockType == kShortReportMechanicalOnly;
}
inline bool HasMudBlock(int32_t blockType)
{
    return blockType == kShortReportBothBlocks || blockType == kShortReportMudOnly;
}

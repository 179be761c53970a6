#pragma once

#include <cstdint>

#include "litho/LithologyPatterns.h"
#include "platform/gfx/Color.h"

class LogPainter;

// What the screen and the printed kind painters share: the colours of a kind's block, the
// colour item that holds a kind's settings, and the cell sets of the patterns.
namespace litho_pattern {

// Byte 45 of a custom lithology's colour item draws the wash symbol as its modifier.
inline constexpr int32_t kWashModifier = 46;

inline bool IsCustomLithology(LithologyKind k)
{
    return k >= lithology_kind::kCustom1 && k <= lithology_kind::kCustom6;
}

// The colour-table item that holds a kind's settings and, for some kinds, its colour.
const COLORITEM& SettingsItem(const LogPainter& w, LithologyKind k);
gfx::Color KindColour(const LogPainter& w, LithologyKind k);

// Outline and fill colours of a kind's block.
struct FillColours {
    gfx::Color outline;
    gfx::Color inside;
};
FillColours ColoursOf(const LogPainter& w, Fill fill, LithologyKind k);

// Whether cell c (row-wide) or z (within the kind) belongs to a cell set on an odd or even row.
bool InCells(Cells cells, int32_t c, int32_t z, bool odd);

} // namespace litho_pattern

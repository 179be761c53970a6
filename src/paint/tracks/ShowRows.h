#pragma once

#include <cstdint>

#include "platform/gfx/Color.h"

class LogPainter;

// On screen the show columns stop at the first row at or below the visible bottom; paper, the
// zoom image and a composed log image draw every row.
bool ShowRowOffScreen(const LogPainter& p, int32_t y);
// A row's record ends the column: depth 0, or past the logged depth less margin feet.
bool ShowRowPastLog(const LogPainter& p, int32_t depth, int32_t margin);
// A record-held colour as drawn: black on a black-and-white printout.
gfx::Color ShowColourOf(const LogPainter& p, gfx::Color stored);
// Cells of a porosity or cut letter: 1 poor, 2 fair, 3 good; 0 for any other code.
int32_t ShowLetterCells(uint16_t code, bool upperCase);

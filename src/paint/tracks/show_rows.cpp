// Row limits and colours shared by the show columns.
#include "paint/tracks/ShowRows.h"

#include "paint/LogRenderer.h"

// Decides which show rows are drawn, in what colour and how many cells their letter takes; only an
// ordinary screen page cuts rows off at the visible bottom.
bool ShowRowOffScreen(const LogPainter& p, int32_t y)
{
    if (p.Printing() || p.zoomRender || p.Request().ForImage())
        return false;
    return y >= p.visibleBottomY;
}

// At a current depth of 5000 and a margin of 10, 4990 still counts as inside and 4991 is past.
bool ShowRowPastLog(const LogPainter& p, int32_t depth, int32_t margin)
{
    return p.PastWellDepth(depth) || depth > p.View().CurrentDepth() - margin;
}

gfx::Color ShowColourOf(const LogPainter& p, gfx::Color stored)
{
    return p.Printing() && !p.PrintInColour() ? gfx::kBlack : stored;
}

// Capitals take cells only with upperCase set.
int32_t ShowLetterCells(uint16_t code, bool upperCase)
{
    switch (code) {
    case 'p':
        return 1;
    case 'f':
        return 2;
    case 'g':
        return 3;
    case 'P':
        return upperCase ? 1 : 0;
    case 'F':
        return upperCase ? 2 : 0;
    case 'G':
        return upperCase ? 3 : 0;
    default:
        return 0;
    }
}

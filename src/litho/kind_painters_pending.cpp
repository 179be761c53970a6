// Kind painters of the lithology column that the row painters already call.
#include "litho/LithoPainter.h"

void LithoPainter::DrawLithologyKind(gfx::Canvas&, LithologyKind, int32_t, int32_t, int32_t,
                                     int32_t, int32_t, bool)
{
    // Not yet built: draws one kind's cells of a row with their pattern, symbols and lines.
}

void LithoPainter::DrawLithologyKindPrinted(gfx::Canvas&, LithologyKind, int32_t, int32_t,
                                            int32_t, int32_t, int32_t)
{
    // Not yet built: draws one kind's cells of a printed row with the printed patterns.
}

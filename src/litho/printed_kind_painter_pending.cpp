// The printed kind painter of the lithology column, which the row painters already call.
#include "litho/LithoPainter.h"

void LithoPainter::DrawLithologyKindPrinted(gfx::Canvas&, LithologyKind, int32_t, int32_t,
                                            int32_t, int32_t, int32_t)
{
    // Not yet built: draws one kind's cells of a printed row with the printed patterns.
}

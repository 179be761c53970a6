/*
 * Paints the loaded memos over the given rows, with columnX 0.
 */
#include "entry/memos/MemoLayer.h"

#include "entry/DataEntry.h"

void MemoLayer::Draw(gfx::Canvas& dc, const paint::LayerRows& rows)
{
    if (entry_.memoCount > 0)
        entry_.DrawMemos(dc, rows.topDepth, rows.lastDrawnDepth, rows.rowHeight, rows.y, 0);
}

/*
 * Carries out the steps the drags share: journal lines that may be limited to drilling mode, the
 * exclusive-or canvas and the end of a drag. The pen and brush live in drags.surface, so drawing
 * must come before EndDrawingDrag.
 */
#include "app/drags/DragSupport.h"

#include "app/LogWindow.h"
#include "app/drags/MouseCapture.h"
#include "platform/gfx/Canvas.h"

namespace drag_support {

std::string TimeOfDay(LogWindow& w)
{
    std::string time;
    w.FormatTimeOfDay(time, -1, 0, 0);
    return time;
}

void Journal(LogWindow& w, const std::string& line, bool drillingOnly)
{
    if (drillingOnly && !w.drillingMode)
        return;
    w.AppendJournal(std::string_view(line), 0);
}

void UseDragSurface(LogWindow& w, gfx::Canvas& dc)
{
    dc.SetRop2(gfx::Rop2::Xor);
    if (!w.drags.surface)
        return;
    dc.SetPen(w.drags.surface->pen);
    dc.SetBrush(w.drags.surface->brush);
}

void EndDrawingDrag(LogWindow& w)
{
    ReleaseMouse(w);
    w.drags.surface.reset();
}

} // namespace drag_support

#include "app/las/WindowLasFrame.h"

#include "app/LogWindow.h"
#include "drilling/Driller.h"

WindowSurface* WindowLasFrame::Surface() const { return window_.surface; }

int WindowLasFrame::GasSystem() const { return window_.gasSystem; }

std::optional<std::string> WindowLasFrame::DrillingRigState() const
{
    const LogWindow& w = window_;
    if (w.firstPaintPending || !w.drillingMode || !w.driller || !w.driller->rigClock)
        return std::nullopt;
    return w.driller->RigStateText();
}
